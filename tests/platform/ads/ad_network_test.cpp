// The second ad network's stand-in: event order and timing of each show outcome, consumption and
// expiry of full-screen ads, silence after Destroy, and the banner view's once-per-load payment
// and collapse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"
#include "platform/ads/LocalAdNetwork.h"
#include "support/Harness.h"

using platform::AdRequest;
using platform::LocalAdNetwork;
using platform::NetworkAdEvent;
using platform::NetworkAdEventType;
using platform::NetworkAdFormat;
using platform::NetworkShowOutcome;

namespace {

// Subscribing in SetUp, before a test loads anything, makes seen a full log in arrival order. The
// handle in front of each event tells which ad spoke. Members are destroyed in reverse order, so
// net goes before h.
struct AdNetworkStandIn : ::testing::Test {
  velorim::test::Harness h;
  LocalAdNetwork net;
  std::vector<std::string> seen;  // "<handle> <event>"
  void SetUp() override {
    net.Subscribe([this](const NetworkAdEvent& e) {
      seen.push_back(std::to_string(e.handle) + " " + platform::ToString(e.type));
    });
  }
  // Reading empties the log, so each check covers just the events since the last one, and an empty
  // result means silence in that span.
  std::string Seen() {
    std::string out;
    for (const auto& s : seen) out += (out.empty() ? "" : ", ") + s;
    seen.clear();
    return out;
  }
};

TEST_F(AdNetworkStandIn, EachShowOutcomeGivesItsEventsLaterAndConsumesTheAd) {
  struct Case {
    NetworkAdFormat format;
    NetworkShowOutcome outcome;
    const char* events;  // after "Opened, Impression, Paid" unless it failed
  };
  // A reward outcome on a format that grants none comes down to a plain close: the interstitial
  // scripted with RewardThenClose expects only Closed. Rewarded ads are tried in both orders, as
  // the reward can also arrive after the close.
  const Case cases[] = {
      {NetworkAdFormat::Rewarded, NetworkShowOutcome::RewardThenClose, "RewardEarned, Closed"},
      {NetworkAdFormat::Rewarded, NetworkShowOutcome::CloseThenReward, "Closed, RewardEarned"},
      {NetworkAdFormat::Rewarded, NetworkShowOutcome::Close, "Closed"},
      {NetworkAdFormat::Interstitial, NetworkShowOutcome::RewardThenClose, "Closed"},
      {NetworkAdFormat::AppOpen, NetworkShowOutcome::Close, "Closed"},
      {NetworkAdFormat::AppOpen, NetworkShowOutcome::PresentFailed, "FailedToPresent"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(platform::ToString(c.format)) + " " + c.events);
    net.script().appOpen.shows = net.script().interstitial.shows = net.script().rewarded.shows = {c.outcome};
    const int ad = net.LoadFullScreen(c.format, "unit", AdRequest{});
    ASSERT_NE(ad, 0);
    EXPECT_EQ(Seen(), "") << "nothing inside the call";
    h.RunFor(0.6);
    EXPECT_EQ(Seen(), std::to_string(ad) + " Loaded");
    ASSERT_TRUE(net.CanShowAd(ad));
    net.Show(ad);
    EXPECT_FALSE(net.CanShowAd(ad)) << "a show consumes the ad";
    h.RunFrames(1);
    const std::string a = std::to_string(ad) + " ";
    // A failed presentation never reaches the screen, so the payment, on-screen and closing checks
    // below do not apply. The ad is spent all the same.
    if (c.outcome == NetworkShowOutcome::PresentFailed) {
      EXPECT_EQ(Seen(), a + "FailedToPresent");
      continue;
    }
    EXPECT_EQ(Seen(), a + "Opened, " + a + "Impression, " + a + "Paid");
    EXPECT_TRUE(net.OnScreen().fullScreen);
    h.RunFor(2.1);
    std::string expected;
    // Puts the handle before each name: with ad 1, "RewardEarned, Closed" is cut at index 12, the
    // rest starts at 14, and the result is "1 RewardEarned, 1 Closed". At the last name find gives
    // npos, which substr takes as the whole remainder.
    for (std::string_view rest = c.events; !rest.empty();) {
      const size_t comma = rest.find(", ");
      expected += (expected.empty() ? "" : ", ") + a + std::string(rest.substr(0, comma));
      rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    }
    EXPECT_EQ(Seen(), expected);
    EXPECT_FALSE(net.OnScreen().fullScreen);
    net.Show(ad);  // consumed: it cannot be shown again
    h.RunFrames(1);
    EXPECT_EQ(Seen(), a + "FailedToPresent");
  }
}

TEST_F(AdNetworkStandIn, AdsExpireFailOfflineAndFallSilentOnceDestroyed) {
  net.script().interstitial.expireAfter = 3.0;
  const int ad = net.LoadFullScreen(NetworkAdFormat::Interstitial, "unit", AdRequest{});
  h.RunFor(1.0);
  EXPECT_TRUE(net.CanShowAd(ad));
  // The ad loaded somewhere within the first second, so by second 4 it is at least 3 seconds old
  // whatever the load delay was.
  h.RunFor(3.0);
  EXPECT_FALSE(net.CanShowAd(ad)) << "expired";

  const int destroyed = net.LoadFullScreen(NetworkAdFormat::Interstitial, "unit", AdRequest{});
  net.Destroy(destroyed);
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  const int offline = net.LoadFullScreen(NetworkAdFormat::Interstitial, "unit", AdRequest{});
  // Back online before any time runs, yet the load still fails: reachability counts at the
  // request, not when the answer is delivered.
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Drops the first ad's Loaded. The destroyed ad must add nothing afterwards, though its load had
  // been requested.
  seen.clear();
  h.RunFor(1.0);
  EXPECT_EQ(Seen(), std::to_string(offline) + " LoadFailed");
  EXPECT_FALSE(net.CanShowAd(offline));
}

TEST_F(AdNetworkStandIn, ABannerViewPaysOncePerLoadWhileShownAndACollapsibleOneCollapses) {
  net.script().banner.collapseAfter = 2.0;
  const int view = net.CreateBannerView("banner", platform::BannerSize::FullWidthAdaptivePortrait(),
                                        platform::BannerPosition::Bottom);
  net.LoadBanner(view, AdRequest{});
  h.RunFor(1.0);
  const std::string v = std::to_string(view) + " ";
  EXPECT_EQ(Seen(), v + "Loaded") << "hidden: nothing paid";
  EXPECT_FALSE(net.OnScreen().banner);
  // Showing, hiding and showing again within one load must still give a single Impression and
  // Paid.
  net.ShowBannerView(view);
  net.HideBannerView(view);
  net.ShowBannerView(view);
  h.RunFrames(2);
  EXPECT_EQ(Seen(), v + "Impression, " + v + "Paid");
  EXPECT_TRUE(net.OnScreen().banner);

  // The view is already showing, so this load is paid without another show call. Opened reports
  // the expansion, and Closed follows once collapseAfter has run out.
  net.LoadBanner(view, AdRequest{}.AddExtra("collapsible", "bottom"));
  h.RunFor(1.0);
  EXPECT_EQ(Seen(), v + "Loaded, " + v + "Impression, " + v + "Paid, " + v + "Opened");
  EXPECT_TRUE(net.OnScreen().bannerExpanded);
  h.RunFor(2.1);
  EXPECT_EQ(Seen(), v + "Closed");
  EXPECT_FALSE(net.OnScreen().bannerExpanded);

  net.LoadBanner(view, AdRequest{});
  net.Destroy(view);
  h.RunFor(1.0);
  EXPECT_EQ(Seen(), "");
  EXPECT_FALSE(net.OnScreen().banner);
}

}  // namespace
