// Session check-ins over the first three starts.
#include <gtest/gtest.h>

#include "platform/analytics/LocalAnalytics.h"
#include "services/GameStart.h"
#include "support/TempFolder.h"

using services_test::GameStart;
using services_test::StartOptions;

namespace {

/// "label m" of each check-in.
std::vector<std::string> Checkins(GameStart& s) {
  // Relies on the order of the event's parameters: index 0 must be text (the session label) and
  // index 1 an integer (the minutes).
  std::vector<std::string> out;
  for (const auto& e : s.analytics().EventsNamed("checkin"))
    out.push_back(*e.parameters[0].text() + " " + std::to_string(*e.parameters[1].integer()));
  return out;
}

StartOptions Coarse(int minutesLater) {
  StartOptions o;
  o.step = 0.5;
  o.checkins = true;
  o.attribution = false;
  o.minutesLater = minutesLater;
  return o;
}

}  // namespace

TEST(Checkins, TheFirstTwoStartsReportTheirMinutesAndTheThirdNothing) {
  // All three starts share this folder, which is how a later start knows how many came before it.
  // The inner scopes end one start before the next is built on the same data.
  velorim::test::TempFolder folder;
  {
    GameStart first(folder.path(), Coarse(0));
    first.h->RunFor(65 * 60);
    EXPECT_EQ(Checkins(first),
              (std::vector<std::string>{"session 1 1", "session 1 3", "session 1 5", "session 1 7", "session 1 10",
                                        "session 1 20", "session 1 30", "session 1 60"}));
  }
  {
    GameStart second(folder.path(), Coarse(120));
    // Four minutes cover the marks at 1 and 3 and stop short of 5.
    second.h->RunFor(4 * 60);
    EXPECT_EQ(Checkins(second), (std::vector<std::string>{"session 2 1", "session 2 3"}));
  }
  GameStart third(folder.path(), Coarse(240));
  third.h->RunFor(5 * 60);
  EXPECT_TRUE(Checkins(third).empty());
}

TEST(Checkins, ALateStartUpSendsTheOverdueCheckinAtOnceWithTheCurrentValues) {
  velorim::test::TempFolder folder;
  StartOptions o = Coarse(0);
  o.configure = [] {
    // Reads the current options first so that only the delay changes.
    auto a = platform::Analytics::Local()->options();
    a.dependencyDelay = 120.0;
    platform::Analytics::Local()->SetOptions(a);
  };
  GameStart s(folder.path(), o);
  // Set long before the event goes out at about 120 s, so the expected "inter_count=2" and
  // "is_server_callback=True" come from these two lines.
  CheckinCounter::InterCount = 2;
  CheckinCounter::IsServerCallback = true;
  s.h->RunFor(119);
  // The one-minute mark passed 59 s ago, but analytics is not ready until 120 s.
  EXPECT_TRUE(Checkins(s).empty());
  s.h->RunFor(2);
  // Now at 121 s. The three-minute mark (180 s) is still ahead, so one event is due. ASSERT,
  // because the next line indexes the first entry.
  ASSERT_EQ(Checkins(s), std::vector<std::string>{"session 1 1"});
  const auto e = s.analytics().EventsNamed("checkin")[0];
  EXPECT_NEAR(e.time, 120.0, 1.5);
  // The banner shown at start-up has paid one impression (the wrapper counts it).
  std::vector<std::string> texts;
  for (const auto& p : e.parameters)
    texts.push_back(p.name + "=" + (p.text() ? *p.text() : std::to_string(*p.integer())));
  EXPECT_EQ(texts, (std::vector<std::string>{"session=session 1", "minutes=1", "inter_count=2", "banner_count=1",
                                             "ads_reward_ingame=0", "camp_name=", "is_af_callback=False",
                                             "is_server_callback=True", "is_client_set=False", "is_remote_set=False"}));
}
