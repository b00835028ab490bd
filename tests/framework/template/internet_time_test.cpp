// The template internet clocks against the loopback HTTPS server: device mode, the Date header
// whatever the status, the world-time fallback, malformed replies, drops and time-outs, the
// update loop on the worker pool and its stop.
#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "framework/template/NetworkManager.h"
#include "framework/template/TimeManager.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

using namespace engine;
using BaseSystem::TimeManager;
using Plugins::Marrowick::Scripts::Network::NetworkManager;
using velorim::test::LoopbackServer;
using Reply = LoopbackServer::Reply;

namespace {

// The weekday must agree with the date, because ParseDateHeader rejects a mismatch. At the
// fixture's offset of +01:00 this instant reads 11:00 local time.
constexpr const char* kDate = "Tue, 29 Dec 2026 10:00:00 GMT";

struct InternetTime : ::testing::Test {
  LoopbackServer server{true};
  // Held by pointer so that the engine can be torn down and rebuilt inside one test, while the
  // server, a plain member, keeps running.
  std::unique_ptr<velorim::test::Harness> h;

  void SetUp() override {
    TimeManager::Reset();
    h = std::make_unique<velorim::test::Harness>();
    // The device runs one hour behind kDate: 09:00 UTC is 10:00 local, while the header gives
    // 11:00 local. A result of 11:00 therefore cannot have come from the device clock.
    h->SetDeviceUtc(2026, 12, 29, 9, 0, 0);
    h->SetUtcOffsetMinutes(60);
    auto& s = TimeManager::settings();
    s.webServerUrl = server.Url("/");
    // Just the base address; the fallback's replies are scripted at /api/ip.
    s.worldTimeUrl = server.Url("");
    s.caCertificatePem = server.certificatePem();
    auto& n = NetworkManager::settings();
    n.webServerUrl = server.Url("/");
    n.timeApiUrl = server.Url("/api/timezone/Etc/UTC");
    n.caCertificatePem = server.certificatePem();
  }
  void TearDown() override {
    h.reset();  // the worker pool stops with the engine
    // The clock state is static and outlives the harness. Clearing it after the workers have
    // stopped leaves no loop that could write to it again.
    TimeManager::Reset();
  }
  // Expected values are local times, so a UTC instant has to be shifted by the fixture's 60
  // minutes before it is passed here.
  static DateTime Local(int y, int mo, int d, int hh, int mm = 0) {
    return DateTime(y, mo, d, hh, mm, 0, DateTimeKind::Local);
  }
};

TEST_F(InternetTime, DeviceModeSendsNothingAndServesTheDeviceClock) {
  LogCapture log;
  TimeManager::_InitializeAsync(true);
  h->RunFor(1.5);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_FALSE(TimeManager::IsGetInternetTimeSuccessful);
  EXPECT_EQ(TimeManager::RealDateTime().Ticks(), DateTime::Now().Ticks());
  // Choosing device mode is reported at error level, so this entry is expected and does not mean a
  // request failed.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "GetTimeInternet_Local_Cheat: "));
  EXPECT_EQ(TimeManager::RunningLoops(), 1);  // the loop still follows the device clock
}

TEST_F(InternetTime, DaysCounterOnTheSecondDay) {
  // With no offset, local time equals UTC and the counters below can be worked out directly from
  // the device time.
  h->SetUtcOffsetMinutes(0);
  h->SetDeviceUtc(2020, 1, 2, 12, 0, 0);
  TimeManager::isUseDeviceDateTime = true;
  // Noon on 2 January 2020 is 36 hours after the start of 1 January. The day counter drops the
  // unfinished half day and gives 1, while minutes and seconds keep the full span: 2160 and
  // 129600.
  EXPECT_EQ(TimeManager::GetDaysCounterFromStartTimePoint(), 1);
  EXPECT_EQ(TimeManager::GetMinutesCounterFromStartTimePoint(), 36 * 60);
  EXPECT_EQ(TimeManager::TimeSpanFromStartTimePoint(), 36 * 3600);
}

TEST_F(InternetTime, AnErrorStatusWithADateHeaderSucceeds) {
  // The reply is scripted for GET although the client sends HEAD, as checked at the end, so the
  // server answers HEAD from the GET script.
  server.Script("GET", "/", Reply::Text("busy", 503).Header("Date", kDate));
  TimeManager::_InitializeAsync(false);
  ASSERT_TRUE(h->RunUntil([] { return TimeManager::IsGetInternetTimeSuccessful.load(); }, 10));
  EXPECT_EQ(TimeManager::RealDateTime(), Local(2026, 12, 29, 11));  // UTC 10:00 at +01:00
  EXPECT_EQ(server.requests().front().method, "HEAD");
}

TEST_F(InternetTime, WorldTimeFallbackAndItsFailures) {
  struct Case {
    const char* name;
    Reply reply;
    bool succeeds;
    // Stays 0 when a reply arrives with status 200 but its text cannot be parsed: such a pass
    // calls neither callback. An error status or a dropped connection counts as 1.
    int fails;  // onFail calls in the first pass
  };
  const Case cases[] = {
      {"an offset time", Reply::Text(R"({"abbreviation":"X","datetime":"2026-12-29T17:30:00+07:00"})"), true, 0},
      {"a blank after the colon", Reply::Text(R"({"datetime": "2026-12-29T17:30:00+07:00"})"), false, 0},
      {"not a date", Reply::Text(R"({"datetime":"soon"})"), false, 0},
      {"an error status", Reply::Text(R"({"datetime":"2026-12-29T17:30:00+07:00"})", 500), false, 1},
      {"a dropped reply", Reply::Text(R"({"datetime":"2026-12-29T17:30:00+07:00"})").Drop(), false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh clock and engine, or the success flag set by the first case would
    // leak into the next ones. TearDown runs first so that the old workers are gone before the
    // state is rebuilt.
    TearDown();
    SetUp();
    // No Date header is scripted for the first source, so a success has to come from this
    // fallback.
    server.Script("GET", "/api/ip", c.reply);
    int finished = 0, failed = 0;
    TimeManager manager;
    manager.GetTimeInternetAsync(
        3, [&finished] { ++finished; }, [&failed] { ++failed; });
    h->RunFor(1.0);  // one pass; the next one starts 5 s later
    EXPECT_EQ(TimeManager::IsGetInternetTimeSuccessful.load(), c.succeeds);
    EXPECT_EQ(finished, c.succeeds ? 1 : 0);
    EXPECT_EQ(failed, c.fails);
    if (c.succeeds) {
      // 17:30 at +07:00 is 10:30 UTC, which is 11:30 at the fixture's +01:00.
      EXPECT_EQ(TimeManager::RealDateTime(), Local(2026, 12, 29, 11, 30));
    }
  }
}

TEST_F(InternetTime, TimeOutsEndAPassAndItRetries) {
  // Both sources answer after 3000 ms, far beyond the 0.5 s limit passed below, so each request of
  // the pass times out.
  server.Script("GET", "/", Reply::Text("").Header("Date", kDate).Delay(3000));
  server.Script("GET", "/api/ip", Reply::Text("{}").Delay(3000));
  int failed = 0;
  TimeManager manager;
  // The finish callback may be null; the failure callback is the one counted here.
  manager.GetTimeInternetAsync(0.5, nullptr, [&failed] { ++failed; });
  ASSERT_TRUE(h->RunUntil([&failed] { return failed == 1; }, 5));
  EXPECT_FALSE(TimeManager::IsGetInternetTimeSuccessful);
  // The wait covers the 5 s pause plus two time-outs of 0.5 s, about 6 s in total.
  h->RunFor(6.5);  // 5 s later the next pass: two more requests
  // A pass sends at most two requests, one per source, so a third proves that a second pass began.
  EXPECT_GE(server.requests().size(), 3u);
}

TEST_F(InternetTime, TheLoopFollowsTheDeviceClockAndStopEndsBothLoops) {
  server.Script("GET", "/", Reply::Text("").Header("Date", kDate));
  TimeManager::_InitializeAsync(false);
  // Two loops run in internet mode, against one in device mode; both must be up before the stop
  // below can show that it ends both.
  ASSERT_TRUE(h->RunUntil([] { return TimeManager::RunningLoops() == 2; }, 10));
  DateTime before = TimeManager::RealDateTime();
  // Jumps the device clock ahead by one hour without a new reply from the server, so the served
  // time can only follow by tracking the device clock.
  h->SetDeviceUtcTicks(engine::Engine::Get().device().UtcNowTicks() + TimeSpan::TicksPerHour);
  ASSERT_TRUE(h->RunUntil([&] { return (TimeManager::RealDateTime() - before).TotalHours() >= 1.0; }, 3));
  // The margin of 0.01 h is 36 s, enough for the time the loop takes to notice the jump but too
  // small for the hour to be added twice.
  EXPECT_LT((TimeManager::RealDateTime() - before).TotalHours(), 1.01);

  TimeManager::Ins->StopUpdatingTime();
  ASSERT_TRUE(h->RunUntil([] { return TimeManager::RunningLoops() == 0; }, 3));
  h->RunFor(1.5);
  // An empty delayed queue shows that no timer is left which could start a loop again.
  EXPECT_EQ(WorkerPool::Get().pendingDelayed(), 0u);
  // With the loops ended the served time must freeze, so two reads 2 s apart have to be equal.
  DateTime stopped = TimeManager::RealDateTime();
  h->RunFor(2.0);
  EXPECT_EQ(TimeManager::RealDateTime(), stopped);
}

TEST_F(InternetTime, NetworkManagerReadsTheDateHeader) {
  server.Script("GET", "/", Reply::Text("").Header("Date", kDate));
  auto* nm = NetworkManager::Ins();
  // The empty optional separates "callback not run yet" from any delivered value.
  std::optional<DateTime> got;
  nm->RefreshRealtime([&got](DateTime t) { got = t; });
  ASSERT_TRUE(h->RunUntil([&] { return got.has_value(); }, 5));
  EXPECT_EQ(*got, Local(2026, 12, 29, 11));
  EXPECT_EQ(nm->localTime, *got);
}

TEST_F(InternetTime, NetworkManagerFallsBackToTheServiceThenToTheDevice) {
  server.Script("GET", "/", Reply::Text(""));  // no Date header
  server.Script("GET", "/api/timezone/Etc/UTC", Reply::Text(R"({"utc_datetime":"2026-12-29T10:15:00.5+00:00"})"));
  std::optional<DateTime> got;
  NetworkManager::Ins()->RefreshRealtime([&got](DateTime t) { got = t; });
  ASSERT_TRUE(h->RunUntil([&] { return got.has_value(); }, 5));
  // 10:15:00.5 UTC is 11:15 local. Comparing hour and minute alone leaves the half second out of
  // the check.
  EXPECT_EQ(got->Hour(), 11);
  EXPECT_EQ(got->Minute(), 15);
}

TEST_F(InternetTime, NetworkManagerWithBothSourcesDownDeliversTheDeviceTime) {
  auto& n = NetworkManager::settings();
  // These replace the fixture's URLs, so neither source reaches the scripted server and both
  // rounds have to fail.
  n.webServerUrl = "https://127.0.0.1:1/";
  n.timeApiUrl = "https://127.0.0.1:1/api/timezone/Etc/UTC";
  LogCapture log;
  std::optional<DateTime> got;
  double start = Time::time;
  NetworkManager::Ins()->RefreshRealtime([&got](DateTime t) { got = t; });
  ASSERT_TRUE(h->RunUntil([&] { return got.has_value(); }, 10));
  EXPECT_GE(Time::time - start, 4.0);  // two rounds of 2 s
  // Now() is read again after delivery, so the two times differ slightly and an exact comparison
  // would not hold.
  EXPECT_LT(std::abs((*got - DateTime::Now()).TotalSeconds()), 0.1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "device time is used"));
}

// Needs no fixture: the parsers are static and work on text alone, without engine or server.
TEST(PlainJson, DateTimeReader) {
  struct Case {
    const char* json;
    bool found;
  };
  // The reader matches plain text and is no full JSON parser: the value must follow the colon
  // directly, its closing quote must be present and its content must be a date. Otherwise the
  // result is empty.
  const Case cases[] = {
      {R"({"datetime":"2026-12-29T10:00:00Z"})", true}, {R"({"datetime": "2026-12-29T10:00:00Z"})", false},
      {R"({"datetime":"2026-12-29T10:00:00Z)", false},  {R"({"datetime":"x"})", false},
      {R"({"other":"2026-12-29T10:00:00Z"})", false},   {R"({"datetime":""})", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TimeManager::PlainJsonParseDateTime(c.json, "datetime").has_value(), c.found) << c.json;
  EXPECT_TRUE(TimeManager::ParseDateHeader(kDate).has_value());
  EXPECT_FALSE(TimeManager::ParseDateHeader("Wed, 29 Dec 2026 10:00:00 GMT").has_value());  // wrong day name
  EXPECT_FALSE(TimeManager::ParseDateHeader("").has_value());
}

}  // namespace
