/*
 * Keeps the change event in an engine service, so its listeners belong to that engine.
 */
#include "liveops/lavaquest/LavaQuestEvent.h"

#include "engine/core/Engine.h"

namespace {
struct ChangeHub final : engine::EngineService {
  engine::Event<> changed;
};
}  // namespace

engine::Event<>& LavaQuestEvent::OnChangeState() { return engine::Engine::Get().Service<ChangeHub>().changed; }
