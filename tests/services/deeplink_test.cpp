// Deep-link intake: the launch link, links while running, and the acquired-by-link flag.
#include "platform/deeplink/DeepLink.h"

#include <gtest/gtest.h>

#include "platform/analytics/LocalAnalytics.h"
#include "services/GameStart.h"
#include "services/ProcessDeepLinkManager.h"
#include "support/TempFolder.h"

using services_test::GameStart;
using services_test::StartOptions;

namespace {

std::vector<std::string> Clicks(GameStart& s) {
  std::vector<std::string> out;
  // The link is the event's second parameter. The order of the events is kept, which the two-link
  // test depends on.
  for (const auto& e : s.analytics().EventsNamed("deeplink_click")) out.push_back(*e.parameters[1].text());
  return out;
}

StartOptions Launch(const std::string& url, double analyticsDelay = 0.1) {
  StartOptions o;
  o.attribution = false;
  // Captures by value: the lambda is called after this function has returned, when its parameters
  // no longer exist.
  o.configure = [url, analyticsDelay] {
    platform::DeepLink::SetLaunchUrl(url);
    auto a = platform::Analytics::Local()->options();
    a.dependencyDelay = analyticsDelay;
    platform::Analytics::Local()->SetOptions(a);
  };
  return o;
}

ProcessDeepLinkManager* AddManager() {
  return engine::GameObject::Create("ProcessDeepLinkManager")->AddComponent<ProcessDeepLinkManager>();
}

}  // namespace

TEST(DeepLinks, ALaunchWithoutALinkReportsNothing) {
  velorim::test::TempFolder folder;
  GameStart s(folder.path(), Launch(""));
  auto* m = AddManager();
  s.h->RunFor(2.0);
  // "[none]" is the marker for no link, so the field is not empty when the launch had none.
  EXPECT_EQ(m->deeplinkURL, "[none]");
  EXPECT_FALSE(m->isOnFirstLoad);
  EXPECT_TRUE(Clicks(s).empty());
  EXPECT_FALSE(s.data().is_accquired_by_ace);
}

TEST(DeepLinks, ALinkBeforeAnalyticsIsReadyIsReportedOnceItIs) {
  velorim::test::TempFolder folder;
  const std::string link = "velorim://open?\xff\x01 odd";  // any bytes stay text
  GameStart s(folder.path(), Launch(link, 2.0));
  auto* m = AddManager();
  // The link is taken over as soon as the component is added, before the test runs any frame.
  EXPECT_EQ(m->deeplinkURL, link);
  // 1.5 s of the 2.0 s analytics delay: the link must be held back, not dropped. The next second
  // passes the end of the delay.
  s.h->RunFor(1.5);
  EXPECT_TRUE(Clicks(s).empty());
  s.h->RunFor(1.0);
  EXPECT_EQ(Clicks(s), std::vector<std::string>{link});
  EXPECT_TRUE(s.data().is_accquired_by_ace);
}

TEST(DeepLinks, TwoLinksAreBothReportedAndTheFlagIsSavedWithTheNextSave) {
  velorim::test::TempFolder folder;
  {
    GameStart s(folder.path(), Launch("velorim://first"));
    AddManager();
    // Arrives before the test has let any time pass. Both links must come out, in order, so the
    // second may not overwrite the first.
    platform::DeepLink::Activate("velorim://second");
    s.h->RunFor(1.0);
    EXPECT_EQ(Clicks(s), (std::vector<std::string>{"velorim://first", "velorim://second"}));
    EXPECT_TRUE(s.data().is_accquired_by_ace);
    // The flag is part of the game data: SaveData puts it into the preferences and
    // PlayerPrefs::Save writes them to the folder.
    s.dm->SaveData(false);
    engine::PlayerPrefs::Save();
  }
  // This start has no link of its own, so a set flag can only come from the saved data.
  GameStart later(folder.path(), Launch(""));
  EXPECT_TRUE(later.data().is_accquired_by_ace);
}

TEST(DeepLinks, ASecondManagerDestroysItselfAndTheFirstKeepsReceiving) {
  velorim::test::TempFolder folder;
  GameStart s(folder.path(), Launch(""));
  auto* first = AddManager();
  // Held through a Ref on the game object, which reads as false once the object is destroyed; a
  // raw pointer could not be tested after that.
  engine::Ref<engine::GameObject> second(AddManager()->gameObject());
  s.h->RunFrames(1);
  EXPECT_EQ(ProcessDeepLinkManager::Instance.get(), first);
  EXPECT_FALSE(second);
  platform::DeepLink::Activate("velorim://later");
  s.h->RunFor(1.0);
  EXPECT_EQ(first->deeplinkURL, "velorim://later");
  // Exactly one entry: the destroyed second manager must not report the link again.
  EXPECT_EQ(Clicks(s), std::vector<std::string>{"velorim://later"});
}
