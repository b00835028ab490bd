/*
 * Registers the game's channel with the platform package and sends notifications on it; those that
 * come through CreateNotificationAt are dropped once their time has come. RegisterChannel has to
 * run first, since Android 8 and later show nothing sent on an unregistered channel.
 */
#include "services/NotificationSupport.h"

#include "platform/notifications/Notifications.h"

using platform::Notifications;

namespace {
constexpr int64_t kEpochTicks = 621355968000000000LL;  // 1970-01-01 00:00
}  // namespace

void NotificationSupport::RegisterChannel() {
  auto& sdk = Notifications::Sdk();
  if (sdk.GetChannel(channel_id)) sdk.DeleteChannel(channel_id);
  platform::NotificationChannel c;
  c.id = channel_id;
  c.name = "Velorim";
  c.description = "Generic notifications";
  c.importance = 4;
  c.canBypassDnd = true;
  c.canShowBadge = true;
  c.enableLights = true;
  c.enableVibration = true;
  c.lockScreenVisibility = 1;
  sdk.RegisterChannel(c);
}

// Rounds down on both sides of the epoch, where plain division would round towards zero: one tick
// before 1970 gives -1, not 0.
int64_t NotificationSupport::ToSeconds(const engine::DateTime& localTime) {
  const int64_t ticks = localTime.Ticks() - kEpochTicks;
  return ticks >= 0 ? ticks / engine::TimeSpan::TicksPerSecond
                    : -((-ticks + engine::TimeSpan::TicksPerSecond - 1) / engine::TimeSpan::TicksPerSecond);
}

int64_t NotificationSupport::CurrentTimeInSecond() { return ToSeconds(engine::DateTime::Now()); }

void NotificationSupport::CreateNotificationAt(const std::string& content, const std::string& title,
                                               const engine::DateTime& fireTime) {
  // Both sides are cut to whole seconds, so a time 0.8 s ahead but within the same second is
  // dropped too.
  if (ToSeconds(fireTime) <= CurrentTimeInSecond()) return;
  CreateNotification(content, title, fireTime);
}

// Makes no time check of its own; a caller that may hold a past time goes through
// CreateNotificationAt.
int NotificationSupport::CreateNotification(const std::string& content, const std::string& title,
                                            const engine::DateTime& fireTime) {
  platform::Notification n;
  n.title = title;
  n.text = content;
  n.fireTime = fireTime;
  n.color = engine::Color(1.0f, 0.27450982f, 0.0f, 1.0f);
  n.smallIcon = "small_icon";
  n.largeIcon = "large_icon";
  n.showTimestamp = true;
  n.style = 2;
  return Notifications::Sdk().SendNotification(n, channel_id);
}

void NotificationSupport::CreateNotificationDayZ(const std::string& content, const std::string& title, int day,
                                                 int hour, int minute) {
  // Counts from midnight: day 1, hour 21, minute 30 gives tomorrow at 21:30, while day 0 with an
  // hour already gone sends nothing.
  const engine::DateTime at = engine::DateTime::Today().AddDays(day).AddHours(hour).AddMinutes(minute);
  CreateNotificationAt(content, title, at);
}
