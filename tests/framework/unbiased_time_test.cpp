// The trusted clock against the loopback HTTPS server: the latency-corrected offset, the clamp,
// failures (malformed or missing header, error status, time-out, dropped reply) with their
// retries at 2 s and then every 4 s, validity at pause, resume and quit, test mode, and the
// saturating date helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/net/WebRequest.h"
#include "engine/text/DateTime.h"
#include "framework/UnbiasedTime.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"

using namespace engine;
using velorim::test::Harness;
using velorim::test::LoopbackServer;
using Reply = LoopbackServer::Reply;

namespace {

// Builds a Date header from a UTC time using the clock's own format constant, so a valid reply in
// these tests follows whatever format the clock declares.
std::string DateHeader(int y, int mo, int d, int h, int mi, int s) {
  return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc).ToString(UnbiasedTime::FORMAT_DATETIME);
}

// One HTTPS server serves the whole test while Fresh can replace the engine under it. Scripted
// replies and the list of received requests therefore carry over from one engine to the next
// within a test.
class TrustedClock : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }

  /// A new engine whose clock asks the loopback server, its device clock at 2024-03-05 10:00 UTC.
  void Fresh(int deviceYear = 2024) {
    updates = 0;
    // The old engine is torn down before the new one is built. A plain assignment from make_unique
    // would construct the new harness while the old one still existed.
    harness.reset();
    harness = std::make_unique<Harness>();
    // Written after the harness is up and before a clock is created, so that the clock starts with
    // these values. The limit of one second is what the delayed reply in the TimeOut case
    // outlasts.
    UnbiasedTime::settings() = {server.Url("/"), 1.0, server.certificatePem(), ""};
    harness->SetDeviceUtc(deviceYear, 3, 5, 10, 0, 0);
    // Taken right after the device clock is set, so that the later device time can be worked out
    // from real time alone.
    deviceSetAt = Time::realtimeSinceStartup;
  }

  /// The clock component, created inactive so that its designer values are set before Awake.
  UnbiasedTime* Make(bool cheat = false) {
    // The channel listener counts update events, and a test compares that count with the number of
    // successful checks. It is wired before activation, so an event from the very first check is
    // not missed.
    auto* g = GameObject::Create("UnbiasedTime");
    g->SetActive(false);
    auto* c = g->AddComponent<UnbiasedTime>();
    c->isCheatTime = cheat;
    channel = Resources::Keep(std::make_unique<VoidEventChannelSO>());
    channel->onEventRaised.Add([this] { ++updates; });
    c->onUpdateTime = channel;
    g->SetActive(true);
    return c;
  }

  /// Runs frames until the clock's in-flight flag reads `checking`; the frame's real time.
  double UntilChecking(UnbiasedTime* c, bool checking, double limit = 30.0) {
    // Uses EXPECT because ASSERT needs a function that returns void. On a time-out the failure is
    // recorded and the current time is still returned. The result is exact only to a frame, so
    // callers allow for that.
    EXPECT_TRUE(harness->RunUntil([&] { return c->IsChecking == checking; }, limit));
    return Time::realtimeSinceStartup;
  }

  /// Device UTC now, in seconds past the date set in SetUp.
  double DeviceSecondsSinceSet() const { return Time::realtimeSinceStartup - deviceSetAt; }

  // true selects HTTPS. Declared before the harness and so destroyed after it, which keeps the
  // server up while the engine shuts down.
  LoopbackServer server{true};
  std::unique_ptr<Harness> harness;
  double deviceSetAt = 0.0;
  VoidEventChannelSO* channel = nullptr;
  int updates = 0;
};

TEST_F(TrustedClock, GoodHeaderGivesTheOffsetLessTheWholeRoundTripOnUnscaledTime) {
  // Device 3 h behind the server; a reply that takes about 0.4 s; game time frozen, so that a round
  // trip timed on scaled time would read zero.
  server.Script("GET", "/", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)).Delay(400));
  // Puts the local zone at UTC+7, so the server's 13:00 UTC reads 20:00 in the local checks below.
  harness->SetUtcOffsetMinutes(7 * 60);
  Time::timeScale = 0.0f;
  UnbiasedTime* c = Make();
  EXPECT_EQ(UnbiasedTime::cur.get(), c);
  const double sent = UntilChecking(c, true);
  const double received = UntilChecking(c, false);
  const double roundTrip = received - sent;
  // Slightly under the scripted 400 ms, to leave room for timing grain. It also proves that the
  // trip was not measured on the frozen game time.
  ASSERT_GE(roundTrip, 0.35);

  // Header minus the device clock at receipt minus the round trip.
  const double expected = 3 * 3600.0 - DeviceSecondsSinceSet() - roundTrip;
  // For example, with the reply received 0.45 s after the device clock was set and a round trip of
  // 0.40 s, the offset is 10800 - 0.45 - 0.40 = 10799.15 s.
  EXPECT_NEAR(UnbiasedTime::timeOffset(), expected, 1e-3);
  EXPECT_LT(UnbiasedTime::timeOffset(), 10800.0 - 0.35);
  EXPECT_TRUE(UnbiasedTime::IsValidTime());
  EXPECT_EQ(c->tryNum, 0);
  EXPECT_EQ(updates, 1);
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0].path, "/");

  // Trusted local time = the server's time in the local zone, less the round trip.
  const TimeSpan fromServer = UnbiasedTime::TrueDateTime() - DateTime(2024, 3, 5, 20, 0, 0);
  // No frame has run since the reply arrived, so the elapsed device time cancels out: the trusted
  // time is 13:00 UTC minus the round trip, with no further drift to allow for.
  EXPECT_NEAR(fromServer.TotalSeconds(), -roundTrip, 1e-3);
  EXPECT_EQ(UnbiasedTime::TrueDateTime().Kind(), DateTimeKind::Local);
  EXPECT_EQ(UnbiasedTime::TrueUtcDateTime().Kind(), DateTimeKind::Utc);
  EXPECT_NEAR((UnbiasedTime::TrueUtcDateTime() - DateTime(2024, 3, 5, 13, 0, 0)).TotalSeconds(), -roundTrip, 1e-3);
  EXPECT_EQ(UnbiasedTime::TrueUnixTimeSeconds(), UnbiasedTime::TrueUtcDateTime().ToUnixTimeSeconds());
  // Now() adds the offset, as the trusted reads do.
  EXPECT_EQ(c->Now(), UnbiasedTime::TrueDateTime());
  EXPECT_EQ(UnbiasedTime::ForceTrueDateTime(), UnbiasedTime::TrueDateTime());
}

TEST_F(TrustedClock, OffsetIsClampedToAHundredYears) {
  struct Case {
    int deviceYear;
    double expected;
  };
  // A device in 2150 is about 126 years ahead of the 2024 header and needs a negative offset; one
  // in 1900 is about 124 years behind and needs a positive one. Both pass the limit, so each sign
  // of the clamp is covered.
  const std::vector<Case> cases = {{2150, -UnbiasedTime::MAX_OFFSET_SECONDS}, {1900, UnbiasedTime::MAX_OFFSET_SECONDS}};
  // Scripted once for both rounds, since the server outlives each call to Fresh.
  server.Script("GET", "/", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 10, 0, 0)));
  for (const Case& k : cases) {
    SCOPED_TRACE(k.deviceYear);
    Fresh(k.deviceYear);
    auto* c = GameObject::Create("UnbiasedTime")->AddComponent<UnbiasedTime>();
    ASSERT_TRUE(harness->RunUntil([&] { return UnbiasedTime::IsValidTime(); }));
    // Exact equality works here because the clamp replaces the computed value, and the round trip
    // with it.
    EXPECT_EQ(UnbiasedTime::timeOffset(), k.expected);
    EXPECT_FALSE(c->IsChecking);
  }
}

// A reply that must count as a failed check, with a piece of the warning it has to log.
struct FailureCase {
  std::string name;
  Reply reply;
  std::string logged;
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class TrustedClockFailures : public TrustedClock, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TrustedClockFailures, FallBackToTheDeviceClockAndRetryAfterTwoSeconds) {
  const FailureCase& k = GetParam();
  server.Script("GET", "/", k.reply);
  LogCapture log;
  UnbiasedTime* c = Make();
  // Set while the first check is still to finish, so the 0 expected below can only come from the
  // failure clearing it.
  UnbiasedTime::SetTimeOffset(1234.0);  // a stale offset does not survive a failure
  UntilChecking(c, true);
  const double failed = UntilChecking(c, false);

  EXPECT_EQ(UnbiasedTime::timeOffset(), 0.0);
  EXPECT_FALSE(UnbiasedTime::IsValidTime());
  // Both sides are read within the same frame, so with the offset at 0 they match exactly.
  EXPECT_EQ(UnbiasedTime::TrueDateTime(), DateTime::Now());
  EXPECT_EQ(c->tryNum, 1);
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, k.logged)) << k.logged;

  const double retried = UntilChecking(c, true);
  EXPECT_GE(retried - failed, 2.0 - 1e-9);
  // The retry can only be seen on a frame boundary, so the upper bound allows a frame and a half
  // at 60 frames per second, which is 0.025 s.
  EXPECT_LT(retried - failed, 2.0 + 1.5 / 60.0);
}

// The malformed headers each break one thing: the missing zone suffix, a wrong weekday (5 March
// 2024 was a Tuesday) or another date format. The error status, time-out and dropped reply carry a
// well-formed Date on purpose, to show that it is not used when the request itself failed.
INSTANTIATE_TEST_SUITE_P(
    Replies, TrustedClockFailures,
    ::testing::Values(
        FailureCase{"NoDateHeader", Reply::Text("ok"), "no date header"},
        FailureCase{"NoZoneSuffix", Reply::Text("ok").Header("Date", "Tue, 05 Mar 2024 13:00:00"), "malformed"},
        FailureCase{"WrongDayName", Reply::Text("ok").Header("Date", "Mon, 05 Mar 2024 13:00:00 GMT"), "malformed"},
        FailureCase{"Iso8601", Reply::Text("ok").Header("Date", "2024-03-05T13:00:00Z"), "malformed"},
        FailureCase{"NotADate", Reply::Text("ok").Header("Date", "\x01garbage\xff"), "malformed"},
        FailureCase{"ServerError", Reply::Text("boom", 500).Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)),
                    "status 500"},
        FailureCase{"TimeOut", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)).Delay(3000),
                    "Request timeout"},
        FailureCase{"Dropped", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)).Drop(),
                    "time check failed"}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return i.param.name; });

TEST_F(TrustedClock, RetriesComeAfterTwoSecondsThenEveryFourUntilASuccess) {
  server.Script("GET", "/", Reply::Text("down", 503));
  UnbiasedTime* c = Make();
  UntilChecking(c, true);
  double failed = UntilChecking(c, false);
  // The first wait of a streak is 2 s and later ones are 4 s. Each pass measures from the moment a
  // check failed to the moment the next one starts.
  const double expectedWaits[] = {2.0, 4.0, 4.0};
  for (double wait : expectedWaits) {
    EXPECT_FALSE(UnbiasedTime::IsValidTime());
    EXPECT_EQ(UnbiasedTime::TrueDateTime(), DateTime::Now());
    const double retried = UntilChecking(c, true);
    EXPECT_NEAR(retried - failed, wait, 1.5 / 60.0);
    failed = UntilChecking(c, false);
  }
  // Four checks have failed by now, yet the count reads 2: it stops there, which is what keeps the
  // later waits at 4 s.
  EXPECT_EQ(c->tryNum, 2);

  // The server is switched while the clock is waiting for its next retry, so the following check
  // is the first to get a good reply.
  server.Script("GET", "/", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)));
  UntilChecking(c, true);
  UntilChecking(c, false);
  EXPECT_TRUE(UnbiasedTime::IsValidTime());
  EXPECT_EQ(c->tryNum, 0);
  // The header is 10800 s ahead of the starting time and the retries used up roughly 14 s, so this
  // bound leaves a wide margin and only shows that a real offset was stored.
  EXPECT_GT(UnbiasedTime::timeOffset(), 10000.0);
  EXPECT_EQ(updates, 1);
  // Longer than both retry waits, so a retry left scheduled would show up as a sixth request. The
  // five are four failures and one success.
  harness->RunFor(10.0);
  EXPECT_EQ(server.requests().size(), 5u) << "no retry after a success";

  // A later failure starts the streak again at 2 s.
  server.Script("GET", "/", Reply::Text("down", 503));
  // Starts a check directly, without waiting for a retry. A count of 1 and a wait of 2 s then show
  // that the success had reset the streak.
  c->SessionStart();
  failed = UntilChecking(c, false);
  EXPECT_EQ(c->tryNum, 1);
  EXPECT_NEAR(UntilChecking(c, true) - failed, 2.0, 1.5 / 60.0);
}

TEST_F(TrustedClock, PauseResumeAndQuitClearValidityAndResumeChecksAgain) {
  server.Script("GET", "/", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)));
  UnbiasedTime* c = Make();
  ASSERT_TRUE(harness->RunUntil([] { return UnbiasedTime::IsValidTime(); }));
  const double offset = UnbiasedTime::timeOffset();

  // Pausing makes the time untrusted but leaves the offset alone, so validity and offset must be
  // checked separately: a kept offset does not mean a valid clock.
  harness->Pause();
  EXPECT_FALSE(UnbiasedTime::IsValidTime());
  EXPECT_EQ(UnbiasedTime::timeOffset(), offset) << "the offset is kept over a pause";
  // Gives a check wrongly started by the pause some frames in which to reach the server.
  harness->RunFrames(5);
  EXPECT_EQ(server.requests().size(), 1u);

  harness->Resume();
  EXPECT_FALSE(UnbiasedTime::IsValidTime());
  EXPECT_TRUE(c->IsChecking) << "a resume starts a check at once";
  ASSERT_TRUE(harness->RunUntil([] { return UnbiasedTime::IsValidTime(); }));
  EXPECT_EQ(server.requests().size(), 2u);
  // One event for each successful check: the first and the one after the resume.
  EXPECT_EQ(updates, 2);

  harness->Quit();
  EXPECT_FALSE(UnbiasedTime::IsValidTime());
}

TEST_F(TrustedClock, ResumeDuringAnInFlightCheckSendsNoSecondRequest) {
  server.Script("GET", "/", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)).Delay(300));
  UnbiasedTime* c = Make();
  UntilChecking(c, true);
  // The reply is held back for 300 ms, so after two frames the first check is still in flight when
  // the pause and resume arrive.
  harness->RunFrames(2);
  harness->Pause();
  harness->Resume();
  EXPECT_FALSE(UnbiasedTime::IsValidTime());
  ASSERT_TRUE(harness->RunUntil([] { return UnbiasedTime::IsValidTime(); }));
  // A check queued by the resume would have time to send its request in this second. One request,
  // one event and no coroutine left mean that the second check gave way to the first.
  harness->RunFor(1.0);
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(c->IsChecking);
  EXPECT_EQ(c->RunningCoroutineCount(), 0) << "the waiting check ended with the first one";
}

TEST_F(TrustedClock, TestModeIgnoresTheOffsetUntilATimeShift) {
  struct Case {
    const char* name;
    Reply reply;
  };
  // Both outcomes are covered because test mode has to report a valid time even after a failed
  // check.
  const std::vector<Case> cases = {{"success", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0))},
                                   {"failure", Reply::Text("down", 500)}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Fresh();
    // Comes after Fresh but would work before it too, as the server is not rebuilt; it replaces
    // the reply of the previous case.
    server.Script("GET", "/", k.reply);
    UnbiasedTime* c = Make(true);
    EXPECT_TRUE(UnbiasedTime::isCheatableTime());
    harness->RunUntil([&] { return c->IsChecking; });
    harness->RunUntil([&] { return !c->IsChecking; });
    EXPECT_TRUE(UnbiasedTime::IsValidTime());
    EXPECT_EQ(UnbiasedTime::TrueDateTime(), DateTime::Now());
    EXPECT_EQ(UnbiasedTime::TrueUtcDateTime(), DateTime::UtcNow());
    const double offset = UnbiasedTime::timeOffset();
    // ForceTrueDateTime adds the offset even in test mode, unlike TrueDateTime just above. After
    // the failure the offset is 0 and the two agree.
    EXPECT_EQ(UnbiasedTime::ForceTrueDateTime(), DateTime::Now().AddSeconds(offset));
    harness->Pause();
    EXPECT_TRUE(UnbiasedTime::IsValidTime()) << "test mode forces validity at every reset point";

    // A time shift leaves test mode, so from here on the offset counts again, including the day
    // just added. In the success case that is about 10800 + 86400 = 97200 s.
    c->AddTime3();
    EXPECT_FALSE(UnbiasedTime::isCheatableTime());
    EXPECT_EQ(UnbiasedTime::TrueDateTime(), DateTime::Now().AddSeconds(offset + 86400));
    // With test mode off, a resume clears validity as it does for an ordinary clock.
    harness->Resume();
    EXPECT_FALSE(UnbiasedTime::IsValidTime());
  }
}

// Shifts accumulate: 60, then 3660, 90060 and 694860 s. No frame runs in between, so no check
// result comes in to replace the offset, and whole seconds in a double compare exactly.
TEST_F(TrustedClock, TimeShiftsAddToTheOffset) {
  auto* c = GameObject::Create("UnbiasedTime")->AddComponent<UnbiasedTime>();
  const struct {
    void (UnbiasedTime::*shift)();
    double seconds;
  } shifts[] = {{&UnbiasedTime::AddTime1, 60},
                {&UnbiasedTime::AddTime2, 3600},
                {&UnbiasedTime::AddTime3, 86400},
                {&UnbiasedTime::AddTime4, 604800}};
  double total = 0;
  for (const auto& s : shifts) {
    (c->*s.shift)();
    total += s.seconds;
    EXPECT_EQ(UnbiasedTime::timeOffset(), total);
  }
  EXPECT_EQ(UnbiasedTime::TrueDateTime(), DateTime::Now().AddSeconds(total));
}

// Stands outside the fixture because the fixture would replace the default settings that this one
// reads first.
TEST(TrustedClockSettings, AnAddressThatIsNotHttpsFallsBackToTheDefault) {
  LoopbackServer plain;  // http: refused by the clock, which asks the default server instead
  plain.Script("GET", "/", Reply::Text("ok").Header("Date", DateHeader(2024, 3, 5, 13, 0, 0)));
  Harness h;
  EXPECT_EQ(UnbiasedTime::settings().serverUrl, UnbiasedTimeSettings::kDefaultServerUrl);
  EXPECT_EQ(UnbiasedTime::settings().timeoutSeconds, UnbiasedTimeSettings::kDefaultTimeoutSeconds);
  Network::SetInternetReachability(NetworkReachability::NotReachable);  // keep the test off the internet
  // Both settings are bad and are set before the clock exists, since it is the clock that checks
  // them and logs an error for each.
  UnbiasedTime::settings().serverUrl = plain.Url("/");
  UnbiasedTime::settings().timeoutSeconds = -1;
  LogCapture log;
  auto* c = GameObject::Create("UnbiasedTime")->AddComponent<UnbiasedTime>();
  h.RunFrames(3);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not an https address"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "time-out"));
  EXPECT_TRUE(plain.requests().empty());
  EXPECT_FALSE(UnbiasedTime::IsValidTime());
  // With the network marked unreachable, the check counts as one ordinary failure.
  EXPECT_EQ(c->tryNum, 1);
}

TEST(TrustedClockDates, SafeAddSecondsSaturatesTwoDaysInsideTheRange) {
  Harness h;
  // The results stop two days short of each end of the DateTime range, which leaves room for a
  // later zone conversion in either direction.
  const int64_t twoDays = 2 * TimeSpan::TicksPerDay;
  struct Case {
    DateTime time;
    double seconds;
    int64_t expectedTicks;
  };
  const DateTime mid(2024, 3, 5, 10, 0, 0, DateTimeKind::Local);
  // The first two rows are plain sums, written in whole ticks of 100 ns to avoid rounding: 90.5 s
  // is 905 tenths, and 3.1536e9 s is 31,536,000,000,000,000 ticks. The next two start near an end
  // of the range and would leave it. With 1e300 the tick count does not even fit in 64 bits, so
  // the limit has to apply before any conversion to an integer.
  const std::vector<Case> cases = {
      {mid, 90.5, mid.Ticks() + 905 * TimeSpan::TicksPerSecond / 10},
      {mid, -3.1536e9, mid.Ticks() - 31'536'000'000'000'000LL},
      {DateTime(1, 1, 2, 0, 0, 0, DateTimeKind::Local), -3.1536e9, DateTime::MinTicks + twoDays},
      {DateTime(9999, 12, 30, 0, 0, 0, DateTimeKind::Utc), 3.1536e9, DateTime::MaxTicks - twoDays},
      {mid, 1e300, DateTime::MaxTicks - twoDays},
      {mid, -1e300, DateTime::MinTicks + twoDays},
  };
  for (const Case& k : cases) {
    DateTime r = UnbiasedTime::SafeAddSeconds(k.time, k.seconds);
    EXPECT_EQ(r.Ticks(), k.expectedTicks) << k.seconds;
    // Saturation must keep the kind, or a UTC value would later be converted as if it were local.
    EXPECT_EQ(r.Kind(), k.time.Kind());
  }
}

TEST(TrustedClockDates, UnixSecondsOfUniversalAndLocalValues) {
  Harness h;
  // At UTC-5, 05:00 local is 10:00 UTC, so the first three values name the same instant and must
  // give the same seconds.
  h.SetUtcOffsetMinutes(-5 * 60);
  EXPECT_EQ(UnbiasedTime::ToUnixTimeSecondsSafe(DateTime(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc)), 1709632800);
  EXPECT_EQ(UnbiasedTime::ToUnixTimeSecondsSafe(DateTime(2024, 3, 5, 5, 0, 0, DateTimeKind::Local)), 1709632800);
  EXPECT_EQ(UnbiasedTime::ToUnixTimeSecondsSafe(DateTime(2024, 3, 5, 5, 0, 0)), 1709632800) << "unspecified is local";
  EXPECT_EQ(UnbiasedTime::ToUnixTimeSecondsSafe(DateTime(2100, 1, 1, 0, 0, 0, DateTimeKind::Utc)), 4102444800LL)
      << "past 2038 in 64 bits";
  // At UTC-5 the conversion adds five hours, which passes the end of year 9999, and the helper
  // returns 0 for that.
  EXPECT_EQ(UnbiasedTime::ToUnixTimeSecondsSafe(DateTime::MaxValue), 0) << "local MaxValue has no UTC value";
}

}  // namespace
