/*
 * Runs a row's chase after a moving tray as one coroutine, which ends by attaching, by losing its
 * tray or passengers, or by being stopped. chasing_ tells whether a chase is running and guards
 * the coroutine handle, so every ending clears both.
 */
#include "passengers/WaitingRow.h"

#include <algorithm>

#include "board/level/Config.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "passengers/Conveyor.h"
#include "passengers/Minion.h"
#include "passengers/Tray.h"

namespace Game::Scripts::Bus {

void WaitingRow::FollowTray(Tray* tray, Lineup* /*lineup*/, float attachThreshold,
                            std::function<void()> onAttachToTray) {
  StopFollowTray();
  // Raised before the start, so a routine that finishes inside StartCoroutine does not have its
  // cleared flag overwritten.
  chasing_ = true;
  chaseTween = StartCoroutine(FollowRoutine(engine::Ref<Tray>(tray), attachThreshold, std::move(onAttachToTray)));
}

void WaitingRow::StopFollowTray() {
  if (chasing_) StopCoroutine(chaseTween);
  chaseTween = {};
  chasing_ = false;
  StopMove();
}

engine::Routine WaitingRow::FollowRoutine(engine::Ref<Tray> tray, float attachThreshold,
                                          std::function<void()> onAttach) {
  engine::Ref<WaitingRow> self(this);
  const Config* cfg = Config::cur.get();
  float threshold = std::max(attachThreshold, minAttachThreshold);
  // The lower bound keeps the budget division below from dividing by zero.
  float chaseSpeed = std::max((cfg ? cfg->followTraySpeed : 4.0f) * Conveyor::conveyorSpeedMultiply, 0.0001f);
  float elapsed = 0;
  float budget = 0;
  // At speed 4, a distance of 1 gives 0.3375 s; a distance of 2 would give 0.675 s and is capped
  // at 0.5 s.
  if (tray)
    budget = std::min(engine::Vector3::Distance(transform()->position(), tray->transform()->position()) / chaseSpeed *
                          followTimeBudgetMultiplier,
                      maxFollowSecondsCap);
  auto finish = [](WaitingRow* row) {
    row->chasing_ = false;
    row->chaseTween = {};
  };
  while (true) {
    bool lost = !tray || self->agents.empty() ||
                std::any_of(self->agents.begin(), self->agents.end(), [](const engine::Ref<Minion>& m) { return !m; });
    if (lost) {
      finish(self.get());
      co_return;
    }
    elapsed += engine::Time::deltaTime;
    // Once the budget is spent the row attaches from wherever it stands, so a tray it cannot catch
    // does not prolong the chase.
    bool attach = elapsed >= budget;
    if (!attach) {
      self->PlayAnim(Minion::ANIM_RUN, false);
      attach = engine::Vector3::Distance(self->transform()->position(), tray->transform()->position()) < threshold;
    }
    if (attach) {
      // State is cleared before the callback, which therefore sees IsChasing() false and may start
      // another chase.
      finish(self.get());
      if (onAttach) onAttach();
      co_return;
    }
    float dt = engine::Time::deltaTime;
    engine::Transform* t = self->transform();
    t->SetPosition(engine::Vector3::MoveTowards(t->position(), tray->transform()->position(), chaseSpeed * dt));
    float turn =
        engine::Mathf::Clamp01((cfg ? cfg->followTrayAngularSpeed : 10.0f) * Conveyor::conveyorSpeedMultiply * dt);
    t->SetRotation(engine::Quaternion::Slerp(t->rotation(), tray->transform()->rotation(), turn));
    co_yield nullptr;
    // The row may be destroyed while suspended, so self is tested before it is used again.
    if (!self) co_return;
  }
}

void WaitingRow::OnDestroy() { engine::Debug::Log("Row desstroy"); }

}  // namespace Game::Scripts::Bus
