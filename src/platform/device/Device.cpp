/*
 * Keeps device settings and a simulated browser as separate per-engine services, and passes
 * low-memory notices on to the application, at once or from a poll hook.
 */
#include "platform/device/Device.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace platform {

namespace {
struct DeviceHolder final : engine::EngineService {
  Device::Settings settings;
};
}  // namespace

Device::Settings& Device::settings() { return engine::Engine::Get().Service<DeviceHolder>().settings; }

void Device::ReportLowMemory() { engine::Application::NotifyLowMemory(); }

void Device::ReportLowMemoryAtFrame(int frame) {
  auto& eng = engine::Engine::Get();
  // The hook's id is known only after AddHook returns, so the lambda shares a cell that is filled
  // in afterwards.
  auto id = std::make_shared<engine::Engine::HookId>(0);
  *id = eng.AddHook(engine::FramePhase::Poll, [frame, id] {
    // A frame number already passed is not lost: the notice comes at the next poll that runs the
    // hook, which then removes itself and so fires once.
    if (engine::Time::frameCount < frame) return;
    engine::Engine::Get().RemoveHook(*id);
    ReportLowMemory();
  });
}

}  // namespace platform

// ---- Addresses opened in the system browser ----
namespace platform {

namespace {
struct BrowserHolder final : engine::EngineService {
  Device::Browser browser;
};
}  // namespace

Device::Browser& Device::browser() { return engine::Engine::Get().Service<BrowserHolder>().browser; }

bool Device::OpenURL(const std::string& url) {
  Browser& b = browser();
  if (!b.canOpen || url.empty()) return false;
  b.opened.push_back(url);
  return true;
}

}  // namespace platform
