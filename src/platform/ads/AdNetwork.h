#pragma once
// The second ad network's SDK as the game sees it: app-open, interstitial and rewarded
// advertisements, each loaded as its own ad object and shown at most once, and banner views that
// load from a request carrying extras (text pairs such as "collapsible" = "bottom").
//
// Contract (binding for every implementation):
// - Every event is delivered on the main thread, in a later frame than the call that caused it
//   (never inside the call), to every subscriber in subscription order. An event names the ad or
//   view it belongs to by its handle.
// - LoadFullScreen returns a new handle (never 0) at once; Loaded or LoadFailed for that handle
//   follows. After LoadFailed the handle is gone (CanShowAd is false, Show presents nothing).
// - CanShowAd(ad): the ad has loaded and has been neither shown, destroyed nor expired.
// - Show(ad) consumes the ad. An ad that can be shown gives Opened, Impression and Paid, then
//   Closed (a rewarded ad also RewardEarned, before or after Closed); one that cannot be shown
//   gives FailedToPresent alone. App-open and interstitial ads never earn a reward.
// - Destroy(handle) ends an ad or a banner view: no event of it follows, and a load in flight
//   for it never reports.
// - Banner views: CreateBannerView returns a view handle (hidden until shown); LoadBanner loads
//   an advertisement into it from the request (Loaded or LoadFailed; a banner whose request says
//   "collapsible" opens expanded: Opened, and Closed when it collapses); Impression and Paid
//   follow each load while the view is shown. ShowBannerView / HideBannerView set its visibility.
// - AdNetwork::Sdk() is the current engine's SDK: a LocalAdNetwork unless a test installed another.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class NetworkAdFormat { AppOpen, Interstitial, Rewarded, Banner };
enum class NetworkAdEventType {
  Loaded,
  LoadFailed,
  Opened,
  Closed,
  FailedToPresent,
  Impression,
  Paid,
  Clicked,
  RewardEarned
};

/// A load request: the network's extras, in the order they were added.
struct AdRequest {
  std::vector<std::pair<std::string, std::string>> extras;
  AdRequest& AddExtra(std::string key, std::string value);
  /// The value of `key`, "" when the request has none.
  std::string Extra(const std::string& key) const {
    for (const auto& [k, v] : extras)
      if (k == key) return v;
    return {};
  }
};

/// A banner's size: the full screen width with the network's adaptive height for that width, or
/// a fixed size in density-independent pixels.
struct BannerSize {
  bool fullWidthAdaptive = true;
  int width = 0;
  int height = 0;
  static BannerSize FullWidthAdaptivePortrait() { return {}; }
};
enum class BannerPosition { Top, Bottom };

struct NetworkAdEvent {
  NetworkAdEventType type = NetworkAdEventType::Loaded;
  NetworkAdFormat format = NetworkAdFormat::Interstitial;
  int handle = 0;
  std::string error;     // LoadFailed, FailedToPresent
  double value = 0.0;    // Paid: the revenue in `currency`
  std::string currency;  // Paid
};

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;
  using Listener = std::function<void(const NetworkAdEvent&)>;
  /// Adds a subscriber; returns its id (for Unsubscribe).
  virtual int Subscribe(Listener listener) = 0;
  virtual void Unsubscribe(int id) = 0;

  /// App-open, interstitial or rewarded.
  virtual int LoadFullScreen(NetworkAdFormat format, const std::string& adUnitId, const AdRequest& request) = 0;
  virtual bool CanShowAd(int ad) const = 0;
  virtual void Show(int ad) = 0;
  virtual void Destroy(int handle) = 0;

  virtual int CreateBannerView(const std::string& adUnitId, BannerSize size, BannerPosition position) = 0;
  virtual void LoadBanner(int view, const AdRequest& request) = 0;
  virtual void ShowBannerView(int view) = 0;
  virtual void HideBannerView(int view) = 0;
};

class LocalAdNetwork;

class AdNetwork {
 public:
  static IAdNetwork& Sdk();
  /// The in-process SDK when it is the one installed, else nullptr.
  static LocalAdNetwork* Local();
  static void Install(std::unique_ptr<IAdNetwork> sdk);
};

const char* ToString(NetworkAdEventType type);
const char* ToString(NetworkAdFormat format);

}  // namespace platform
