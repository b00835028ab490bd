#pragma once
// Animation stand-ins: the state-machine animator (parameters, controller clips) and the legacy
// clip-list animation. No pose is computed; what the game asked for is kept and observable.
//
// Animator contract:
// - Parameters (trigger, bool, int, float) by name or by id (Animator::StringToHash(name), a
//   stable 32-bit hash). A controller that declares parameters fixes their names and kinds: an
//   unknown name or a wrong kind logs a warning and changes nothing. Without declarations any name
//   is accepted and takes the kind of its first use.
// - A trigger stays set until ResetTrigger (there is no state machine to consume it).
// - Play(state) records the state as current. Every call that changes something is appended to
//   `calls` (kind, id, value) for tests.
// - When the animator is disabled (or its object deactivated) its state is discarded: parameters
//   return to the controller's defaults, triggers clear, the current state empties.
// - AnimatorController (runtimeAnimatorController) holds the clips (name, length) and the
//   declared parameters.
// Animation (legacy) contract:
// - Clips by name; Play() plays the default `clip`, Play(name) a named one. A clip plays in scaled
//   time for its length (for ever when it loops); Stop ends it; disabling stops it; playAutomatically
//   plays the default clip when enabled.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AnimationClip final : public Object {
 public:
  std::string name;
  float length = 0.0f;
  bool loop = false;
  static AnimationClip* Create(std::string name, float length, bool loop = false);
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  int nameHash = 0;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

class RuntimeAnimatorController final : public Object {
 public:
  std::string name;
  std::vector<Ref<AnimationClip>> animationClips;
  std::vector<AnimatorControllerParameter> parameters;

  static RuntimeAnimatorController* Create(std::string name);
  RuntimeAnimatorController& AddClip(std::string clipName, float length, bool loop = false);
  RuntimeAnimatorController& AddParameter(std::string paramName, AnimatorControllerParameterType type);
};

struct AnimatorCall {
  enum class Kind { SetTrigger, ResetTrigger, SetBool, SetInteger, SetFloat, Play };
  Kind kind;
  int id;
  double value;  // bool / int / float value; 0 for triggers and Play
};

class Animator : public Behaviour {
 public:
  Ref<RuntimeAnimatorController> runtimeAnimatorController;
  float speed = 1.0f;
  std::vector<AnimatorCall> calls;

  static int StringToHash(std::string_view name);

  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool GetTrigger(int id) const;  // test helper: is the trigger set
  void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
  void SetBool(int id, bool v);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
  void SetInteger(int id, int v);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
  void SetFloat(int id, float v);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;

  void Play(std::string_view stateName);
  const std::string& currentState() const { return state_; }

  /// The controller's declared parameters (what game code walks to reset every trigger), plus
  /// the ones made by use when the controller declares none.
  std::vector<AnimatorControllerParameter> parameters() const;
  int parameterCount() const { return static_cast<int>(parameters().size()); }

  void OnDisable() override;

 private:
  using Value = std::variant<bool, int, float>;
  struct Slot {
    AnimatorControllerParameterType type;
    Value value;
  };
  /// The slot of `id` for writing with `type`; nullptr (logged) when refused.
  Slot* Writable(int id, AnimatorControllerParameterType type);
  const Slot* Find(int id) const;
  bool Declared() const;
  void SyncDeclared();
  std::map<int, Slot> values_;
  std::map<int, std::string> madeNames_;
  std::string state_;
};

class Animation : public Behaviour {
 public:
  Ref<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;

  void AddClip(AnimationClip* c, std::string clipName);
  AnimationClip* GetClip(std::string_view clipName) const;
  int GetClipCount() const { return static_cast<int>(clips_.size()); }
  bool Play();
  bool Play(std::string_view clipName);
  void Stop();
  bool isPlaying() const;
  bool IsPlaying(std::string_view clipName) const;
  /// Name of the clip last played (empty before any play).
  const std::string& playingClip() const { return current_; }
  int playCount = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Begin(const std::string& clipName, const AnimationClip& c);
  std::vector<std::pair<std::string, Ref<AnimationClip>>> clips_;
  std::string current_;
  double start_ = 0.0, end_ = 0.0;  // scaled time; end_ < 0: loops
  bool playing_ = false;
};

}  // namespace engine
