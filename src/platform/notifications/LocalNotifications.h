#pragma once
// LocalNotifications: the in-process notification package. It keeps every entry it was given
// (Entries(), in order) with its status, and each frame in which the application is paused or
// without focus it marks as Delivered the Scheduled entries whose fire time has passed on the
// device's local clock. With a data folder set, sends, cancels and deliveries are appended to
// <data>/notifications.jsonl:
//   {"type":"scheduled","id":n,"channel":...,"title":...,"text":...,"fire":"yyyy-MM-dd HH:mm:ss"}
//   {"type":"delivered","id":n,...}   {"type":"cancel_all","count":n}
// The permission: Options::granted, and the answer a request gives (Options::grantOnRequest).
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/JsonLinesFile.h"
#include "platform/notifications/Notifications.h"

namespace platform {

class LocalNotifications final : public INotifications {
 public:
  struct Options {
    bool granted = false;
    bool grantOnRequest = true;
  };

  LocalNotifications();
  ~LocalNotifications() override;
  void SetOptions(const Options& o) { options_ = o; }
  void SetDataFolder(const std::string& folder) { file_.SetFolder(folder); }

  const std::vector<NotificationEntry>& Entries() const { return entries_; }
  std::vector<NotificationEntry> Delivered() const;
  const std::vector<std::string>& PermissionRequests() const { return requests_; }
  int cancelAllCalls() const { return cancelAll_; }
  /// Marks the due entries Delivered now (what a frame in the background does).
  void DeliverDue();

  void RegisterChannel(const NotificationChannel& channel) override;
  void DeleteChannel(const std::string& id) override;
  std::optional<NotificationChannel> GetChannel(const std::string& id) const override;
  int SendNotification(const Notification& notification, const std::string& channelId) override;
  void CancelAllNotifications() override;
  std::vector<NotificationEntry> Pending() const override;
  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override;

 private:
  void Poll();
  Options options_;
  std::vector<NotificationChannel> channels_;
  std::vector<NotificationEntry> entries_;
  std::vector<std::string> requests_;
  std::vector<std::string> grantedNames_;
  std::vector<std::string> answering_;
  int nextId_ = 1;
  int cancelAll_ = 0;
  JsonLinesFile file_{"notifications.jsonl"};
  engine::Engine* engine_ = nullptr;
  engine::Engine::HookId hook_ = 0;
};

}  // namespace platform
