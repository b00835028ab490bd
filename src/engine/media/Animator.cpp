/*
 * Keeps the parameter values, current state and clip timing a game asks for, without evaluating
 * any animation. Animator setters pass through Writable, which first fills in declared defaults
 * and refuses unknown ids or wrong kinds; accepted writes are then appended to calls. The getters
 * are const and cannot create slots, so the bool, int and float ones fall back to the declared
 * default. Animation is independent of this: both Play overloads end in Begin, which stores start
 * and end times that isPlaying compares with the scaled clock, so nothing needs updating per
 * frame.
 */
#include "engine/media/Animator.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace engine {

using PT = AnimatorControllerParameterType;

AnimationClip* AnimationClip::Create(std::string name, float length, bool loop) {
  auto c = std::unique_ptr<AnimationClip>(new AnimationClip());
  c->name = std::move(name);
  c->length = length;
  c->loop = loop;
  return Resources::Keep(std::move(c));
}

RuntimeAnimatorController* RuntimeAnimatorController::Create(std::string name) {
  auto c = std::unique_ptr<RuntimeAnimatorController>(new RuntimeAnimatorController());
  c->name = std::move(name);
  return Resources::Keep(std::move(c));
}

RuntimeAnimatorController& RuntimeAnimatorController::AddClip(std::string clipName, float length, bool loop) {
  animationClips.emplace_back(AnimationClip::Create(std::move(clipName), length, loop));
  return *this;
}

RuntimeAnimatorController& RuntimeAnimatorController::AddParameter(std::string paramName, PT type) {
  AnimatorControllerParameter p;
  // Hash first: the move below leaves paramName with unspecified contents.
  p.nameHash = Animator::StringToHash(paramName);
  p.name = std::move(paramName);
  p.type = type;
  parameters.push_back(std::move(p));
  return *this;
}

int Animator::StringToHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  // Bytes are read as unsigned so that those above 127 are not sign-extended into the high bits of
  // the hash. Ids may be negative: "a" hashes to 0xE40C292C, which is returned as -468965076, so a
  // negative id does not mean "missing".
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

bool Animator::Declared() const { return runtimeAnimatorController && !runtimeAnimatorController->parameters.empty(); }

// Adds a slot only for declared parameters that have none, so written values survive repeated
// calls. Once OnDisable has emptied the map, the next write brings the defaults back through here.
void Animator::SyncDeclared() {
  if (!Declared()) return;
  for (const auto& p : runtimeAnimatorController->parameters) {
    if (values_.count(p.nameHash) != 0) continue;
    // Each branch is wrapped in Value because a bare conditional over float, int and bool would
    // convert to float; the variant would then hold the wrong alternative and std::get<int> or
    // std::get<bool> would throw.
    Value v = p.type == PT::Float ? Value(p.defaultFloat)
              : p.type == PT::Int ? Value(p.defaultInt)
                                  : Value(p.defaultBool);
    values_.emplace(p.nameHash, Slot{p.type, v});
  }
}

Animator::Slot* Animator::Writable(int id, PT type) {
  SyncDeclared();
  auto it = values_.find(id);
  if (it == values_.end()) {
    // SyncDeclared has already inserted every declared id, so a miss here means the controller
    // does not know it. Without declarations the first write fixes the kind: after SetInteger
    // creates an Int slot, SetFloat on that id is refused.
    if (Declared()) {
      Debug::LogWarningFormat("Animator on {}: parameter {} does not exist", name(), id);
      return nullptr;
    }
    Value v = type == PT::Float ? Value(0.0f) : type == PT::Int ? Value(0) : Value(false);
    it = values_.emplace(id, Slot{type, v}).first;
  }
  if (it->second.type != type) {
    Debug::LogWarningFormat("Animator on {}: parameter {} is of another kind", name(), id);
    return nullptr;
  }
  return &it->second;
}

const Animator::Slot* Animator::Find(int id) const {
  auto it = values_.find(id);
  if (it != values_.end()) return &it->second;
  return nullptr;
}

void Animator::SetTrigger(int id) {
  if (Slot* s = Writable(id, PT::Trigger)) {
    s->value = true;
    calls.push_back({AnimatorCall::Kind::SetTrigger, id, 0.0});
  }
}

void Animator::ResetTrigger(int id) {
  if (Slot* s = Writable(id, PT::Trigger)) {
    s->value = false;
    calls.push_back({AnimatorCall::Kind::ResetTrigger, id, 0.0});
  }
}

bool Animator::GetTrigger(int id) const {
  const Slot* s = Find(id);
  return s && s->type == PT::Trigger && std::get<bool>(s->value);
}

void Animator::SetBool(int id, bool v) {
  if (Slot* s = Writable(id, PT::Bool)) {
    s->value = v;
    calls.push_back({AnimatorCall::Kind::SetBool, id, v ? 1.0 : 0.0});
  }
}

bool Animator::GetBool(int id) const {
  const Slot* s = Find(id);
  // No slot exists before the first write or after a disable, so the declared default is looked up
  // without storing it.
  if (s == nullptr && Declared())
    for (const auto& p : runtimeAnimatorController->parameters)
      if (p.nameHash == id && p.type == PT::Bool) return p.defaultBool;
  return s && s->type == PT::Bool && std::get<bool>(s->value);
}

void Animator::SetInteger(int id, int v) {
  if (Slot* s = Writable(id, PT::Int)) {
    s->value = v;
    calls.push_back({AnimatorCall::Kind::SetInteger, id, static_cast<double>(v)});
  }
}

int Animator::GetInteger(int id) const {
  const Slot* s = Find(id);
  if (s == nullptr && Declared())
    for (const auto& p : runtimeAnimatorController->parameters)
      if (p.nameHash == id && p.type == PT::Int) return p.defaultInt;
  return s && s->type == PT::Int ? std::get<int>(s->value) : 0;
}

void Animator::SetFloat(int id, float v) {
  if (Slot* s = Writable(id, PT::Float)) {
    s->value = v;
    calls.push_back({AnimatorCall::Kind::SetFloat, id, static_cast<double>(v)});
  }
}

float Animator::GetFloat(int id) const {
  const Slot* s = Find(id);
  if (s == nullptr && Declared())
    for (const auto& p : runtimeAnimatorController->parameters)
      if (p.nameHash == id && p.type == PT::Float) return p.defaultFloat;
  return s && s->type == PT::Float ? std::get<float>(s->value) : 0.0f;
}

void Animator::Play(std::string_view stateName) {
  state_ = std::string(stateName);
  calls.push_back({AnimatorCall::Kind::Play, StringToHash(stateName), 0.0});
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  if (Declared()) return runtimeAnimatorController->parameters;
  std::vector<AnimatorControllerParameter> out;
  for (const auto& [id, slot] : values_) {
    AnimatorControllerParameter p;
    // Slots made by use keep only the hash, so name stays empty here and nameHash is the sole
    // identifier.
    p.nameHash = id;
    p.type = slot.type;
    out.push_back(p);
  }
  return out;
}

// The calls log is left alone, so it spans disable and enable cycles.
void Animator::OnDisable() {
  values_.clear();
  state_.clear();
}

// ---- Animation ----

void Animation::AddClip(AnimationClip* c, std::string clipName) {
  if (c == nullptr) return;
  for (auto& [n, ref] : clips_)
    if (n == clipName) {
      // A known name gets its clip replaced in place, which keeps names unique and GetClipCount
      // unchanged.
      ref = c;
      return;
    }
  clips_.emplace_back(std::move(clipName), Ref<AnimationClip>(c));
}

AnimationClip* Animation::GetClip(std::string_view clipName) const {
  for (const auto& [n, ref] : clips_)
    if (n == clipName) return ref.get();
  return nullptr;
}

bool Animation::Begin(const std::string& clipName, const AnimationClip& c) {
  if (!isActiveAndEnabled()) return false;
  current_ = clipName;
  start_ = Time::time;
  // A loop is marked by a negative end. Otherwise a 2.5 second clip begun at time 10 ends at 12.5,
  // and isPlaying is already false at exactly 12.5. playing_ itself stays true after that, until
  // Stop or a disable.
  end_ = c.loop ? -1.0 : start_ + c.length;
  playing_ = true;
  ++playCount;
  return true;
}

bool Animation::Play() {
  if (!clip) return false;
  // The default clip is played under its own name and need not have been added to clips_.
  return Begin(clip->name, *clip);
}

bool Animation::Play(std::string_view clipName) {
  AnimationClip* c = GetClip(clipName);
  if (c == nullptr) {
    Debug::LogWarningFormat("Animation on {}: no clip named \"{}\"", name(), clipName);
    return false;
  }
  return Begin(std::string(clipName), *c);
}

void Animation::Stop() { playing_ = false; }

bool Animation::isPlaying() const { return playing_ && (end_ < 0.0 || Time::time < end_); }

bool Animation::IsPlaying(std::string_view clipName) const { return isPlaying() && current_ == clipName; }

void Animation::OnEnable() {
  if (playAutomatically && clip) Play();
}

void Animation::OnDisable() { playing_ = false; }

}  // namespace engine
