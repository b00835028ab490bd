#pragma once
// AppOpenAdsManager: the second ad network's app-open advertisement (shown when the application
// opens) and its collapsible bottom banner (static Instance; a second instance destroys its
// object; kept across scene loads). The boot routine waits until it exists. Its scene switch
// isBackFillInter allows the back-fill advertisements of AdmobMediationManager.
//
// Contract:
// - Nothing runs until an entry point is called; the shipped game calls none of them.
// - ShowAOA (only while AdsManager::IsAOA is set and neither the no-ads flag nor marketing mode
//   is): loads, waits until the advertisement has loaded or AOAWaitTime s of game time have
//   passed, then shows it unless DropShowAOA came first. A new ShowAOA replaces a pending one.
// - The show happens only on an Android device, with an advertisement loaded, at least 15 s
//   since the last rewarded and the last interstitial advertisement, no app-open advertisement
//   showing and no mediation advertisement on screen; otherwise it logs "AOA_Loi thoi gian capping".
// - A failed load retries after 2, 4, 8, 16, 16, ... s of game time (it waits while time is
//   paused); a load resets the counter.
// - Every outcome of a show (opened, closed, failed to present) releases the facade's input
//   blocker; isShowingAd clears 3 s of game time after the advertisement closed.
// - The collapsible banner: one view at the bottom, full width; a collapsible request carries
//   "collapsible" = "bottom" and a fresh "collapsible_request_id"; once loaded it is shown and
//   the mediation banner hidden, a failed load asks for the mediation banner again.
#include <cstdint>
#include <string>

#include "engine/core/Core.h"
#include "engine/text/DateTime.h"
#include "platform/ads/AdNetwork.h"

class AppOpenAdsManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<AppOpenAdsManager> Instance;
  /// The app-open unit of the second network (an account setting).
  static constexpr const char* AD_UNIT_ID = "net2-app-open-0001";
  /// The gap, in seconds, after a rewarded or interstitial advertisement before an app-open one.
  static constexpr float kCappingSeconds = 15.0f;

  /// The loaded app-open advertisement (a handle of the network), 0 for none.
  int ad = 0;
  bool isShowingAd = false;
  engine::DateTime switchAppsTime;
  bool dropAOA = false;
  bool isBackFillInter = false;
  bool isLoading = false;
  int32_t timeLoad = 0;
  /// The collapsible banner unit (an account setting).
  std::string adUnitId = "net2-collapsible-banner-0001";
  /// The collapsible banner view (a handle of the network), 0 for none.
  int bannerView = 0;
  bool isBannerCollapsible = false;
  bool isDoneCollaps = false;
  bool isLoadFail = false;
  int32_t loadFailNum = 0;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool) override {}

  void Setup() {}
  void ShowNormAdsIfNotCollaps() {}

  void ShowAOA();
  void DropShowAOA();
  void LoadAd();
  void ShowAdIfAvailable();
  bool IsAdAvailable() const { return ad != 0; }

  void CreateBannerView(bool collapsible);
  void DestroyBannerView();
  void LoadCBAd(bool collapsible);
  void ShowBanner(bool on);
  void ListenToAdEventsCollapsible();

 private:
  static engine::Routine WaitAndShowRoutine(engine::Ref<AppOpenAdsManager> self);
  void Subscribe();
  void OnNetworkEvent(const platform::NetworkAdEvent& e);
  void OnAppOpenEvent(const platform::NetworkAdEvent& e);
  void OnBannerEvent(const platform::NetworkAdEvent& e);

  int subscription_ = 0;
  /// The advertisement being loaded and the one on screen (handles), 0 for none.
  int loadingAd_ = 0;
  int shownAd_ = 0;
  bool listeningToBanner_ = false;
  bool waitEnded_ = false;
  engine::Coroutine waitAndShow_;
  engine::Coroutine waitTimer_;
};
