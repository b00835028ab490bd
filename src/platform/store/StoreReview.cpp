#include "platform/store/StoreReview.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace platform {
namespace {

struct StoreReviewHolder final : engine::EngineService {
  std::unique_ptr<IStoreReview> sdk;
};
StoreReviewHolder& Holder() { return engine::Engine::Get().Service<StoreReviewHolder>(); }

}  // namespace

IStoreReview& StoreReview::Sdk() {
  StoreReviewHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalStoreReview>();
  return *h.sdk;
}

LocalStoreReview* StoreReview::Local() { return dynamic_cast<LocalStoreReview*>(&Sdk()); }

void StoreReview::Install(std::unique_ptr<IStoreReview> sdk) { Holder().sdk = std::move(sdk); }

void LocalStoreReview::RequestReviewFlow(RequestDone done) {
  calls_.push_back("request");
  ReviewErrorCode outcome = requestOutcome;
  // Ids count up from 1, so a failed request's 0 makes LaunchReviewFlow answer InvalidRequest.
  ReviewInfo info{outcome == ReviewErrorCode::NoError ? nextId_++ : 0};
  engine::Tweens::DelayedCall(
      requestDelay,
      [done = std::move(done), outcome, info] {
        if (done) done(outcome, info);
      },
      true);
}

void LocalStoreReview::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
  calls_.push_back("launch " + std::to_string(info.id));
  ReviewErrorCode outcome = info.id == 0 ? ReviewErrorCode::InvalidRequest : launchOutcome;
  engine::Tweens::DelayedCall(
      launchDelay,
      [done = std::move(done), outcome] {
        if (done) done(outcome);
      },
      true);
}

}  // namespace platform
