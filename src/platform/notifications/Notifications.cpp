/*
 * Provides the engine's notification SDK, created on first use unless one was installed, and
 * implements the in-process version. Sent notifications become Scheduled entries; the Poll hook
 * turns due ones into Delivered while the engine is paused or unfocused, and cancelling removes
 * those still Scheduled. Permission requests are also answered by Poll, so a request changes
 * nothing until a later poll.
 */
#include "platform/notifications/Notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "platform/notifications/LocalNotifications.h"

namespace platform {

namespace {
struct NotificationsHolder final : engine::EngineService {
  std::unique_ptr<INotifications> sdk;
};
NotificationsHolder& Holder() { return engine::Engine::Get().Service<NotificationsHolder>(); }

engine::DateTime LocalNow() { return engine::DateTime::Now(); }

nlohmann::json EntryLine(const char* type, const NotificationEntry& e) {
  return {{"type", type},
          {"id", e.id},
          {"channel", e.channelId},
          {"title", e.notification.title},
          {"text", e.notification.text},
          {"fire", e.notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss")}};
}
}  // namespace

INotifications& Notifications::Sdk() {
  NotificationsHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalNotifications>();
  return *h.sdk;
}

LocalNotifications* Notifications::Local() { return dynamic_cast<LocalNotifications*>(&Sdk()); }

void Notifications::Install(std::unique_ptr<INotifications> sdk) { Holder().sdk = std::move(sdk); }

LocalNotifications::LocalNotifications() : engine_(&engine::Engine::Get()) {
  hook_ = engine_->AddHook(engine::FramePhase::Poll, [this] { Poll(); });
}

LocalNotifications::~LocalNotifications() {
  // The hook captures this object, so it is taken off while its engine is still the current one.
  if (engine::Engine::Current() == engine_) engine_->RemoveHook(hook_);
}

std::vector<NotificationEntry> LocalNotifications::Delivered() const {
  std::vector<NotificationEntry> out;
  for (const auto& e : entries_)
    if (e.status == NotificationStatus::Delivered) out.push_back(e);
  return out;
}

void LocalNotifications::Poll() {
  // The waiting names are taken out of the list before the loop, so each request is answered once.
  // The option is read now, not at the request; a refused name is simply dropped and may be
  // requested again.
  for (const auto& name : std::exchange(answering_, {}))
    if (options_.grantOnRequest) grantedNames_.push_back(name);
  if (engine_->isPaused() || !engine_->isFocused()) DeliverDue();
}

void LocalNotifications::DeliverDue() {
  // Read once, so that every entry is judged against the same instant; an entry whose fire time
  // equals it is due.
  const engine::DateTime now = LocalNow();
  for (auto& e : entries_) {
    if (e.status != NotificationStatus::Scheduled || e.notification.fireTime > now) continue;
    e.status = NotificationStatus::Delivered;
    file_.Append(EntryLine("delivered", e));
  }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Removing any channel with the same id first makes registration a replacement and keeps ids
  // unique; the replaced channel moves to the end.
  DeleteChannel(channel.id);
  channels_.push_back(channel);
}

void LocalNotifications::DeleteChannel(const std::string& id) {
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == id; });
}

std::optional<NotificationChannel> LocalNotifications::GetChannel(const std::string& id) const {
  for (const auto& c : channels_)
    if (c.id == id) return c;
  return std::nullopt;
}

int LocalNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
  // Ids start at 1 and keep counting up after a cancel, so a cancelled entry's id is not handed
  // out again by this object.
  NotificationEntry e{nextId_++, channelId, notification, NotificationStatus::Scheduled};
  // Written before the entry is moved into the list, since the move may leave its texts empty.
  file_.Append(EntryLine("scheduled", e));
  entries_.push_back(std::move(e));
  return entries_.back().id;
}

void LocalNotifications::CancelAllNotifications() {
  ++cancelAll_;
  const auto before = entries_.size();
  // Delivered entries stay as history. With five entries, two of them delivered, three are erased
  // and the logged count is 5 - 2 = 3.
  std::erase_if(entries_, [](const NotificationEntry& e) { return e.status == NotificationStatus::Scheduled; });
  file_.Append({{"type", "cancel_all"}, {"count", before - entries_.size()}});
}

std::vector<NotificationEntry> LocalNotifications::Pending() const {
  std::vector<NotificationEntry> out;
  for (const auto& e : entries_)
    if (e.status == NotificationStatus::Scheduled) out.push_back(e);
  return out;
}

bool LocalNotifications::HasPermission(const std::string& permission) const {
  // The granted option covers every permission name; otherwise the exact name must have been
  // granted through a request.
  return options_.granted || std::find(grantedNames_.begin(), grantedNames_.end(), permission) != grantedNames_.end();
}

void LocalNotifications::RequestPermission(const std::string& permission) {
  // This list is the lasting record of requests, repeats included, while answering_ holds only
  // those awaiting the next poll.
  requests_.push_back(permission);
  answering_.push_back(permission);
}

}  // namespace platform
