#pragma once
// LocalAdNetwork: the in-process second ad network. It plays the network's behaviour in time from
// a script, on the engine's unscaled clock, and records what it was asked.
//
// Contract (on top of IAdNetwork):
// - Scripted delays are seconds of unscaled engine time; an event is delivered in the Poll phase
//   of the first frame at or after its due time, and never in the frame that scheduled it.
// - Loads: each format has a list of outcomes (true = the load succeeds), used in order; past its
//   end the last entry repeats (an empty list: success). A load completes loadDelay s after the
//   call. Without network (engine::Network) a load fails ("No network").
// - A loaded full-screen ad expires expireAfter s after it loaded (negative: never).
// - Shows: each full-screen format has a list of outcomes, used in the same way:
//     Close            Opened + Impression + Paid, after `duration` Closed (the default of the
//                      app-open and interstitial formats; their only outcome besides PresentFailed)
//     RewardThenClose  Opened + Impression + Paid, after `duration` RewardEarned, a frame later
//                      Closed (the default of the rewarded format)
//     CloseThenReward  Opened + Impression + Paid, after `duration` Closed, a frame later
//                      RewardEarned
//     PresentFailed    FailedToPresent
//   A show while another full-screen ad is on screen fails to present.
// - Banner views: a view shown with a loaded advertisement pays once per load (Impression +
//   Paid in the next frame); a collapsible one (its request's "collapsible" extra not empty)
//   then opens expanded (Opened) and collapses collapseAfter s later (Closed; negative: never).
// - OnScreen() reports what covers the game.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/DelayedCalls.h"

namespace platform {

enum class NetworkShowOutcome { Close, RewardThenClose, CloseThenReward, PresentFailed };

class LocalAdNetwork final : public IAdNetwork {
 public:
  struct FormatScript {
    double loadDelay = 0.5;
    std::vector<bool> loads;
    std::vector<NetworkShowOutcome> shows;
    double duration = 2.0;
    double expireAfter = -1.0;
    double revenue = 0.005;
    std::string currency = "USD";
  };
  struct BannerScript {
    double loadDelay = 0.5;
    std::vector<bool> loads;
    double revenue = 0.0005;
    std::string currency = "USD";
    double collapseAfter = 5.0;
  };
  struct Script {
    FormatScript appOpen;
    FormatScript interstitial;
    FormatScript rewarded;
    BannerScript banner;
  };

  struct Call {
    std::string what;    // "LoadFullScreen", "Show", "Destroy", "CreateBannerView", "LoadBanner", ...
    std::string detail;  // format and unit, or the handle
    AdRequest request;   // the loads' requests
    double time = 0.0;
  };
  struct OnScreenState {
    bool fullScreen = false;
    NetworkAdFormat format = NetworkAdFormat::Interstitial;
    bool banner = false;
    bool bannerExpanded = false;
  };

  LocalAdNetwork();
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  void SetScript(Script script) { script_ = std::move(script); }
  Script& script() { return script_; }
  const std::vector<Call>& Calls() const { return calls_; }
  /// The calls named `what`, in order.
  std::vector<Call> CallsNamed(const std::string& what) const;
  OnScreenState OnScreen() const;

  // IAdNetwork
  int Subscribe(Listener listener) override;
  void Unsubscribe(int id) override;
  int LoadFullScreen(NetworkAdFormat format, const std::string& adUnitId, const AdRequest& request) override;
  bool CanShowAd(int ad) const override;
  void Show(int ad) override;
  void Destroy(int handle) override;
  int CreateBannerView(const std::string& adUnitId, BannerSize size, BannerPosition position) override;
  void LoadBanner(int view, const AdRequest& request) override;
  void ShowBannerView(int view) override;
  void HideBannerView(int view) override;

 private:
  struct Entry {
    NetworkAdFormat format = NetworkAdFormat::Interstitial;
    std::string unit;
    bool gone = false;  // destroyed, failed to load, or (full screen) shown
    bool loaded = false;
    double loadedAt = 0.0;
    // Banner views.
    bool visible = false;
    bool collapsible = false;
    bool paidThisLoad = false;
    int loadSerial = 0;
  };

  FormatScript& ScriptOf(NetworkAdFormat f);
  const FormatScript& ScriptOf(NetworkAdFormat f) const;
  Entry* Find(int handle);
  const Entry* Find(int handle) const;
  void After(double delay, std::function<void()> fn);
  /// Delivers the event unless its ad or view has been destroyed.
  void Emit(NetworkAdEvent e);
  void PayBannerIfShown(int view);
  void Poll();
  void Record(std::string what, std::string detail, AdRequest request = {});

  Script script_;
  engine::Engine* engine_;
  engine::Engine::HookId hook_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
  DelayedCalls jobs_;
  std::vector<std::pair<int, Entry>> entries_;
  int nextHandle_ = 1;
  size_t loadIndex_[4] = {0, 0, 0, 0};
  size_t showIndex_[4] = {0, 0, 0, 0};
  std::vector<Call> calls_;
  int fullScreenAd_ = 0;  // the full-screen ad between Opened and Closed
  NetworkAdFormat fullScreenFormat_ = NetworkAdFormat::Interstitial;
  int expandedView_ = 0;
};

}  // namespace platform
