// The campaign-name handler template: picking the record for the campaign, the endpoint's limits
// and the once-per-install campaign event.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "platform/attribution/LocalAttribution.h"
#include "services/OtherClass.h"
#include "services/VelorimCampNameDemo.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using Demo = VelorimCampNameDemo;

namespace {

struct Template : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::LoopbackServer> endpoint;  // outlives the engine's connections
  velorim::test::Harness h;
  std::vector<VelorimConfigData> applied;
  std::vector<std::string> noticed;

  void SetUp() override {
    engine::PlayerPrefs::SetDataFolder(folder.path());
    h.SetDeviceUtc(2026, 3, 10, 12, 0, 0);
    UnbiasedTime::SetIsValidTime(true);
    Demo::ResetStatics();
  }
  // The handler's state is static and Wire gives it callbacks that capture this fixture, so it is
  // reset before the fixture is destroyed.
  void TearDown() override { Demo::ResetStatics(); }
  // Connects the handler with both waits already satisfied. The callbacks run in later frames, so
  // list is captured by value instead of by reference to the caller's string.
  void Wire(const std::string& list) {
    Demo::SetEveryThingNeeded([this](const std::string& n) { noticed.push_back(n); }, [] { return true; },
                              [] { return true; }, [list] { return list; },
                              [this](const VelorimConfigData& c) { applied.push_back(c); });
    h.RunFrames(5);  // fetched, then applied (each wait ends a frame later)
  }
  int CampEvents() {
    int n = 0;
    for (const auto& e : platform::Attribution::Local()->Events()) n += e.name == "get_camp_name";
    return n;
  }
};

// "b" stands in both fragments with different levels, so the applied interLevelIndex tells which
// one was chosen; "a" is only in the first.
constexpr const char* kList = R"({"fragmentList":[
  {"campNameList":["a","b"],"config":{"interLevelIndex":7}},
  {"campNameList":["b"],"config":{"interLevelIndex":9}}]})";

}  // namespace

TEST_F(Template, TheFirstFragmentThatNamesTheCampaignIsApplied) {
  Demo::SetCampName("b");
  Wire(kList);
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].interLevelIndex, 7);  // the first fragment holding "b", not the second
  EXPECT_EQ(applied[0].interCapping, 60);    // the record's defaults for the rest
}

TEST_F(Template, ACampaignInNoFragmentOrABadListAppliesNothing) {
  for (const char* list : {kList, "{\"fragmentList\":7}", ""}) {
    SCOPED_TRACE(list);
    // Clears the done flag left by the previous pass, which would otherwise satisfy the check
    // below without a fetch.
    Demo::ResetStatics();
    applied.clear();
    Demo::SetCampName("zzz");
    engine::LogCapture log;
    Wire(list);
    EXPECT_TRUE(applied.empty());
    // Fetching counts as done even when the list is unusable or names no match, so anything
    // waiting on the flag is not held up by bad data.
    EXPECT_TRUE(Demo::isFetchConfigDone);
    if (std::string(list) == "{\"fragmentList\":7}") {
      EXPECT_TRUE(log.Contains("KO fetch dc config VelorimConfigData r, vo van that"));
    }
  }
}

// Wire is not called here, so the handler has no waits or callbacks. Fetching and applying must
// then do nothing, even with a campaign name set.
TEST_F(Template, NothingIsAppliedUntilTheWaitsAreSet) {
  Demo::SetCampName("a");
  Demo::FetchRemoteConfig();
  Demo::TryApplyConfig();
  h.RunFrames(5);
  EXPECT_FALSE(Demo::isFetchConfigDone);
}

TEST_F(Template, ConversionDataReplacesTheNameAndTheCampaignEventGoesOutOnce) {
  // "from_server" is in no fragment, so nothing is applied until the conversion data brings a name
  // that is.
  Demo::SetCampName("from_server");
  Wire(kList);
  EXPECT_TRUE(applied.empty());
  Demo::OnConversionDataSuccess([] { return true; }, R"({"campaign":"a","af_status":"Non-organic"})");
  h.RunFrames(5);
  EXPECT_EQ(Demo::CampName(), "a");
  EXPECT_EQ(noticed, std::vector<std::string>{"a"});
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied[0].interLevelIndex, 7);
  // The second conversion changes the name to "b" but must not send the campaign event again, so
  // the count stays at 1.
  Demo::OnConversionDataSuccess([] { return true; }, R"({"campaign":"b"})");
  h.RunFrames(3);
  EXPECT_EQ(CampEvents(), 1);
  EXPECT_EQ(Demo::FireBaseCampName(), "b");
  Demo::SetCampName("");
  EXPECT_EQ(Demo::FireBaseCampName(), "no_camp");
}

TEST_F(Template, TheEndpointIsAskedOnlyWithoutANameWithinEightDays) {
  endpoint = std::make_unique<velorim::test::LoopbackServer>(true);
  auto& server = *endpoint;
  const std::string ca = folder.path() + "/ca.pem";
  // The server's certificate is written out as the CA file so that the client can verify the
  // connection to it.
  std::ofstream(ca) << server.certificatePem();
  server.Script("GET", "/api/appflyerdata/id9/campaign/velorim/android",
                velorim::test::LoopbackServer::Reply::Text(R"({"campaign_name":"srv"})"));
  // The request's timeout counts the virtual clock, which runs far ahead of the loopback server
  // when the machine is busy: a long one, so only the answer ends the wait.
  AttributionEndpoint::settings() = {server.Url(""), ca, 600.0};
  platform::LocalAttribution::Options a;
  a.givenId = "id9";
  platform::Attribution::Local()->SetOptions(a);
  const int64_t day = engine::TimeSpan::TicksPerDay;
  struct Case {
    const char* what;
    std::string stored;
    int64_t firstOpenDaysAgo;  // -1: never opened before
    bool asked;
  };
  // The limits from both sides: a first open 7 days ago still asks and 8 days ago does not. A
  // stored name stops the request even on a first open.
  const Case cases[] = {{"a stored name", "mine", -1, false},
                        {"8 days after the first open", "", 8, false},
                        {"7 days after", "", 7, true},
                        {"the first open", "", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The server keeps its requests over all cases, so each case compares with the count before
    // it.
    const size_t before = server.requests().size();
    Demo::SetCampName(c.stored);
    // A missing key means the game was never opened. Otherwise the key holds the first open as
    // decimal ticks, here the current UTC time less the given number of days.
    if (c.firstOpenDaysAgo < 0)
      engine::PlayerPrefs::DeleteKey(Demo::FIRST_OPEN_KEY);
    else
      engine::PlayerPrefs::SetString(Demo::FIRST_OPEN_KEY,
                                     std::to_string(engine::DateTime::UtcNow().Ticks() - c.firstOpenDaysAgo * day));
    Demo::RequestAfServerInfo();
    if (c.asked) h.RunUntil([&] { return Demo::CampName() == "srv"; }, 300.0);
    // Where no request is expected, these frames give a mistaken one the chance to start.
    h.RunFrames(3);
    EXPECT_EQ(server.requests().size(), before + (c.asked ? 1 : 0));
    EXPECT_EQ(Demo::CampName(), c.asked ? "srv" : c.stored);
  }
  // Two of the cases receive "srv" from the server, yet the event is recorded once.
  EXPECT_EQ(CampEvents(), 1);  // the endpoint's name, once
}

TEST_F(Template, TheDemonstrationRunsWithoutAnEndpoint) {
  OtherClass::Demo();
  h.RunFrames(3);
  EXPECT_TRUE(Demo::isFetchConfigDone);
  // The cheat takes effect at once; no frame needs to run before the name can be read.
  OtherClass::CheatCampName("camp_2");
  EXPECT_EQ(Demo::CampName(), "camp_2");
}
