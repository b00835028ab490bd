/*
 * Fills a row with passengers and moves the row as one body. Init parents the passengers to the
 * row, so both kinds of move only drive the row's own transform and the passengers follow. MoveTo
 * and MoveAlongPath share moveTween and stop the previous move before starting another. Passenger
 * handles may be empty, so loops over the list test each one.
 */
#include "passengers/AgentRow.h"

#include <algorithm>
#include <cmath>

#include "board/level/JunkPile.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Minion.h"

namespace Game::Scripts::Bus {

namespace {
void PlaceAt(Minion* m, engine::Transform* standPoint, AgentRow* row) {
  if (standPoint) m->transform()->SetPositionAndRotation(standPoint->position(), standPoint->rotation());
  // The true argument keeps the world pose set just above, so the pose must come first. Without a
  // stand point the passenger stays where it is.
  m->transform()->SetParent(row->transform(), true);
  m->currentRow = row;
}
}  // namespace

void AgentRow::Init(Minion* minion, Minions*& minions) {
  agents.clear();
  // With no stand points the given passenger still joins the row, at its present pose.
  engine::Transform* first = agentStandPos.empty() ? nullptr : agentStandPos.front().get();
  PlaceAt(minion, first, this);
  minion->SetAnim(Minion::ANIM_IDLE, true);
  agents.emplace_back(minion);
  for (size_t i = 1; i < agentStandPos.size(); ++i) {
    Minion* copy = JunkPile::ins ? JunkPile::ins->GetMinion(minion->Color_) : nullptr;
    if (!copy) continue;
    PlaceAt(copy, agentStandPos[i].get(), this);
    agents.emplace_back(copy);
  }
  // The caller gets the row's own list, not a copy, so a later Release empties what the caller
  // sees too.
  minions = &agents;
  rowColor = minion->Color_;
}

void AgentRow::ChangeColor(JunkColor targetColor) {
  for (auto& m : agents) {
    if (!m) continue;
    if (JunkPile::ins) JunkPile::ins->ChangeColor(m.get(), targetColor);
    m->PopOnColorChange();
  }
  rowColor = targetColor;
}

void AgentRow::PlayAnim(int anim, bool isForceAnim) {
  for (auto& m : agents)
    if (m) m->SetAnim(anim, isForceAnim);
}

void AgentRow::StopMove() {
  if (moveTween.IsActive()) moveTween.Kill();
  moveTween = {};
}

namespace {
float ClampDuration(float d) { return engine::Mathf::Clamp(d, 0.01f, 10.0f); }
}  // namespace

void AgentRow::MoveTo(engine::Transform* pos, float speed, std::function<void()> onComplete) {
  StopMove();
  float duration = 0.3f;
  if (speed > 0.0001f && pos)
    duration = ClampDuration(engine::Vector3::Distance(transform()->position(), pos->position()) / speed);
  // Without a target the row tweens to its own position, so the callback still comes after 0.3 s.
  engine::Vector3 target = pos ? pos->position() : transform()->position();
  moveTween = engine::Tweens::Move(transform(), target, duration);
  if (onComplete) moveTween.OnComplete(std::move(onComplete));
}

void AgentRow::MoveAlongPath(ConveyorPath* path, float targetDistance, float speed, std::function<void()> onComplete) {
  // Written as a negated comparison so that a NaN length is also refused. This exit comes before
  // StopMove, so a move already running goes on.
  if (!path || !(path->TotalLength() > 0)) {
    if (onComplete) onComplete();
    return;
  }
  StopMove();
  float start = path->GetClosestDistanceOnPath(transform()->position());
  // The absolute difference allows travel in either direction: from 4 to 10 or from 10 to 4 at
  // speed 2 takes 3 s.
  float duration = speed > 0.0001f ? std::abs(targetDistance - start) / speed : 0.3f;
  duration = ClampDuration(duration);
  engine::Ref<AgentRow> self(this);
  engine::Ref<ConveyorPath> p(path);
  moveTween = engine::Tweens::Float(
                  start, targetDistance, duration,
                  [self, p](float d) {
                    // The row or the path may be gone while the tween still steps.
                    if (!self || !p) return;
                    engine::Vector3 position;
                    engine::Quaternion rotation;
                    p->GetPoseAtDistance(d, position, rotation);
                    self->transform()->SetPositionAndRotation(position, rotation);
                  },
                  this)
                  .SetEase(engine::Ease::Linear);
  if (onComplete) moveTween.OnComplete(std::move(onComplete));
}

void AgentRow::SetPos(engine::Transform* pos, const std::function<void()>& /*onComplete*/) {
  // Only the position is taken; the row keeps its rotation.
  if (pos) transform()->SetPosition(pos->position());
}

int AgentRow::PresentCount() const {
  return static_cast<int>(std::count_if(agents.begin(), agents.end(), [](const engine::Ref<Minion>& m) { return m; }));
}

}  // namespace Game::Scripts::Bus
