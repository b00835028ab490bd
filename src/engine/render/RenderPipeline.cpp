/*
 * Hooks the Render phase to raise one event per camera, lowest depth first; the hook is added when
 * the RenderPass service is constructed.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct RenderPass : EngineService {
  Event<Camera*> endCameraRendering;
  RenderPass() {
    Engine::Get().AddHook(FramePhase::Render, [this] {
      std::vector<Ref<Camera>> cams;
      for (Camera* c : Camera::allCameras()) cams.emplace_back(c);
      // Cameras of equal depth keep their allCameras order.
      std::stable_sort(cams.begin(), cams.end(),
                       [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
      // A handler may destroy a camera still to come, so each Ref is tested at its turn.
      for (auto& c : cams)
        if (c) endCameraRendering.Invoke(c.get());
    });
  }
};

}  // namespace

Event<Camera*>& RenderPipelineManager::endCameraRendering() {
  return Engine::Get().Service<RenderPass>().endCameraRendering;
}

}  // namespace engine
