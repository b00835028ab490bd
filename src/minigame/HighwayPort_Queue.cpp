// HighwayPort: the passenger queues of the main line and the sub line.
#include <algorithm>

#include "board/level/Config.h"
#include "minigame/HighwayPort.h"
#include "minigame/MapMainLine.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniMinion.h"

using engine::Vector3;
using Game::Scripts::Bus::JunkColor;

// Bundles one line's state so that the same code serves the main and the sub line. The members are
// references into the port, so changes made through them reach the real queues and flags; maxIndex
// is a copy taken when LineOf runs.
struct HighwayPort::Line {
  std::deque<engine::Ref<MiniMinion>>& queue;
  std::deque<JunkColor>& await;
  bool& moving;
  engine::Tween& tween;
  int32_t maxIndex;
};

HighwayPort::Line HighwayPort::LineOf(bool isSub) {
  if (isSub)
    return {SubMinionsQueue, SubAwaitMinions, IsSubMinionQueueMoving, subQueueTween_, subMinionStandPosMaxIndex};
  return {MinionsQueue, AwaitMinions, IsMinionQueueMoving, queueTween_, minionStandPosMaxIndex};
}

// A step's completion callback is what normally clears the moving flag. With the tweens killed,
// both flags have to be cleared by hand, or StepForward would refuse every later step.
void HighwayPort::ResetAll() {
  queueTween_.Kill();
  subQueueTween_.Kill();
  IsMinionQueueMoving = IsSubMinionQueueMoving = false;
  MinionsQueue.clear();
  SubMinionsQueue.clear();
  AwaitMinions.clear();
  SubAwaitMinions.clear();
}

void HighwayPort::AddColors(bool isSub, const std::vector<JunkColor>& colors) {
  Line line = LineOf(isSub);
  for (JunkColor c : colors) {
    // maxIndex is the last usable stand index, so the line holds maxIndex + 1 minions: with
    // maxIndex 4, the fifth is admitted (4 < 5) and the sixth waits. The size is read again for
    // each colour because AddMinion grows the queue.
    const bool room = static_cast<int32_t>(line.queue.size()) < line.maxIndex + 1;
    // A colour that finds no room, no pool or no minion goes to the waiting list instead of being
    // dropped.
    MiniMinion* m = room && MiniBusPool::cur ? MiniBusPool::cur->GetMinion(c, isSub) : nullptr;
    if (m)
      AddMinion(isSub, m);
    else
      line.await.push_back(c);
  }
}

void HighwayPort::AddMinion(bool isSub, MiniMinion* minion) {
  if (!minion) return;
  Line line = LineOf(isSub);
  // The size before the append is the new tail's index: 0 in an empty queue, 3 behind three
  // others. This matches only if the indices were moved down after the last pop.
  minion->QueueIndex = static_cast<int32_t>(line.queue.size());
  line.queue.emplace_back(minion);
  minion->MoveQueueSegment(0);
}

// Brings in at most one colour per call, oldest first, and makes no capacity check of its own.
// Without a pool the colour stays in the waiting list.
void HighwayPort::EnqueueAwaiting(bool isSub) {
  Line line = LineOf(isSub);
  if (line.await.empty() || !MiniBusPool::cur) return;
  const JunkColor c = line.await.front();
  line.await.pop_front();
  AddMinion(isSub, MiniBusPool::cur->GetMinion(c, isSub));
}

// Meant to follow a pop: the minions left at 1, 2, 3 become 0, 1, 2.
void HighwayPort::UpdateIndex(bool isSub) {
  for (auto& m : LineOf(isSub).queue)
    if (m) m->QueueIndex -= 1;
}

void HighwayPort::Move(bool isSub, float per) {
  for (auto& m : LineOf(isSub).queue)
    if (m) m->MoveQueueSegment(per);
}

// Animates the whole line over one segment, with progress running from 0 to 1. The previous tween
// is killed first so that two never drive the same line, and the callbacks check their reference
// because the port may be gone before the tween ends.
void HighwayPort::Step(bool isSub, float duration) {
  Line line = LineOf(isSub);
  engine::Ref<HighwayPort> self(this);
  line.tween.Kill();
  line.tween = engine::Tweens::Float(0, 1, duration,
                                     [self, isSub](float v) {
                                       if (self) self->Move(isSub, v);
                                     })
                   .SetEase(engine::Ease::Linear)
                   .SetUpdate(false)
                   .OnComplete([self, isSub] {
                     if (!self) return;
                     // Applies the end position exactly before the flag opens the line for the
                     // next step.
                     self->Move(isSub, 1);
                     (isSub ? self->IsSubMinionQueueMoving : self->IsMinionQueueMoving) = false;
                   });
}

void HighwayPort::StepForward(bool isSub, float speedMul, bool bringWaiting) {
  Line line = LineOf(isSub);
  // A call during a running step returns before it touches the indices, so they cannot drop twice
  // for one animation.
  if (line.moving || line.queue.empty()) return;
  line.moving = true;
  // The indices must drop before a waiting minion joins. Three minions at 1, 2, 3 become 0, 1, 2
  // and the newcomer gets 3; in the other order it would drop to 2 as well and share a place.
  UpdateIndex(isSub);
  if (bringWaiting) EnqueueAwaiting(isSub);
  const float segment =
      Game::Scripts::Bus::Config::cur ? Game::Scripts::Bus::Config::cur->minionQueueSegmentMoveTime : 0.18f;
  // A multiplier of 2 turns a segment of 0.18 into 0.09. The floor keeps zero or negative
  // multipliers from causing a division by zero or a negative duration.
  Step(isSub, segment / std::max(speedMul, 0.001f));
}

void HighwayPort::AddMinionToQueue(const std::vector<JunkColor>& colors) { AddColors(false, colors); }
void HighwayPort::AddMinionToQueueForSub(const std::vector<JunkColor>& colors) { AddColors(true, colors); }
void HighwayPort::AddMinionToQueue(MiniMinion* minion) { AddMinion(false, minion); }
void HighwayPort::AddMinionToQueueForSub(MiniMinion* minion) { AddMinion(true, minion); }
void HighwayPort::EnqueueAwaitingMinions() { EnqueueAwaiting(false); }
void HighwayPort::EnqueueAwaitingMinionsForSub() { EnqueueAwaiting(true); }
void HighwayPort::JustUpdateQueueIndex() { UpdateIndex(false); }
void HighwayPort::JustUpdateQueueIndexForSub() { UpdateIndex(true); }
// Same order as StepForward, but it starts no tween and ignores the moving flag; the movement is
// left to MoveQueue.
void HighwayPort::UpdateQueueIndex(bool) {
  UpdateIndex(false);
  EnqueueAwaiting(false);
}
void HighwayPort::UpdateQueueIndexForSub(bool) {
  UpdateIndex(true);
  EnqueueAwaiting(true);
}
void HighwayPort::MoveQueue(float per, bool) { Move(false, per); }
void HighwayPort::MoveQueueForSub(float per, bool) { Move(true, per); }
void HighwayPort::JustMoveMinion(float speedMul, bool) { StepForward(false, speedMul, false); }
void HighwayPort::JustMoveMinionForSub(float speedMul, bool) { StepForward(true, speedMul, false); }
void HighwayPort::ReleaseMinionPostHandle() { StepForward(false, 1, true); }
void HighwayPort::ReleaseMinionPostHandleForSub() { StepForward(true, 1, true); }

MiniMinion* HighwayPort::GetCurrentMinion(bool) const {
  return MinionsQueue.empty() ? nullptr : MinionsQueue.front().get();
}
MiniMinion* HighwayPort::GetCurrentMinionForSub(bool) const {
  return SubMinionsQueue.empty() ? nullptr : SubMinionsQueue.front().get();
}

// Removes the front without renumbering the rest. After a pop from 0, 1, 2 the others still hold 1
// and 2, so a minion added before UpdateIndex would also get 2.
MiniMinion* HighwayPort::PopMinion(bool) {
  if (MinionsQueue.empty()) return nullptr;
  MiniMinion* m = MinionsQueue.front().get();
  MinionsQueue.pop_front();
  return m;
}
MiniMinion* HighwayPort::PopMinionForSub(bool) {
  if (SubMinionsQueue.empty()) return nullptr;
  MiniMinion* m = SubMinionsQueue.front().get();
  SubMinionsQueue.pop_front();
  return m;
}

// Gives the start and end of the segment that belongs to a queue index. With five points, index 2
// gives points 2 and 3, index 4 or more gives the last point twice, and a negative index counts as
// 0.
std::pair<Vector3, Vector3> HighwayPort::GetStandPointPair(int32_t index, bool isForSubLine) const {
  const std::vector<Vector3>& points = isForSubLine ? subMinionsStandPos : minionsStandPos;
  if (points.empty()) return {Vector3{}, Vector3{}};
  const int32_t last = static_cast<int32_t>(points.size()) - 1;
  const int32_t i = std::max(index, 0);
  return {points[static_cast<size_t>(std::min(i, last))], points[static_cast<size_t>(std::min(i + 1, last))]};
}

std::vector<Vector3> HighwayPort::GetMinionPath(const MiniBus& bus) const {
  const bool right = bus.AssignedMainLine && bus.AssignedMainLine->isMinionOnRight;
  const std::vector<Vector3>& steps = right ? bus.bakedRightSideStepPosList : bus.bakedSideStepPosList;
  // Without baked steps the vehicle's own position is the target.
  Vector3 step = bus.transform()->position();
  if (!steps.empty()) {
    // Two passengers share each step: counts 1 and 2 give step 0, 3 and 4 give step 1. The count
    // already includes the passenger now boarding, since MiniBus::MinionOnBoard raises it before
    // asking for the path.
    const int k = std::clamp((bus.CurrentMinionNum - 1) / 2, 0, static_cast<int>(steps.size()) - 1);
    step = bus.transform()->TransformPoint(steps[static_cast<size_t>(k)]);
  }
  const Vector3 exit = bus.IsForSubLine ? subMinionExitPoint : minionExitPoint;
  return {exit, step + Vector3::up() * MINION_GROUND_OFFSET};
}
