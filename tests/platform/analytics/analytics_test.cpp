#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/analytics/LocalAnalytics.h"
#include "support/Harness.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// Each test works in a folder named after itself, so tests do not read each other's events or
// cached values. SetUp also deletes the folder first, because a run that was cut short never
// reached TearDown.
class AnalyticsTest : public ::testing::Test {
 protected:
  velorim::test::Harness h;
  fs::path dir;
  LocalAnalytics* sdk = nullptr;

  void SetUp() override {
    dir = fs::path(::testing::TempDir()) /
          ("velorim_analytics_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    sdk = Analytics::Local();
    ASSERT_NE(sdk, nullptr);
    sdk->SetDataFolder(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

// The repeated remaining_ticket is deliberate: parameters form a list, not a map, so both copies
// must survive in their places. The "3" sent as text must stay text, although it looks like a
// number.
TEST_F(AnalyticsTest, EventsKeepParameterOrderAndKindsInMemoryAndInTheFile) {
  Analytics::Sdk().LogEvent("g_game_start", {{"level", "3"},
                                             {"remaining_ticket", int64_t{250}},
                                             {"camp_state", 2},
                                             {"remaining_ticket", int64_t{250}},
                                             {"count", 1.5}});
  Analytics::Sdk().LogEvent("ads_inter_load");
  Analytics::Sdk().SetUserProperty("day_played", "2");

  auto events = sdk->Events();
  ASSERT_EQ(events.size(), 2u);
  const auto& p = events[0].parameters;
  ASSERT_EQ(p.size(), 5u);
  const std::pair<const char*, ParameterKind> expected[] = {{"level", ParameterKind::Text},
                                                            {"remaining_ticket", ParameterKind::Int},
                                                            {"camp_state", ParameterKind::Int},
                                                            {"remaining_ticket", ParameterKind::Int},
                                                            {"count", ParameterKind::Real}};
  for (size_t i = 0; i < p.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(p[i].name, expected[i].first);
    EXPECT_EQ(p[i].kind(), expected[i].second);
  }
  EXPECT_EQ(*p[0].text(), "3");
  EXPECT_EQ(*p[2].integer(), 2);
  EXPECT_DOUBLE_EQ(*p[4].real(), 1.5);
  EXPECT_TRUE(events[1].parameters.empty());
  EXPECT_EQ(sdk->UserProperty("day_played"), "2");

  std::ifstream in(sdk->eventsFile());
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  // Two events and one user property share the file, one JSON object per line in call order, so
  // the property is at index 2.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "g_game_start");
  EXPECT_EQ(lines[0]["params"][1], (nlohmann::json{{"name", "remaining_ticket"}, {"kind", "int"}, {"value", 250}}));
  EXPECT_EQ(lines[0]["params"][4]["kind"], "real");
  EXPECT_EQ(lines[2]["type"], "user_property");
}

// The delay of 0.5 is bracketed: nothing at 0.45 seconds, done by 0.55. A callback made inside the
// call, or straight after it, would fail the early checks.
TEST_F(AnalyticsTest, DependencyCheckCompletesLaterOnAnotherThread) {
  sdk->SetOptions({.dependencyStatus = DependencyStatus::UnavailableMissing, .dependencyDelay = 0.5});
  std::atomic<bool> done{false};
  std::atomic<DependencyStatus> status{DependencyStatus::Available};
  std::thread::id thread;
  Analytics::Sdk().CheckAndFixDependenciesAsync([&](DependencyStatus s) {
    // The thread id is a plain variable, so it is written before the atomic done; whoever sees
    // done as true also sees the id.
    thread = std::this_thread::get_id();
    status = s;
    done = true;
  });
  EXPECT_FALSE(done);
  h.RunFor(0.45);
  EXPECT_FALSE(done);
  h.RunFor(0.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(AnalyticsTest, RemoteValuesAnswerDefaultsBeforeActivationAndFetchedValuesAfter) {
  auto& rc = Analytics::Sdk().RemoteConfig();
  rc.SetDefaultsAsync({{"REWARD_ADS_NUM", "3"}});
  // The first value is 2^32 + 5, too large for 32 bits. LongValue must read all of it, and the
  // narrowing cast further down then keeps the low half, which is 5.
  sdk->SetServerValues({{"REWARD_ADS_NUM", "4294967301"}, {"SHOW_ADS_RW_BUTTON", "true"}});
  EXPECT_EQ(rc.GetValue("REWARD_ADS_NUM").Source, ValueSource::DefaultValue);
  EXPECT_EQ(rc.GetValue("REWARD_ADS_NUM").LongValue(), 3);
  // A key with neither a default nor an active value answers with empty text and StaticValue, so
  // Source tells "never set" apart from a default.
  EXPECT_EQ(rc.GetValue("ADS_CONFIG").StringValue, "");
  EXPECT_EQ(rc.GetValue("ADS_CONFIG").Source, ValueSource::StaticValue);

  // Starts at -1, which no completed fetch is expected to store, so the wait can tell "not
  // finished" from any status.
  std::atomic<int> fetched{-1};
  std::atomic<bool> activated{false};
  rc.FetchAsync(0, [&](TaskStatus s) {
    fetched = static_cast<int>(s);
    rc.ActivateAsync([&](bool) { activated = true; });  // from the worker thread, as the game does
  });
  EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Pending);
  ASSERT_TRUE(h.RunUntil([&] { return fetched >= 0; }, 2));
  EXPECT_EQ(fetched, static_cast<int>(TaskStatus::RanToCompletion));
  // The fetch callback has already asked for activation, but that completes later as well. This
  // gap is where the old default must still be answered.
  EXPECT_FALSE(activated);
  EXPECT_EQ(rc.GetValue("REWARD_ADS_NUM").StringValue, "3");  // fetched but not yet active
  ASSERT_TRUE(h.RunUntil([&] { return activated.load(); }, 2));
  EXPECT_EQ(rc.GetValue("REWARD_ADS_NUM").Source, ValueSource::RemoteValue);
  EXPECT_EQ(static_cast<int32_t>(rc.GetValue("REWARD_ADS_NUM").LongValue()), 5);
  EXPECT_TRUE(rc.GetValue("SHOW_ADS_RW_BUTTON").BooleanValue());
  EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Success);
}

// The first run fetches and never activates, so the values can reach the second run only through
// the data folder.
TEST_F(AnalyticsTest, FailedFetchActivatesValuesCachedByAnEarlierRun) {
  sdk->SetServerValues({{"ADS_CONFIG", "{\"a\":1}"}});
  bool ok = false;
  Analytics::Sdk().RemoteConfig().FetchAsync(0, [&](TaskStatus s) { ok = s == TaskStatus::RanToCompletion; });
  ASSERT_TRUE(h.RunUntil([&] { return ok; }, 2));

  // A later start, offline: the fetch fails, activation makes the cached values current.
  velorim::test::Harness later;
  // The pointer is asked for again after the second harness is made, instead of reusing sdk, and
  // is given the same folder so that it finds the cache.
  LocalAnalytics* next = Analytics::Local();
  next->SetDataFolder(dir);
  next->SetOptions({.fetchOutcome = TaskStatus::Faulted});
  auto& rc = Analytics::Sdk().RemoteConfig();
  // Cached values do not count until activation, even when they are already on disk.
  EXPECT_EQ(rc.GetValue("ADS_CONFIG").StringValue, "");
  std::atomic<bool> failed{false}, active{false};
  rc.FetchAsync(0, [&](TaskStatus s) {
    // Set before activation is requested, so once active is seen the fetch result is settled too.
    failed = s == TaskStatus::Faulted;
    rc.ActivateAsync([&](bool) { active = true; });
  });
  ASSERT_TRUE(later.RunUntil([&] { return active.load(); }, 2));
  EXPECT_TRUE(failed);
  EXPECT_EQ(rc.Info().lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(rc.GetValue("ADS_CONFIG").StringValue, "{\"a\":1}");
}

TEST_F(AnalyticsTest, ServerFileValuesAndMalformedFiles) {
  fs::create_directories(dir);
  // Remote values are kept as text whatever their JSON kind: true reads as a boolean, 7 as a
  // number, and the object comes back as compact JSON without the spaces written here.
  std::ofstream(dir / "server.json") << R"({"CHEAT_ENABLED": true, "REWARD_ADS_NUM": 7, "MAP_CONFIG": {"x": [1]}})";
  std::ofstream(dir / "broken.json") << R"({"CHEAT_ENABLED": )";
  ASSERT_TRUE(sdk->LoadServerValuesFromFile(dir / "server.json"));
  engine::LogCapture log;
  EXPECT_FALSE(sdk->LoadServerValuesFromFile(dir / "broken.json"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken.json"));
  ASSERT_TRUE(sdk->LoadServerValuesFromFile(dir / "server.json"));

  auto& rc = Analytics::Sdk().RemoteConfig();
  std::atomic<bool> active{false};
  rc.FetchAsync(0, [&](TaskStatus) { rc.ActivateAsync([&](bool) { active = true; }); });
  ASSERT_TRUE(h.RunUntil([&] { return active.load(); }, 2));
  EXPECT_TRUE(rc.GetValue("CHEAT_ENABLED").BooleanValue());
  EXPECT_EQ(rc.GetValue("REWARD_ADS_NUM").LongValue(), 7);
  EXPECT_EQ(rc.GetValue("MAP_CONFIG").StringValue, R"({"x":[1]})");
}

TEST(ConfigValueTest, ReadsKindsAndRefusesOtherForms) {
  struct Case {
    const char* text;
    std::optional<bool> b;
    std::optional<int64_t> l;
  };
  // An empty optional means the text is refused for that kind. Only "1", "0" and the empty text
  // read as both: "1" is true and 1, the other two are false and 0. Spaces around 12 are accepted,
  // while 1.5 is refused and not rounded.
  const Case cases[] = {{"true", true, std::nullopt},
                        {"0", false, 0},
                        {"", false, 0},
                        {" 12 ", std::nullopt, 12},
                        {"1", true, 1},
                        {"maybe", std::nullopt, std::nullopt},
                        {"-3", std::nullopt, -3},
                        {"1.5", std::nullopt, std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ConfigValue v{c.text, ValueSource::RemoteValue};
    EXPECT_EQ(v.TryBooleanValue(), c.b);
    EXPECT_EQ(v.TryLongValue(), c.l);
  }
}

}  // namespace
