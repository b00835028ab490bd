/*
 * Keeps a sequence's children sorted by start time and moves them as the timeline position
 * changes. The building methods work only until startup is done, and each keeps duration at the
 * furthest end reached so far. Apply turns a loop position into a timeline position, compares it
 * with the previous one to pick a direction, then visits the children in that direction.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine {

void SequenceCore::Place(Item item) {
  // upper_bound places an item after those with an equal start, which keeps the order of adding.
  auto it =
      std::upper_bound(items_.begin(), items_.end(), item.start, [](double s, const Item& i) { return s < i.start; });
  const double end = item.start + (item.tween ? item.tween->Span() : 0.0);
  items_.insert(it, std::move(item));
  duration = static_cast<float>(std::max(static_cast<double>(duration), end));
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween.get() == this || startupDone || tween->killed || tween->inSequence || tween->started ||
      tween->time > 0.0) {
    return false;
  }
  // Loops and speed mode are settled before Place reads Span() to find the child's end.
  if (tween->loops < 0) tween->loops = 1;
  tween->speedBased = false;
  tween->inSequence = true;
  lastStart = std::max(0.0, at);
  Place(Item{lastStart, tween, nullptr, false});
  return true;
}

// Leaves lastStart alone, so a later Join still lines up with the last tween added.
void SequenceCore::InsertCallback(double at, std::function<void()> fn) {
  if (startupDone || !fn) return;
  Place(Item{std::max(0.0, at), nullptr, std::move(fn), false});
}

void SequenceCore::AppendInterval(double seconds) {
  // The negated test also turns away NaN.
  if (startupDone || !(seconds > 0.0)) return;
  duration = static_cast<float>(duration + seconds);
}

void SequenceCore::PrependInterval(double seconds) {
  if (startupDone || !(seconds > 0.0)) return;
  for (auto& i : items_) i.start += seconds;
  lastStart += seconds;
  duration = static_cast<float>(duration + seconds);
}

void SequenceCore::Apply(double pos, int loopIndex, bool forward) {
  const bool mirrored = loopType == LoopType::Yoyo && (loopIndex & 1) != 0;
  // With a duration of 4, position 1 in an odd yo-yo loop is timeline position 3, so st falls as
  // pos grows.
  const double st = mirrored ? duration - pos : pos;
  if (loopIndex != loop_) {
    if (loopType != LoopType::Yoyo && loopIndex > loop_) {
      // A new restart loop: every child back to its start, callbacks armed again.
      for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween && it->tween->startupDone && !it->tween->killed) it->tween->Rewind(true);
      }
      seqTime_ = 0;
    }
    loop_ = loopIndex;
  }
  // Equality counts as ahead, so a callback at position 0 can run on the very first step.
  const bool ahead = st >= seqTime_;
  seqTime_ = st;
  if (ahead) {
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      if (!item.tween) {
        if (!item.fired && item.start <= st) {
          // Marked before the call, so a callback that leads back into Apply is not run twice.
          // With firing_ off the item is marked without running.
          item.fired = true;
          if (firing_) item.callback();
          // The callback may have killed this sequence, in which case no further child may be
          // moved.
          if (killed) return;
        }
        continue;
      }
      TweenCore& t = *item.tween;
      const double local = st - item.start;
      // A child that one large step jumped over is not complete yet, so it is still moved.
      if (t.killed || local < 0.0 || (t.complete && local >= t.Span())) continue;
      t.Goto(local, firing_);
      if (killed) return;
    }
  } else {
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (!item.tween) {
        // Going back past a callback arms it again. The second test covers callbacks at 0, whose
        // start can never be greater than st.
        if (item.start > st || st <= 0.0) item.fired = false;
        continue;
      }
      TweenCore& t = *item.tween;
      if (t.killed || !t.started) continue;
      // Clamping to 0 puts a child whose start now lies ahead back at its beginning.
      t.Goto(std::max(0.0, st - item.start), false);
    }
  }
}

}  // namespace engine
