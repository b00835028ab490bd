#pragma once
// AdmobMediationManager: back-fill interstitial and rewarded advertisements of the second ad
// network, meant to stand in when the mediation wrapper has none (static ins; kept across scene
// loads). They finish through the wrapper's pending callbacks (MaxManager's OnInter_Finish,
// OnRewardAds_Finish, OnRewardAds_Fail), so a request made through the wrapper ends the same way
// whichever network played it.
//
// Contract:
// - Nothing runs until OnStartHandle; the shipped game never calls it.
// - Each format keeps one advertisement loaded once OnStartHandle ran: a new one is requested
//   after the loaded one was shown (not while it is unshown, except a rewarded one that can no
//   longer be shown, which is destroyed). No interstitial loads with the no-ads flag; nothing
//   loads without network. A failed load retries after 4, 8, 16, 32, 64, 64, ... s of real time
//   on the hidden timer host; a load resets the counter.
// - Shows need the app-open manager's isBackFillInter switch and network (and, for the
//   interstitial, no no-ads flag); they answer whether an advertisement was shown.
// - The wrapper's callback runs on the frame after the advertisement closed or failed to
//   present, at most once: it is taken from the wrapper when the advertisement ends, so a later
//   request's callback is never run in its place. A rewarded advertisement runs exactly one of
//   OnRewardAds_Finish (the reward was earned before it closed) or OnRewardAds_Fail.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "platform/ads/AdNetwork.h"

class AdmobMediationManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<AdmobMediationManager> ins;

  /// The back-fill units (account settings).
  std::string interID = "net2-interstitial-0001";
  std::string rewardID = "net2-rewarded-0001";
  /// The loaded advertisements (handles of the network), 0 for none.
  int interstitialAd = 0;
  bool isAdShowed = false;
  int32_t interstitialRetryAttempt = 2;
  int rewardedAd = 0;
  int32_t rewardedRetryAttempt = 2;
  bool isRewardShowed = false;

  void Awake() override;
  void OnDestroy() override;

  void OnStartHandle();
  bool ShowInterstitialAd();
  bool ShowRewardedAd();
  void LoadInterstitialAd();
  void LoadRewardedAd();
  /// 2^min(6, attempt) seconds.
  static float RetryDelay(int attempt);

 private:
  void Subscribe();
  void OnNetworkEvent(const platform::NetworkAdEvent& e);
  void OnInterstitialEvent(const platform::NetworkAdEvent& e);
  void OnRewardedEvent(const platform::NetworkAdEvent& e);
  void OnLoadFailed(bool interstitial, const std::string& error);

  int subscription_ = 0;
  /// The advertisement on screen of each format (a handle), 0 for none; its events are followed
  /// even once a newer one is loading.
  int shownInter_ = 0;
  int shownReward_ = 0;
  bool rewardLoaded_ = false;
  engine::Coroutine interRetry_;
  engine::Coroutine rewardRetry_;
};
