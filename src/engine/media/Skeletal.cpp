/*
 * Loads skeleton data from JSON and plays its animations as timed entries on numbered tracks. A
 * component's Update passes the scaled frame time to its AnimationState, which advances the
 * current entry of each track, fires named events, then completions, and then starts queued
 * entries that have come due. Handlers run in the middle of this and may set, queue or clear
 * tracks, so entries are held by shared pointer and a track is looked up again by index after an
 * event is raised.
 */
#include "engine/media/Skeletal.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

// ---- data ----

namespace {

// The map form may give a plain number instead of an object; that yields no events. An event
// lacking its name or time makes at() throw.
std::vector<SkeletonDataAsset::EventData> ReadEvents(const nlohmann::json& a) {
  std::vector<SkeletonDataAsset::EventData> events;
  if (a.is_object() && a.contains("events"))
    for (const auto& e : a.at("events")) events.push_back({e.at("name").get<std::string>(), e.at("time").get<float>()});
  return events;
}

// Both bounds are inclusive, so events at exactly 0 and at exactly the duration are accepted.
bool EventsFit(const SkeletonDataAsset::AnimationData& a) {
  return std::all_of(a.events.begin(), a.events.end(), [&a](const SkeletonDataAsset::EventData& e) {
    return std::isfinite(e.time) && e.time >= 0.0f && e.time <= a.duration;
  });
}

}  // namespace

// A missing "animations" key throws, while a bad duration or event time returns false before skins
// and slots are read.
bool SkeletonDataAsset::FromJson(const nlohmann::json& j) {
  animations.clear();
  const auto& anims = j.at("animations");
  if (anims.is_object()) {
    for (auto& [n, d] : anims.items()) {
      // Both {"open": 0.8} and {"open": {"duration": 0.8, "events": [...]}} are accepted.
      const float duration = d.is_object() ? d.at("duration").get<float>() : d.get<float>();
      animations.push_back({n, duration, ReadEvents(d)});
    }
  } else {
    for (const auto& a : anims)
      animations.push_back({a.at("name").get<std::string>(), a.at("duration").get<float>(), ReadEvents(a)});
  }
  // The negated comparison also rejects NaN, which would pass a plain "duration < 0" test.
  for (const auto& a : animations)
    if (!(a.duration >= 0.0f) || !std::isfinite(a.duration) || !EventsFit(a)) return false;
  // An absent key leaves the list as it was, so skins keeps its initial "default".
  if (j.contains("skins")) skins = j.at("skins").get<std::vector<std::string>>();
  if (j.contains("slots")) slots = j.at("slots").get<std::vector<std::string>>();
  return true;
}

// With duplicate names the first one wins. The pointer refers into the vector and is good only
// until animations is changed.
const SkeletonDataAsset::AnimationData* SkeletonDataAsset::FindAnimation(std::string_view animationName) const {
  for (const auto& a : animations)
    if (a.name == animationName) return &a;
  return nullptr;
}

bool SkeletonDataAsset::HasSkin(std::string_view skinName) const {
  return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

namespace {
class CodeSkeletonData final : public SkeletonDataAsset {};
}  // namespace

// Slots stay empty here, so a Skeleton built from this asset has none unless they are filled in
// first.
SkeletonDataAsset* SkeletonDataAsset::Create(std::string name, std::vector<AnimationData> anims,
                                             std::vector<std::string> skinNames) {
  auto d = std::make_unique<CodeSkeletonData>();
  d->name = std::move(name);
  d->animations = std::move(anims);
  d->skins = std::move(skinNames);
  return Resources::Keep(std::move(d));
}

// ---- state ----

AnimationState::Track& AnimationState::TrackAt(int trackIndex) {
  // Tracks grow on demand: asking for track 3 of an empty state makes 0 to 3, with 0 to 2 idle.
  // Growing may move the elements, so a Track reference must not be kept across a call that can
  // add tracks.
  if (static_cast<int>(tracks_.size()) <= trackIndex) tracks_.resize(static_cast<size_t>(trackIndex) + 1);
  return tracks_[static_cast<size_t>(trackIndex)];
}

// Checks everything before a track is touched, which is why a failed Set or Add leaves the track
// as it was.
std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int trackIndex, std::string_view animationName, bool loop) {
  if (trackIndex < 0) {
    Debug::LogErrorFormat("Skeleton: track index {} is negative", trackIndex);
    return nullptr;
  }
  const auto* a = data_ ? data_->FindAnimation(animationName) : nullptr;
  if (a == nullptr) {
    Debug::LogErrorFormat("Skeleton {}: animation not found: \"{}\"", data_ ? data_->name : "(no data)", animationName);
    return nullptr;
  }
  auto e = std::make_shared<TrackEntry>();
  e->animationName = a->name;
  e->duration = a->duration;
  e->loop = loop;
  e->trackIndex = trackIndex;
  return e;
}

// The ended flag is set before the handlers run, so a handler that clears the track again cannot
// raise End a second time.
void AnimationState::Finish(const std::shared_ptr<TrackEntry>& e) {
  if (!e || e->ended) return;
  e->ended = true;
  e->End.Invoke(e.get());
  End.Invoke(e.get());
}

// The entry becomes current before Start is raised, so handlers already see it through GetCurrent.
// The by-value pointer keeps it alive if one of them replaces it.
void AnimationState::Begin(Track& t, std::shared_ptr<TrackEntry> e) {
  t.current = e;
  e->Start.Invoke(e.get());
  Start.Invoke(e.get());
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
  auto e = MakeEntry(trackIndex, animationName, loop);
  if (!e) return nullptr;
  Track& t = TrackAt(trackIndex);
  auto old = t.current;
  auto queued = std::move(t.queue);
  t.queue.clear();
  // The track is emptied before End is raised, so handlers do not find the old entry or its queue
  // there.
  t.current = nullptr;
  Finish(old);
  for (auto& q : queued) q->ended = true;  // never started: no events
  // The track is fetched again because End handlers may have resized tracks_, leaving t dangling.
  Begin(TrackAt(trackIndex), e);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                                         float delay) {
  auto e = MakeEntry(trackIndex, animationName, loop);
  if (!e) return nullptr;
  e->delay = delay;
  Track& t = TrackAt(trackIndex);
  const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
  if (last == nullptr) {
    // A delay on an idle track becomes negative track time: with 0.5 the entry is current and
    // Start fires now, but its time reaches 0 half a second later.
    e->trackTime = -std::max(delay, 0.0f);
    Begin(t, e);
    return e;
  }
  if (delay > 0.0f) {
    // Counted from the previous entry's time 0, not from the moment of queueing.
    e->startAt = delay;
  } else if (last->loop && last->duration > 0.0f) {
    // End of the cycle now running: duration 2 at track time 5 gives 2 * (1 + 2) = 6, plus delay.
    // An entry that is still waiting gives the end of its first cycle.
    e->startAt = last->duration * (1.0f + std::floor(std::max(last->trackTime, 0.0f) / last->duration)) + delay;
  } else {
    // If a 1 second entry already stands at 3, the start is 3, not 1; otherwise the new entry
    // would begin 2 seconds in.
    e->startAt = std::max(last->duration, last->trackTime) + delay;
  }
  t.queue.push_back(e);
  return e;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[static_cast<size_t>(trackIndex)].current;
}

// The list is a copy, but the entries are shared, so setting trackTime on one still affects
// playback.
std::vector<std::shared_ptr<TrackEntry>> AnimationState::Queued(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return {};
  return tracks_[static_cast<size_t>(trackIndex)].queue;
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
  Track& t = tracks_[static_cast<size_t>(trackIndex)];
  // Emptied before Finish, so an End handler may start a new animation on this track and have it
  // stay.
  auto old = std::move(t.current);
  t.current = nullptr;
  for (auto& q : t.queue) q->ended = true;
  t.queue.clear();
  Finish(old);
}

void AnimationState::ClearTracks() {
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
  tracks_.clear();
}

void AnimationState::Update(float delta) {
  float d = delta * timeScale;
  // Goes by index and rereads the size on each pass, as handlers may add or remove tracks.
  for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) UpdateTrack(i, d);
}

void AnimationState::UpdateTrack(int trackIndex, float delta) {
  if (trackIndex >= static_cast<int>(tracks_.size())) return;
  auto entry = tracks_[static_cast<size_t>(trackIndex)].current;
  if (!entry) return;
  const float before = entry->trackTime;
  entry->trackTime += delta * entry->timeScale;
  // Events come before completion, so one placed at the very end of the animation is raised before
  // Complete.
  FireEvents(entry, before, entry->trackTime);
  if (trackIndex >= static_cast<int>(tracks_.size()) || tracks_[static_cast<size_t>(trackIndex)].current != entry)
    return;
  // Each pass handles one entry; handlers may change the track, so it is read again after each raise.
  for (int guard = 0; guard < 10000; ++guard) {
    // A looping entry of zero length is left out: its cycle end would always be reached and the
    // loop below would not stop.
    if (entry->duration > 0.0f || !entry->loop) {
      if (!entry->loop) {
        if (entry->completeCount == 0 && entry->trackTime >= entry->duration) {
          entry->completeCount = 1;
          entry->Complete.Invoke(entry.get());
          Complete.Invoke(entry.get());
        }
      } else {
        // One Complete per cycle end passed: duration 1 and a step from 0 to 3.2 raise it three
        // times.
        while (entry->trackTime >= entry->duration * static_cast<float>(entry->completeCount + 1)) {
          entry->completeCount++;
          entry->Complete.Invoke(entry.get());
          Complete.Invoke(entry.get());
          if (trackIndex >= static_cast<int>(tracks_.size()) ||
              tracks_[static_cast<size_t>(trackIndex)].current != entry)
            return;
        }
      }
    }
    if (trackIndex >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[static_cast<size_t>(trackIndex)];
    if (t.current != entry || t.queue.empty()) return;
    auto next = t.queue.front();
    if (entry->trackTime < next->startAt) return;
    float leftover = entry->trackTime - next->startAt;
    t.queue.erase(t.queue.begin());
    // Left null during End so that the check below can tell whether a handler put something on the
    // track.
    t.current = nullptr;
    Finish(entry);
    if (trackIndex >= static_cast<int>(tracks_.size())) return;
    Track& t2 = tracks_[static_cast<size_t>(trackIndex)];
    if (t2.current != nullptr) return;  // a handler set the track itself
    // The overshoot is turned back into unscaled time and then into the next entry's: 0.2 left at
    // speed 2 is 0.1 seconds, which at speed 0.5 adds 0.05. Adding keeps a start offset set
    // earlier, and the lower bound avoids dividing by zero.
    next->trackTime += leftover * next->timeScale / std::max(entry->timeScale, 1e-6f);
    Begin(t2, next);
    if (trackIndex >= static_cast<int>(tracks_.size()) || tracks_[static_cast<size_t>(trackIndex)].current != next)
      return;
    // Going on with the new entry lets one long step run through several short queued ones.
    entry = next;
  }
}

void AnimationState::FireEvents(const std::shared_ptr<TrackEntry>& e, float from, float to) {
  if (!(to > from) || to < 0.0f || !data_) return;
  const auto* a = data_->FindAnimation(e->animationName);
  if (a == nullptr || a->events.empty()) return;
  const float d = a->duration;
  // Cycle by cycle for a looping entry (bounded: a huge step fires at most 64 cycles).
  const bool cycles = e->loop && d > 0.0f;
  // With duration 1, a step from 0.8 to 2.3 covers cycles 0 to 2; an event at 0.5 is tried at 0.5,
  // 1.5 and 2.5, and only 1.5 lies in the step.
  const int first = cycles ? static_cast<int>(std::floor(std::max(from, 0.0f) / d)) : 0;
  const int last = cycles ? std::min(static_cast<int>(std::floor(to / d)), first + 63) : 0;
  for (int k = first; k <= last; ++k) {
    for (const auto& ev : a->events) {
      const float at = static_cast<float>(k) * d + ev.time;
      // The start of the step is excluded, since the previous step included it as its end. Time 0
      // has no previous step and needs its own case.
      const bool passed = at > from || (at == 0.0f && from <= 0.0f);
      if (!passed || at > to) continue;
      if (cycles && k > first && ev.time == d) continue;  // the end of one cycle is the start of the next
      e->AnimationEvent.Invoke(e.get(), ev.name);
      AnimationEvent.Invoke(e.get(), ev.name);
    }
  }
}

// ---- skeleton ----

Skeleton::Skeleton(const SkeletonDataAsset* data) : data_(data) {
  if (data)
    for (const auto& n : data->slots) slots_.push_back({n, nullptr});
}

Slot* Skeleton::FindSlot(std::string_view slotName) {
  for (auto& s : slots_)
    if (s.name == slotName) return &s;
  return nullptr;
}

// On failure the current skin stays.
bool Skeleton::SetSkin(std::string_view skinName) {
  if (data_ == nullptr || !data_->HasSkin(skinName)) {
    Debug::LogErrorFormat("Skeleton {}: skin not found: \"{}\"", data_ ? data_->name : "(no data)", skinName);
    return false;
  }
  skin_ = std::string(skinName);
  return true;
}

// ---- components ----

void SkeletonComponent::Initialize(bool overwrite) {
  if (state_ && !overwrite) return;
  const SkeletonDataAsset* data = skeletonDataAsset.get();
  // Missing data is logged, but both objects are still built, so the accessors return usable
  // pointers and later lookups simply fail.
  if (data == nullptr) Debug::LogErrorFormat("Skeleton on {}: no skeleton data", name());
  state_ = std::make_shared<AnimationState>(data);
  skeleton_ = std::make_unique<Skeleton>(data);
  // Testing HasSkin first makes an unknown initial skin fall back to "default" without an error
  // from SetSkin.
  if (data != nullptr && !initialSkinName.empty() && initialSkinName != "default" && data->HasSkin(initialSkinName))
    skeleton_->SetSkin(initialSkinName);
}

void SkeletonComponent::Clear() {
  state_.reset();
  skeleton_.reset();
}

void SkeletonComponent::ResetSkeleton() {
  Initialize(true);
  skeleton_->SetToSetupPose();
}

// The pointer is borrowed: Clear, ResetSkeleton or Initialize(true) drops the state behind it.
AnimationState* SkeletonComponent::animationState() {
  if (!state_) Initialize(false);
  return state_.get();
}

Skeleton* SkeletonComponent::skeleton() {
  if (!skeleton_) Initialize(false);
  return skeleton_.get();
}

void SkeletonComponent::Awake() { Initialize(false); }

void SkeletonComponent::Update() {
  if (!state_ || freeze) return;
  float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  // This copy keeps the state alive until its Update returns, even if a handler calls Clear or
  // ResetSkeleton.
  std::shared_ptr<AnimationState> keep = state_;
  keep->Update(dt * timeScale);
}

}  // namespace engine
