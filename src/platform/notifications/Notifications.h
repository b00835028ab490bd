#pragma once
// The local-notification package as the game sees it: channels, scheduling, cancelling, the list
// of pending notifications, and the runtime permission.
//
// Contract (binding for every implementation):
// - Every call is made on the main thread and returns at once.
// - fireTime is a local date-time of the device clock. SendNotification returns the new entry's
//   id (unique per run). A notification waits as Scheduled until its fire time; one whose fire time
//   has passed while the application is in the background is Delivered.
// - CancelAllNotifications removes every Scheduled entry (delivered ones stay in the record).
// - HasPermission / RequestPermission take the platform's permission name; a request is answered
//   later, never inside the call.
// - Notifications::Sdk() is the current engine's package: a LocalNotifications unless a test
//   installed another.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/DateTime.h"

namespace platform {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  std::vector<long> vibrationPattern;
  int lockScreenVisibility = 0;
  std::string group;
};

struct Notification {
  std::string title;
  std::string text;
  engine::DateTime fireTime;
  engine::Color color;
  std::string smallIcon;
  std::string largeIcon;
  bool showTimestamp = false;
  int style = 0;
};

enum class NotificationStatus { Scheduled, Delivered };

struct NotificationEntry {
  int id = 0;
  std::string channelId;
  Notification notification;
  NotificationStatus status = NotificationStatus::Scheduled;
};

class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void DeleteChannel(const std::string& id) = 0;
  virtual std::optional<NotificationChannel> GetChannel(const std::string& id) const = 0;
  virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
  virtual void CancelAllNotifications() = 0;
  /// Entries still Scheduled, in the order they were sent.
  virtual std::vector<NotificationEntry> Pending() const = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
};

class LocalNotifications;

class Notifications {
 public:
  static INotifications& Sdk();
  static LocalNotifications* Local();
  static void Install(std::unique_ptr<INotifications> sdk);
};

}  // namespace platform
