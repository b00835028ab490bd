#pragma once
// Skeletal animation stand-in: skeleton data (named animations with durations, skins) from
// assets, an animation state with tracks, and the UI and world skeleton components. No bones are
// posed; tracks keep time on the engine clock so completion and queueing are observable.
//
// Skeleton data file (an asset, e.g. "skeletons/Chest"):
//   { "animations": { "idle": 1.0, "open": 0.8 }, "skins": ["default", "gold"] }
// ("animations" may also be a list of { "name": ..., "duration": ... }).
//
// Contract:
// - Tracks advance in the component's Update by Time::deltaTime (Time::unscaledDeltaTime with
//   unscaledTime) x component timeScale x state timeScale x entry timeScale.
// - SetAnimation(track, name, loop) replaces what the track plays (its queue is dropped) and
//   returns the new entry; AddAnimation(track, name, loop, delay) queues after the last entry of
//   the track: with delay <= 0 the entry starts when the previous one reaches its end (for a
//   looping one, the end of the cycle running when queued) plus delay; with delay > 0 when the
//   previous entry's track time reaches delay. On an empty track it starts at once (after delay).
//   An unknown animation name logs an error and gives nullptr (the track is unchanged).
// - An entry's Complete fires when its track time reaches its duration; for a looping entry at the
//   end of every cycle. End fires when the entry is replaced, followed or cleared. Start fires when
//   it becomes current. Events of the entry fire before those of the state. Handlers may set,
//   queue or clear tracks.
// - Setting trackTime before an entry starts gives its start offset.
// - ClearTracks / ClearTrack end the entries and empty the tracks.
// - Skeleton: the skin by name (an unknown skin is logged and refused), setup pose (counted).
// - The component builds its skeleton and state when awake, or on first use (Initialize); it does
//   not advance while disabled.
// - Slots: the data names its slots ("slots": ["avatar", "Boder"]); a skeleton has one Slot per name,
//   in that order, with no attachment until one is given (a region attachment made from a sprite
//   and a material). FindSlot of an unknown name gives nullptr.
// - Animation events: an animation may name events at times of its own ("events": [{ "name":
//   "Land", "time": 0.4 }], in the list form or as { "duration": d, "events": [...] } in the map
//   form). An event fires, entry's AnimationEvent before the state's, when the entry's track time
//   passes its time: once per playing of a non-looping entry, once per cycle of a looping one; an
//   event at time 0 fires with the entry's first advance. An event time outside 0..duration makes
//   the data unreadable.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/media/Rendering.h"

namespace engine {

class SkeletonDataAsset : public ScriptableObject {
 public:
  struct EventData {
    std::string name;
    float time = 0.0f;
  };
  struct AnimationData {
    AnimationData(std::string animationName = {}, float seconds = 0.0f, std::vector<EventData> named = {})
        : name(std::move(animationName)), duration(seconds), events(std::move(named)) {}
    std::string name;
    float duration = 0.0f;
    std::vector<EventData> events;
  };
  std::vector<AnimationData> animations;
  std::vector<std::string> skins{"default"};
  std::vector<std::string> slots;

  bool FromJson(const nlohmann::json& j) override;
  const AnimationData* FindAnimation(std::string_view animationName) const;
  bool HasSkin(std::string_view skinName) const;
  /// A code-made data asset.
  static SkeletonDataAsset* Create(std::string name, std::vector<AnimationData> animations,
                                   std::vector<std::string> skins = {"default"});
};

class TrackEntry {
 public:
  std::string animationName;
  float duration = 0.0f;  // seconds of the animation
  bool loop = false;
  int trackIndex = 0;
  float trackTime = 0.0f;  // seconds played; set before the start for an offset
  float timeScale = 1.0f;
  float delay = 0.0f;
  int completeCount = 0;

  Event<TrackEntry*> Start;
  Event<TrackEntry*> Complete;
  Event<TrackEntry*> End;
  /// A named event of the animation (the event's name).
  Event<TrackEntry*, const std::string&> AnimationEvent;

  /// True once a non-looping entry has reached its end.
  bool IsComplete() const { return !loop && completeCount > 0; }

 private:
  friend class AnimationState;
  float startAt = 0.0f;  // previous entry's track time at which this one starts
  bool ended = false;
};

class SkeletonDataAsset;

class AnimationState {
 public:
  explicit AnimationState(const SkeletonDataAsset* data) : data_(data) {}

  float timeScale = 1.0f;
  Event<TrackEntry*> Start;
  Event<TrackEntry*> Complete;
  Event<TrackEntry*> End;
  Event<TrackEntry*, const std::string&> AnimationEvent;

  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, std::string_view animationName, bool loop,
                                           float delay = 0.0f);
  /// The entry playing on the track, or nullptr.
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  /// Entries waiting on the track, in order.
  std::vector<std::shared_ptr<TrackEntry>> Queued(int trackIndex) const;
  void ClearTracks();
  void ClearTrack(int trackIndex);
  int TrackCount() const { return static_cast<int>(tracks_.size()); }
  /// Advances every track by `delta` seconds (before the state's timeScale).
  void Update(float delta);

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::vector<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, std::string_view animationName, bool loop);
  Track& TrackAt(int trackIndex);
  void Begin(Track& t, std::shared_ptr<TrackEntry> e);
  void Finish(const std::shared_ptr<TrackEntry>& e);
  void UpdateTrack(int trackIndex, float delta);
  /// Fires the entry's events whose times lie between track times `from` and `to`.
  void FireEvents(const std::shared_ptr<TrackEntry>& e, float from, float to);
  Ref<const SkeletonDataAsset> data_;
  std::vector<Track> tracks_;
};

/// What a slot shows: a region made from a sprite, drawn with a material.
struct RegionAttachment {
  std::string name;
  Ref<Sprite> sprite;
  Ref<Material> material;
  float rotation = 0.0f;
};

/// One named slot of a skeleton; `attachment` is empty until one is given.
struct Slot {
  std::string name;
  std::shared_ptr<RegionAttachment> attachment;
};

class Skeleton {
 public:
  explicit Skeleton(const SkeletonDataAsset* data);
  /// The slot of that name, or nullptr.
  Slot* FindSlot(std::string_view slotName);
  std::vector<Slot>& slots() { return slots_; }
  const std::string& skinName() const { return skin_; }
  bool SetSkin(std::string_view skinName);
  void SetToSetupPose() { ++setupPoseCount; }
  void SetSlotsToSetupPose() { ++setupPoseCount; }
  void SetBonesToSetupPose() { ++setupPoseCount; }
  float scaleX = 1.0f, scaleY = 1.0f;
  int setupPoseCount = 0;

 private:
  Ref<const SkeletonDataAsset> data_;
  std::string skin_ = "default";
  std::vector<Slot> slots_;
};

/// Base of the UI and world skeleton components.
class SkeletonComponent : public MonoBehaviour {
 public:
  SkeletonComponent() = default;
  /// A copy (Instantiate) keeps the data and the settings and builds its own skeleton and state.
  SkeletonComponent(const SkeletonComponent& o)
      : MonoBehaviour(o),
        skeletonDataAsset(o.skeletonDataAsset),
        initialSkinName(o.initialSkinName),
        timeScale(o.timeScale),
        unscaledTime(o.unscaledTime),
        freeze(o.freeze),
        material(o.material),
        allowMultipleCanvasRenderers(o.allowMultipleCanvasRenderers) {}
  SkeletonComponent& operator=(const SkeletonComponent&) = delete;

  Ref<SkeletonDataAsset> skeletonDataAsset;
  std::string initialSkinName = "default";
  float timeScale = 1.0f;
  bool unscaledTime = false;
  bool freeze = false;
  /// The material the view draws with (attachments get copies of it).
  Ref<Material> material;
  /// A UI view may draw through several canvas renderers (set when attachments use own materials).
  bool allowMultipleCanvasRenderers = false;
  /// Times the mesh was marked changed and rebuilt (LateUpdate of a real run time).
  int verticesChangedCount = 0;
  int meshRebuildCount = 0;
  void SetVerticesDirty() { ++verticesChangedCount; }
  void UpdateMesh() { ++meshRebuildCount; }

  /// Builds the skeleton and the state; with overwrite, drops existing ones first.
  void Initialize(bool overwrite);
  /// Drops the skeleton and the state (built again on next use).
  void Clear();
  /// A fresh skeleton in its setup pose and a fresh animation state: every track, queue and entry
  /// handler of the old state is dropped without events.
  void ResetSkeleton();
  bool valid() const { return state_ != nullptr; }
  AnimationState* animationState();
  Skeleton* skeleton();

  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<AnimationState> state_;  // shared: a handler may replace it during Update
  std::unique_ptr<Skeleton> skeleton_;
};

/// A skeleton drawn in the UI.
class SkeletonGraphic : public SkeletonComponent {};
/// A skeleton in the world.
class SkeletonAnimation : public SkeletonComponent {};

}  // namespace engine
