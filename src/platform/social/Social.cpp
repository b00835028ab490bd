/*
 * Keeps the engine's social SDK in an engine service, made on first use, and drives the in-process
 * one from a hook in the frame's Poll phase. Init only queues its completion with a due time and a
 * frame number; Poll later sets the initialised flag and runs the queue.
 */
#include "platform/social/Social.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "platform/social/LocalSocial.h"

namespace platform {

namespace {
struct SocialHolder final : engine::EngineService {
  std::unique_ptr<ISocial> sdk;
};
SocialHolder& Holder() { return engine::Engine::Get().Service<SocialHolder>(); }
}  // namespace

ISocial& Social::Sdk() {
  SocialHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalSocial>();
  return *h.sdk;
}

LocalSocial* Social::Local() { return dynamic_cast<LocalSocial*>(&Sdk()); }

void Social::Install(std::unique_ptr<ISocial> sdk) { Holder().sdk = std::move(sdk); }

LocalSocial::LocalSocial() : engine_(&engine::Engine::Get()) {
  hook_ = engine_->AddHook(engine::FramePhase::Poll, [this] { Poll(); });
}

LocalSocial::~LocalSocial() {
  // The SDK can outlive its engine, so the hook is removed only while that same engine is still
  // current.
  if (engine::Engine::Current() == engine_) engine_->RemoveHook(hook_);
}

void LocalSocial::Init(std::function<void()> onInitComplete, std::function<void(bool)>) {
  ++initCalls_;
  if (options_.initDelay < 0) return;
  pending_.push_back(std::move(onInitComplete));
  due_ = engine::Time::unscaledTime + options_.initDelay;
  frame_ = engine::Time::frameCount;
}

void LocalSocial::Poll() {
  if (pending_.empty() || engine::Time::frameCount <= frame_ || engine::Time::unscaledTime < due_) return;
  // Moved out first because a completion may call Init again, which appends to pending_.
  auto done = std::move(pending_);
  pending_.clear();
  if (!options_.initFails) initialised_ = true;
  for (auto& fn : done)
    if (fn) fn();
}

}  // namespace platform
