#pragma once
// NotificationSupport: the game's notification channel and the building of each notification
// (static operations over the platform's notification package). Every notification goes on the
// channel "Velorim: Bus Puzzle", in the game's orange (RGB 255, 70, 0), with the application's
// small and large icons, its time stamp shown and the big-text style. Times are local date-times
// of the device clock; CurrentTimeInSecond is 64-bit (whole seconds from 1970-01-01 00:00 to the
// local now), so dates after 2038 keep working.
#include <cstdint>
#include <string>

#include "engine/text/DateTime.h"

class NotificationSupport {
 public:
  static constexpr const char* channel_id = "Velorim: Bus Puzzle";
  static constexpr const char* title_noti = "Velorim: Bus Puzzle";
  static constexpr const char* subject_title = "Velorim: Bus Puzzle";

  /// Deletes the channel when it exists, then registers it with the game's settings.
  static void RegisterChannel();
  /// Sends only when fireTime is later than now (whole seconds); earlier or equal times are dropped.
  static void CreateNotificationAt(const std::string& content, const std::string& title,
                                   const engine::DateTime& fireTime);
  /// Builds and sends one notification; the package's id.
  static int CreateNotification(const std::string& content, const std::string& title, const engine::DateTime& fireTime);
  /// Local today + day days at hour:minute, through CreateNotificationAt. No caller.
  static void CreateNotificationDayZ(const std::string& content, const std::string& title, int day, int hour,
                                     int minute);
  static int64_t CurrentTimeInSecond();
  /// Whole seconds from 1970-01-01 00:00 to a local date-time.
  static int64_t ToSeconds(const engine::DateTime& localTime);
};
