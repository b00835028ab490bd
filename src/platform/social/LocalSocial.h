#pragma once
// LocalSocial: the in-process social-network SDK. Init completes after Options::initDelay seconds
// of unscaled engine time (never before the next frame; a negative delay never completes), as a
// success or, with Options::initFails, a failure (the completion runs, IsInitialized stays false).
// It records the Init calls, the activations, every app event and every purchase, in order.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/social/Social.h"

namespace platform {

struct SocialAppEvent {
  std::string name;
  std::optional<float> valueToSum;
  SocialParameters parameters;
};

struct SocialPurchase {
  double amount = 0.0;
  std::string currency;
  SocialParameters parameters;
};

class LocalSocial final : public ISocial {
 public:
  struct Options {
    double initDelay = 0.2;
    bool initFails = false;
  };

  LocalSocial();
  ~LocalSocial() override;
  void SetOptions(const Options& o) { options_ = o; }

  int initCalls() const { return initCalls_; }
  int activations() const { return activations_; }
  const std::vector<SocialAppEvent>& AppEvents() const { return events_; }
  const std::vector<SocialPurchase>& Purchases() const { return purchases_; }

  bool IsInitialized() const override { return initialised_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
  void ActivateApp() override { ++activations_; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, SocialParameters parameters) override {
    events_.push_back({name, valueToSum, std::move(parameters)});
  }
  void LogPurchase(double amount, const std::string& currency, SocialParameters parameters) override {
    purchases_.push_back({amount, currency, std::move(parameters)});
  }

 private:
  void Poll();
  Options options_;
  bool initialised_ = false;
  int initCalls_ = 0;
  int activations_ = 0;
  std::vector<SocialAppEvent> events_;
  std::vector<SocialPurchase> purchases_;
  std::vector<std::function<void()>> pending_;
  double due_ = 0.0;
  int frame_ = 0;
  engine::Engine* engine_ = nullptr;
  engine::Engine::HookId hook_ = 0;
};

}  // namespace platform
