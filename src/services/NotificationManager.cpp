/*
 * Schedules local reminders when the player leaves the game and cancels them when the player
 * returns. Pausing and quitting both lead to SendDayNotification, which clears the pending set and
 * builds a new one: slots for the coming days plus a single win-back message. Texts are drawn from
 * paired title and body pools and handed to NotificationSupport. The flag isPauseToShowAds blocks
 * scheduling during a pause, and it is cleared on start, resume and quit. Init must run once at
 * the start; it also arranges the permission request, which waits for the ads setup.
 */
#include "services/NotificationManager.h"

#include <exception>

#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/Timer.h"
#include "monetisation/AdsManager.h"
#include "platform/device/Device.h"
#include "platform/notifications/Notifications.h"
#include "services/NotificationSupport.h"

using engine::DateTime;

// Title and body are paired by position: entry 0 here is shown with entry 0 of DailyBodies.
// Insert, remove or reorder entries in both lists together.
const std::vector<std::string> NotificationManager::DailyTitles = {
    "😵 Packed Full!",       "🚏 Rush Hour!",          "⚡ Sort Fast!",          "🚦 Traffic Chaos!",
    "💺 No More Seats!",     "🔥 Bus Fever!",          "🧩 Match & Go!",      "🚉 Station Overflow!",
    "😤 Everyone Is Angry!", "😱 Too Many People!",    "🏃 Rush Hour Is Crazy!", "🔥 Save the Passengers!",
    "⚡ Bonus Ending Soon!", "🔥 Wake Up Your Brain!", "🎯 Time to Focus!",      "🧠 Brain Power Check!",
    "🚀 Boost Your IQ!",     "⚡ Sharpen Your IQ",     "🔥 Reward Time!",        "😎 Brain On!"};
const std::vector<std::string> NotificationManager::DailyBodies = {
    "A traffic jam is waiting to be cleared 🚌",
    "Can you match all the buses? 🟡",
    "One wrong move and the whole lot jams! 🚦",
    "Your passengers are still waiting at the stop 🧍",
    "The jam won't solve itself 🔄",
    "Quick break? Clear a traffic jam in under 2 minutes ⏱️",
    "New puzzle unlocked, let's see if you can crack it 🔓",
    "Match the colors, clear the lot, earn the win 🏆",
    "The next level is trickier than it looks 😏 Ready?",
    "Don't leave your passengers stranded! 🚌",
    "You were SO close last time. One more try? 💪",
    "A fresh puzzle just pulled into the lot 🎯",
    "Keep your solving streak alive! 🔥",
    "Feeling stuck? Claim this booster now 🎁",
    "Clear the jam. Clear your head🧩",
    "New buses, new colors, new chaos 🎨",
    "The lot is packed. Only a sharp mind can clear it 🧠",
    "Your daily brain challenge is ready 🏙️",
    "Rewards are waiting at the end of next level 🎀",
    "Think you can untangle today's bus puzzle? 🚍"};
// Used for Saturday and Sunday slots, and paired by position with WeekendBodies in the same way.
const std::vector<std::string> NotificationManager::WeekendTitles = {"⚠️ Don’t Waste Your Break!",
                                                                     "🚨 Time to Train IQ!",
                                                                     "🏆 Weekend Challenge!",
                                                                     "🎮 Smart People Play!",
                                                                     "😏 Relax & Think!",
                                                                     "🚌 Brain vs Chaos!",
                                                                     "🏅 Weekend Jackpot!",
                                                                     "🎊 Free Weekend Gifts!",
                                                                     "🏆 Claim Your Prize!",
                                                                     "Free Coins Await! 🔥🔥"};
const std::vector<std::string> NotificationManager::WeekendBodies = {
    "Weekend mode: chill, sort buses, repeat 🚌😎",
    "Time to beat that level you've been stuck on 💥",
    "Special weekend puzzles just dropped! 🎁",
    "Take a break and untangle the traffic 😄",
    "Weekend special event is LIVE 🚦🎉",
    "Free time + tricky bus puzzle = the perfect combo ☀️",
    "New weekend stage unlocked. Your buses are ready to roll 🟢",
    "Your weekend routine: relax, match colors, clear the jam 😌",
    "Big puzzle energy this weekend⚡",
    "Limited-time weekend rewards available now. Jump in! 🎯🏅"};
// "5 Min Brain Boost!" appears twice, each time with a different body. Dropping one as a duplicate
// would leave 9 titles for 10 bodies and break the pairing.
const std::vector<std::string> NotificationManager::WinbackTitles = {
    "🔥 Hot Streak Active!",        "🚨 Don’t Lose the Streak", "🎮 Continue Your Wins!", "😱 Your Rivals Are Ahead!",
    "⚡ Stay Sharp Daily!",         "💡 5 Min Smarter!",        "⏳ 5 Min Brain Boost!",  "⚠️ Your IQ Is Rusty!",
    "🔥 Don’t Let Your Brain Slow", "⏳ 5 Min Brain Boost!"};
const std::vector<std::string> NotificationManager::WinbackBodies = {
    "The lot is jammed 🚌 Come back!",
    "It's been a few days… the traffic is getting worse without you :(",
    "New puzzles arrived while you were gone 🆕",
    "Your passengers are still waiting. Don't leave them hanging! 🧍🧍",
    "We saved your progress 💾 Pick up right where you left off!",
    "We missed you, come back and claim a free booster 🎁",
    "The bus lot hasn't been the same without you 😢",
    "You were on a roll! Don't let your solving streak disappear 🔥",
    "Just 1 level to warm back up 🚦",
    "We added fresh new puzzles. Come see what's waiting for you 👀"};

// Keeps the object across scene changes, so the pause and quit handlers go on working after the
// first scene is left.
void NotificationManager::Awake() { DontDestroyOnLoad(gameObject()); }

void NotificationManager::Init() {
  // Comes first because Android 8 and later show a notification only through a registered channel.
  NotificationSupport::RegisterChannel();
  // The player is back, so reminders left from the last exit are no longer wanted.
  platform::Notifications::Sdk().CancelAllNotifications();
  isPauseToShowAds = false;
  // The permission request is held until the ads setup is done. The test of Ins guards the call
  // after it, and as long as there is no AdsManager the request is not made.
  Timer::ScheduleCondition([] { return AdsManager::Ins && AdsManager::Ins->IsAdsSetupDone(); },
                           Timer::Task(this, [this] { CheckAndRequestPermission(); }));
}

void NotificationManager::OnApplicationPause(bool pause) {
  if (pause) {
    SendQuitApplicationNotification();
  } else {
    platform::Notifications::Sdk().CancelAllNotifications();
    // The flag lasts for one pause: after returning, the next pause schedules reminders again
    // unless the flag is set anew.
    isPauseToShowAds = false;
  }
}

void NotificationManager::OnApplicationQuit() {
  // Cleared before the call, or a quit that follows an ad pause would schedule nothing.
  isPauseToShowAds = false;
  SendQuitApplicationNotification();
}

void NotificationManager::SendQuitApplicationNotification() {
  if (isPauseToShowAds) return;
  engine::Debug::Log("Send quit application notification");
  SendDayNotification();
}

// A pause followed by a quit runs this twice. The second run replaces the first set and draws its
// texts and win-back day afresh. The cancel has to stay ahead of both scheduling calls, or it
// would remove what they add.
void NotificationManager::SendDayNotification() {
  engine::Debug::Log("Schedule daily notifications");
  // A new set replaces what is still pending, so the same slot is never scheduled twice.
  platform::Notifications::Sdk().CancelAllNotifications();
  ScheduleRecurringNotifications();
  ScheduleWinbackIfInactive();
}

void NotificationManager::ScheduleRecurringNotifications() {
  const DateTime today = DateTime::Today();
  // Offset 0 is today, so the last day covered is today plus ScheduleDaysAhead minus 1.
  for (int offset = 0; offset < ScheduleDaysAhead; ++offset) {
    const DateTime date = today.AddDays(offset);
    const engine::DayOfWeek day = date.DayOfWeek();
    // Decided for each date, not for the day of leaving. After an exit on a Friday, offset 0 uses
    // the weekday hours and texts, offsets 1 and 2 the weekend ones, and offset 3 the weekday ones
    // again.
    if (day == engine::DayOfWeek::Saturday || day == engine::DayOfWeek::Sunday) {
      for (int hour : WeekendHours) ScheduleSlot(date, hour, 0, &WeekendTitles, &WeekendBodies);
    } else {
      for (int hour : WeekdayHours) ScheduleSlot(date, hour, 0, &DailyTitles, &DailyBodies);
    }
  }
}

// No inactivity is tested here. The message is scheduled at each exit, and it appears only if the
// player stays away, because a return cancels it first.
void NotificationManager::ScheduleWinbackIfInactive() {
  // The upper bound of Range is exclusive, hence the + 1: limits of 3 and 7 would give 3 to 7.
  const int days = engine::Random::Range(WinbackMinInactiveDays, WinbackMaxInactiveDays + 1);
  DateTime fire = DateTime::Today().AddDays(days).AddHours(WinbackHour);
  // Keeps the time ahead of now. A draw of 0 days with hour 19, made at 20:00, moves to 19:00
  // tomorrow; a draw of one day or more is already ahead.
  if (fire <= DateTime::Now()) fire = fire.AddDays(1);
  std::string title, body;
  PickRandomPair(&WinbackTitles, &WinbackBodies, title, body);
  // The body goes before the title. Both are strings, so swapping them would still compile and
  // show them the wrong way round.
  NotificationSupport::CreateNotificationAt(body, title, fire);
}

void NotificationManager::ScheduleSlot(const DateTime& date, int hour, int minute,
                                       const std::vector<std::string>* titlePool,
                                       const std::vector<std::string>* bodyPool) {
  std::string title, body;
  PickRandomPair(titlePool, bodyPool, title, body);
  // Date() drops the time of day, so the hour and minute count from midnight whatever time the
  // given date carries.
  NotificationSupport::CreateNotificationAt(body, title, date.Date().AddHours(hour).AddMinutes(minute));
}

// Draws one index and uses it for both pools, so a title keeps its matching body. For a null or
// empty pool both outputs come back empty, not with their former contents.
void NotificationManager::PickRandomPair(const std::vector<std::string>* titlePool,
                                         const std::vector<std::string>* bodyPool, std::string& title,
                                         std::string& body) {
  title.clear();
  body.clear();
  if (!titlePool || !bodyPool || titlePool->empty() || bodyPool->empty()) return;
  // The shorter pool sets the range, so the index fits both: with 20 titles and 18 bodies it runs
  // from 0 to 17, and the last two titles are not drawn.
  const int n = static_cast<int>(std::min(titlePool->size(), bodyPool->size()));
  const int index = engine::Random::Range(0, n);
  title = (*titlePool)[index];
  body = (*bodyPool)[index];
}

void NotificationManager::SendShortNoti(float) { engine::Debug::Log("Show notification"); }

void NotificationManager::CheckAndRequestPermission() {
  engine::Debug::Log("Check and request notification permission");
  // Leaves before the counter is read, so other platforms do not use up attempts.
  if (!platform::Device::IsAndroid()) {
    engine::Debug::Log("Not Android platform, skip requesting notification permission");
    return;
  }
  const int count = engine::PlayerPrefs::GetInt(kPermissionKey, 0);
  // Stored counts of 0, 1 and 2 pass, which makes three attempts; the fourth finds 3 and stops.
  if (count > 2) {
    engine::Debug::Log("Already requested notification permission 3 times, skip requesting again");
    return;
  }
  // Counted before the SDK is called, so an attempt that throws, or one on a device that needs no
  // request, still counts.
  engine::PlayerPrefs::SetInt(kPermissionKey, count + 1);
  try {
    const int level = platform::Device::AndroidApiLevel();
    engine::Debug::LogFormat("Call noff sdk: {}", level);
    // Android asks for the notification permission at run time from API level 33 on; on lower
    // levels there is nothing to request.
    if (level <= 32) return;
    engine::Debug::LogFormat("Call noff sdk okay: {}", level);
    auto& sdk = platform::Notifications::Sdk();
    // The system dialog is requested only if the permission has not been granted yet.
    if (!sdk.HasPermission(kPostNotifications)) sdk.RequestPermission(kPostNotifications);
  } catch (const std::exception& e) {
    engine::Debug::LogWarningFormat("Notification permission: {}", e.what());
  }
}
