/*
 * Keeps both events in one engine service that is looked up on each call, so adding, raising and
 * removing reach the same lists.
 */
#include "liveops/kingcup/KingCupEvents.h"

#include "engine/core/Engine.h"

namespace {
struct KingCupHub final : engine::EngineService {
  engine::Event<> changeState;
  engine::Event<> showChestReward;
};
}  // namespace

engine::Event<>& KingCupEvents::OnChangeState() { return engine::Engine::Get().Service<KingCupHub>().changeState; }

engine::Event<>& KingCupEvents::OnShowChestReward() {
  return engine::Engine::Get().Service<KingCupHub>().showChestReward;
}
