#pragma once
// NotificationManager: the game's local reminders. Whenever the application goes to the
// background or quits it schedules reminders for the next 14 days (12:00 and 21:00 on weekdays,
// 10:00, 12:00 and 21:00 at weekends; slots already past are dropped) and one win-back reminder
// at 12:00 three to five days ahead, each with a title and body drawn (one random index for both)
// from fixed pools; coming back to the foreground cancels everything pending. Each new set first
// cancels what is pending, so a pause followed by a quit leaves one set, not two. Once the start-up
// routine has finished it asks for the notification permission on Android 13 (API 33) and later,
// at most three times per installation ("Velorim_AndroidNotificationPermission" counts the tries).
// All times are the device's local clock; draws come from the engine's random generator.
// A lazily created singleton (AutoSingleton); the first scene holds one, kept across loads.
#include <array>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "framework/AutoSingleton.h"

class NotificationManager : public AutoSingleton<NotificationManager> {
 public:
  static const std::vector<std::string> DailyTitles;
  static const std::vector<std::string> DailyBodies;
  static const std::vector<std::string> WeekendTitles;
  static const std::vector<std::string> WeekendBodies;
  static const std::vector<std::string> WinbackTitles;
  static const std::vector<std::string> WinbackBodies;
  static constexpr std::array<int, 2> WeekdayHours = {12, 21};
  static constexpr std::array<int, 3> WeekendHours = {10, 12, 21};
  static constexpr int ScheduleDaysAhead = 14;
  static constexpr int WinbackMinInactiveDays = 3;
  static constexpr int WinbackMaxInactiveDays = 5;
  static constexpr int WinbackHour = 12;
  static constexpr const char* kPermissionKey = "Velorim_AndroidNotificationPermission";
  static constexpr const char* kPostNotifications = "android.permission.POST_NOTIFICATIONS";

  bool isPauseToShowAds = false;

  void Awake() override;
  void Start() override { Init(); }
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  void Init();
  void SendQuitApplicationNotification();
  void SendDayNotification();
  void ScheduleRecurringNotifications();
  void ScheduleWinbackIfInactive();
  void ScheduleSlot(const engine::DateTime& date, int hour, int minute, const std::vector<std::string>* titlePool,
                    const std::vector<std::string>* bodyPool);
  static void PickRandomPair(const std::vector<std::string>* titlePool, const std::vector<std::string>* bodyPool,
                             std::string& title, std::string& body);
  /// Logs "Show notification" only. No caller.
  void SendShortNoti(float time);
  /// The permission request (after the start-up routine, once per start).
  void CheckAndRequestPermission();
};
