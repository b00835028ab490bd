// Local reminders: the 14-day schedule, the win-back, cancelling, and the permission request.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "platform/device/Device.h"
#include "platform/notifications/LocalNotifications.h"
#include "services/NotificationManager.h"
#include "services/NotificationSupport.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using engine::DateTime;

namespace {

// Fixture for the reminder tests. Start() may be called several times in one test; `nm` and `ads`
// then point into the newest harness, and pointers from the run before are no longer valid. The
// folder outlives the runs, so the preferences carry over.
struct Reminders : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  NotificationManager* nm = nullptr;
  AdsManager* ads = nullptr;

  /// A run whose device clock reads the local time given (UTC+0).
  void Start(int year, int month, int day, int hour, int minute = 0) {
    // Ends the old run before the new harness is constructed. Plain assignment would build the new
    // one while the old one still exists.
    h.reset();
    h = std::make_unique<velorim::test::Harness>();
    engine::PlayerPrefs::SetDataFolder(folder.path());
    // With an offset of 0 the UTC time set next is also the local time, so the tests can write
    // slot times directly.
    h->SetUtcOffsetMinutes(0);
    h->SetDeviceUtc(year, month, day, hour, minute, 0);
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    nm = g->AddComponent<NotificationManager>();
    h->RunFrames(2);
  }
  platform::LocalNotifications& sdk() { return *platform::Notifications::Local(); }
  static bool InPool(const std::vector<std::string>& pool, const std::string& s) {
    return std::find(pool.begin(), pool.end(), s) != pool.end();
  }
  /// "ddd dd HH:mm" of the pending recurring reminders, in order.
  std::vector<std::string> Slots() {
    std::vector<std::string> out;
    // Pending reminders hold both kinds, told apart only by whether the title is in the win-back
    // pool. An empty title counts as recurring, so it cannot slip out of the count.
    for (const auto& e : sdk().Pending())
      if (!InPool(NotificationManager::WinbackTitles, e.notification.title) || e.notification.title.empty())
        out.push_back(e.notification.fireTime.ToString("ddd dd HH:mm"));
    return out;
  }
  std::vector<platform::NotificationEntry> Winbacks() {
    std::vector<platform::NotificationEntry> out;
    for (const auto& e : sdk().Pending())
      if (InPool(NotificationManager::WinbackTitles, e.notification.title)) out.push_back(e);
    return out;
  }
};

}  // namespace

TEST_F(Reminders, APauseSchedulesTheNextFourteenDaysFromTheSlotsStillAhead) {
  struct Case {
    const char* what;
    int day, hour;
    size_t count;
    std::vector<std::string> first;
  };
  // Weekdays have two slots (12:00 and 21:00), weekend days three (10:00 as well). Fourteen days
  // hold four weekend days and ten weekdays: 4 * 3 + 10 * 2 = 32. Saturday 11:00 has missed the
  // 10:00 slot, which leaves 31; a weekday at 22:00 has missed both, which leaves 30; Monday 08:00
  // has missed none.
  const Case cases[] = {
      {"Saturday 11:00",
       14,
       11,
       31,
       {"Sat 14 12:00", "Sat 14 21:00", "Sun 15 10:00", "Sun 15 12:00", "Sun 15 21:00", "Mon 16 12:00",
        "Mon 16 21:00"}},
      {"a weekday at 22:00", 10, 22, 30, {"Wed 11 12:00", "Wed 11 21:00", "Thu 12 12:00"}},
      {"Monday morning", 16, 8, 32, {"Mon 16 12:00", "Mon 16 21:00", "Tue 17 12:00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(2026, 3, c.day, c.hour);
    EXPECT_TRUE(sdk().Pending().empty());
    h->Pause();
    auto slots = Slots();
    // ASSERT, because the next line takes a range of first.size() entries from the list.
    ASSERT_EQ(slots.size(), c.count);
    EXPECT_EQ(std::vector<std::string>(slots.begin(), slots.begin() + c.first.size()), c.first);
    // The win-back comes on top of the recurring count, so the first case has 32 pending in all.
    EXPECT_EQ(Winbacks().size(), 1u);
    for (const auto& e : sdk().Pending()) {
      EXPECT_GT(e.notification.fireTime, DateTime::Now());
      EXPECT_EQ(e.channelId, "Velorim: Bus Puzzle");
    }
  }
}

TEST_F(Reminders, TheWinbackFallsAtNoonThreeToFiveDaysAhead) {
  // Late in the evening on purpose: noon on the 13th is only 60.5 hours away but counts as three
  // days, since days are counted by calendar date.
  Start(2026, 3, 10, 23, 30);
  std::set<int> days;
  // The day is drawn anew on each pause. If the three days are equally likely, 40 draws miss one
  // of them about three times in ten million.
  for (int i = 0; i < 40; ++i) {
    h->Pause();
    auto w = Winbacks();
    ASSERT_EQ(w.size(), 1u);
    const auto fire = w[0].notification.fireTime;
    EXPECT_EQ(fire.Hour(), 12);
    EXPECT_EQ(fire.Minute(), 0);
    days.insert(static_cast<int>((fire.Date() - DateTime::Today()).Days()));
    // Resuming cancels the set, so the next pause again leaves exactly one win-back.
    h->Resume();
  }
  EXPECT_EQ(days, (std::set<int>{3, 4, 5}));
}

TEST_F(Reminders, PauseThenQuitLeavesOneSetAndResumeCancelsIt) {
  Start(2026, 3, 16, 8);
  h->Pause();
  const size_t one = sdk().Pending().size();
  // 32 recurring reminders for a Monday morning and one win-back.
  EXPECT_EQ(one, 33u);
  // Quitting after a pause must not add a second set; the total stays at 33 and does not become
  // 66.
  h->Quit();
  EXPECT_EQ(sdk().Pending().size(), one);
  Start(2026, 3, 16, 9);  // a new run starts with nothing pending
  EXPECT_TRUE(sdk().Pending().empty());
  h->Pause();
  h->Resume();
  EXPECT_TRUE(sdk().Pending().empty());
}

TEST_F(Reminders, EachTitleGoesWithTheBodyOfItsRow) {
  Start(2026, 3, 16, 8);
  h->Pause();
  for (const auto& e : sdk().Pending()) {
    const auto& n = e.notification;
    // Each row holds a title pool and its body pool. Titles and bodies are matched by index, so
    // the two lists of a row must stay in step when entries are added or removed.
    const std::vector<std::string>* pools[3][2] = {
        {&NotificationManager::DailyTitles, &NotificationManager::DailyBodies},
        {&NotificationManager::WeekendTitles, &NotificationManager::WeekendBodies},
        {&NotificationManager::WinbackTitles, &NotificationManager::WinbackBodies}};
    bool paired = false;
    for (auto& pool : pools)
      for (size_t i = 0; i < pool[0]->size(); ++i)
        if ((*pool[0])[i] == n.title && (*pool[1])[i] == n.text) paired = true;
    EXPECT_TRUE(paired) << n.title << " / " << n.text;
    const bool weekend =
        n.fireTime.DayOfWeek() == engine::DayOfWeek::Saturday || n.fireTime.DayOfWeek() == engine::DayOfWeek::Sunday;
    // The win-back is left out because its title does not depend on the weekday. From Monday the
    // 16th it falls on Thursday, Friday or Saturday.
    if (!InPool(NotificationManager::WinbackTitles, n.title)) {
      EXPECT_EQ(InPool(NotificationManager::WeekendTitles, n.title), weekend) << n.title;
    }
  }
}

TEST_F(Reminders, InTheBackgroundADueReminderIsDelivered) {
  Start(2026, 3, 14, 11);
  h->Pause();
  // The jump from 11:00 to 12:30 passes one slot: 10:00 was already over when the pause scheduled
  // the set, and 21:00 is still ahead. The app stays paused, as resuming would cancel the
  // reminders.
  h->SetDeviceUtc(2026, 3, 14, 12, 30, 0);
  h->RunFrames(1);
  auto delivered = sdk().Delivered();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].notification.fireTime.ToString("HH:mm"), "12:00");
  EXPECT_EQ(delivered[0].notification.smallIcon, "small_icon");
}

TEST_F(Reminders, TimesAfter2038StillSchedule) {
  Start(2040, 1, 2, 8);
  // A signed 32-bit count of seconds ends in January 2038, so the time must be held in 64 bits.
  EXPECT_GT(NotificationSupport::CurrentTimeInSecond(), int64_t{INT32_MAX});
  h->Pause();
  EXPECT_FALSE(sdk().Pending().empty());
}

TEST_F(Reminders, ThePermissionIsAskedOnAndroid13AtMostThreeTimes) {
  struct Case {
    const char* what;
    bool android;
    int apiLevel;
    bool granted;
    int countBefore;
    int countAfter;
    bool requested;
  };
  // The count goes up once per run while it is below three, even when no request follows: API 32
  // has no such runtime permission, and a granted one needs no question. Only API 33 without the
  // grant sends a request, and going from 2 to 3 is the last time it can.
  const Case cases[] = {{"not Android", false, 34, false, 0, 0, false},
                        {"already asked three times", true, 34, false, 3, 3, false},
                        {"API 32", true, 32, false, 0, 1, false},
                        {"API 33 not granted", true, 33, false, 2, 3, true},
                        {"API 33 granted", true, 33, true, 0, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.reset();
    h = std::make_unique<velorim::test::Harness>();
    engine::PlayerPrefs::SetDataFolder(folder.path());
    // Set explicitly for each case, since the folder is shared and would otherwise bring in the
    // count left by the case before.
    engine::PlayerPrefs::SetInt(NotificationManager::kPermissionKey, c.countBefore);
    // The device settings are reset before the case's own values go in, and all of it happens
    // before the components are created.
    platform::Device::settings() = {};
    platform::Device::settings().isAndroid = c.android;
    platform::Device::settings().androidApiLevel = c.apiLevel;
    platform::Notifications::Local()->SetOptions({.granted = c.granted});
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    nm = g->AddComponent<NotificationManager>();
    h->RunFrames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(NotificationManager::kPermissionKey), c.countBefore);  // not before start-up
    // Opens the gate by hand: the manager waits for the ads set-up before it counts or asks.
    ads->_isAdsSetupDone = true;
    h->RunFrames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(NotificationManager::kPermissionKey), c.countAfter);
    EXPECT_EQ(sdk().PermissionRequests().size(), c.requested ? 1u : 0u);
    if (c.requested) {
      // The answer to the request arrives a frame later.
      h->RunFrames(1);
      EXPECT_TRUE(sdk().HasPermission(NotificationManager::kPostNotifications));
    }
  }
}
