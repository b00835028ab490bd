#pragma once
// The store's in-app review prompt: request a review flow, then launch it with the review info the
// request returned. Both steps complete asynchronously on the main thread, never inside the call
// that started them, with an error code (ReviewErrorCode::NoError on success).
//
// platform::StoreReview holds one implementation per engine. By default it is LocalStoreReview: a
// stand-in that completes each step after a scripted delay of unscaled engine time (default 0.5 s
// for the request, 1.0 s for the launch) with a scripted outcome (default success), and records
// every call. Tests and the executable script it; Install replaces it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow, InvalidRequest };

/// What the store hands back from a request, to be given to the launch.
struct ReviewInfo {
  int64_t id = 0;
};

class IStoreReview {
 public:
  virtual ~IStoreReview() = default;
  using RequestDone = std::function<void(ReviewErrorCode, ReviewInfo)>;
  using LaunchDone = std::function<void(ReviewErrorCode)>;
  virtual void RequestReviewFlow(RequestDone done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) = 0;
};

class LocalStoreReview;

class StoreReview {
 public:
  static IStoreReview& Sdk();
  /// The stand-in when it is the installed implementation, else nullptr.
  static LocalStoreReview* Local();
  static void Install(std::unique_ptr<IStoreReview> sdk);
};

class LocalStoreReview final : public IStoreReview {
 public:
  float requestDelay = 0.5f;
  float launchDelay = 1.0f;
  ReviewErrorCode requestOutcome = ReviewErrorCode::NoError;
  ReviewErrorCode launchOutcome = ReviewErrorCode::NoError;

  /// Every call in order: "request" or "launch <id>".
  const std::vector<std::string>& Calls() const { return calls_; }

  void RequestReviewFlow(RequestDone done) override;
  void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) override;

 private:
  std::vector<std::string> calls_;
  int64_t nextId_ = 1;
};

}  // namespace platform
