/*
 * Simulates an ad network in process: each load or show takes its result from a script and queues
 * its events as delayed jobs, which a per-frame hook runs. Full-screen ads and banner views share
 * one handle counter and one entry list. Jobs keep a handle, not a pointer, and look the entry up
 * again when they run, which is how a destroyed ad or a superseded banner load falls silent. Calls
 * are also recorded with their time, so that they can be inspected afterwards.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/WebRequest.h"
#include "engine/text/EnumText.h"
#include "engine/time/Time.h"

namespace platform {
namespace {

// Steps through a scripted list and then repeats its last value: {false, true} yields false, true,
// true and so on. An empty list yields the fallback and leaves the index alone.
template <class T>
T Pick(const std::vector<T>& list, size_t& index, T fallback) {
  if (list.empty()) return fallback;
  T v = list[std::min(index, list.size() - 1)];
  ++index;
  return v;
}

// Index into loadIndex_ and showIndex_, so each format advances through its script independently
// of the others.
size_t Slot(NetworkAdFormat f) { return static_cast<size_t>(f); }

bool Online() { return engine::Network::internetReachability() != engine::NetworkReachability::NotReachable; }

// Every pair gets a leading space, so the result can be appended straight to a view number, as in
// "7 collapsible=bottom".
std::string Describe(const AdRequest& request) {
  std::string out;
  for (const auto& [k, v] : request.extras) out += fmt::format(" {}={}", k, v);
  return out;
}

}  // namespace

// ---- the facade ----

namespace {
// Held as an engine service, so the installed SDK belongs to the current engine rather than to the
// process.
struct AdNetworkHolder final : engine::EngineService {
  std::unique_ptr<IAdNetwork> sdk;
};
AdNetworkHolder& Holder() { return engine::Engine::Get().Service<AdNetworkHolder>(); }
}  // namespace

IAdNetwork& AdNetwork::Sdk() {
  AdNetworkHolder& h = Holder();
  // Also runs after Install was given null: the next use then creates a fresh local network.
  if (!h.sdk) h.sdk = std::make_unique<LocalAdNetwork>();
  return *h.sdk;
}

// Creates the local network if none is installed yet, because it asks Sdk first.
LocalAdNetwork* AdNetwork::Local() { return dynamic_cast<LocalAdNetwork*>(&Sdk()); }

void AdNetwork::Install(std::unique_ptr<IAdNetwork> sdk) { Holder().sdk = std::move(sdk); }

constexpr auto kNetworkAdEventTypeNames = std::to_array<engine::EnumEntry<NetworkAdEventType>>({
    {NetworkAdEventType::Loaded, "Loaded"},
    {NetworkAdEventType::LoadFailed, "LoadFailed"},
    {NetworkAdEventType::Opened, "Opened"},
    {NetworkAdEventType::Closed, "Closed"},
    {NetworkAdEventType::FailedToPresent, "FailedToPresent"},
    {NetworkAdEventType::Impression, "Impression"},
    {NetworkAdEventType::Paid, "Paid"},
    {NetworkAdEventType::Clicked, "Clicked"},
    {NetworkAdEventType::RewardEarned, "RewardEarned"},
});

// The names and the "?" fallback are string literals, so data() is a terminated C string that
// outlives the call.
const char* ToString(NetworkAdEventType type) { return engine::EnumNameIn(kNetworkAdEventTypeNames, type, "?").data(); }

constexpr auto kNetworkAdFormatNames = std::to_array<engine::EnumEntry<NetworkAdFormat>>({
    {NetworkAdFormat::AppOpen, "APP_OPEN"},
    {NetworkAdFormat::Interstitial, "INTERSTITIAL"},
    {NetworkAdFormat::Rewarded, "REWARDED"},
    {NetworkAdFormat::Banner, "BANNER"},
});

const char* ToString(NetworkAdFormat format) { return engine::EnumNameIn(kNetworkAdFormatNames, format, "?").data(); }

// ---- the in-process network ----

LocalAdNetwork::LocalAdNetwork() : engine_(&engine::Engine::Get()) {
  // The hook captures this, so it has to be removed before the object goes away; the destructor
  // does that.
  hook_ = engine_->AddHook(engine::FramePhase::Poll, [this] { Poll(); });
}

LocalAdNetwork::~LocalAdNetwork() {
  // The stored engine pointer is used only if it is still the current engine; otherwise it may
  // refer to one that is gone.
  if (engine::Engine::Current() == engine_) engine_->RemoveHook(hook_);
}

void LocalAdNetwork::Record(std::string what, std::string detail, AdRequest request) {
  calls_.push_back(Call{std::move(what), std::move(detail), std::move(request), engine::Time::unscaledTime});
}

// Returns copies in call order, so the result stays valid while further calls are recorded.
std::vector<LocalAdNetwork::Call> LocalAdNetwork::CallsNamed(const std::string& what) const {
  std::vector<Call> out;
  for (const Call& c : calls_)
    if (c.what == what) out.push_back(c);
  return out;
}

// New listeners go to the end of the list, which gives delivery in subscription order.
int LocalAdNetwork::Subscribe(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void LocalAdNetwork::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

// Banner shares the interstitial branch here, but the banner methods read script_.banner directly
// and do not come through this switch.
const LocalAdNetwork::FormatScript& LocalAdNetwork::ScriptOf(NetworkAdFormat f) const {
  switch (f) {
    case NetworkAdFormat::AppOpen:
      return script_.appOpen;
    case NetworkAdFormat::Rewarded:
      return script_.rewarded;
    case NetworkAdFormat::Interstitial:
    case NetworkAdFormat::Banner:
      break;
  }
  return script_.interstitial;
}

LocalAdNetwork::FormatScript& LocalAdNetwork::ScriptOf(NetworkAdFormat f) {
  // Casting const away is valid because this overload runs on a non-const object; it keeps the
  // format switch in one place.
  return const_cast<FormatScript&>(static_cast<const LocalAdNetwork*>(this)->ScriptOf(f));
}

// Null for a handle that is unknown or destroyed. Treat the pointer as short-lived, since creating
// or destroying entries changes the list.
LocalAdNetwork::Entry* LocalAdNetwork::Find(int handle) {
  for (auto& [h, e] : entries_)
    if (h == handle) return &e;
  return nullptr;
}

const LocalAdNetwork::Entry* LocalAdNetwork::Find(int handle) const {
  for (const auto& [h, e] : entries_)
    if (h == handle) return &e;
  return nullptr;
}

int LocalAdNetwork::LoadFullScreen(NetworkAdFormat format, const std::string& adUnitId, const AdRequest& request) {
  if (format == NetworkAdFormat::Banner) format = NetworkAdFormat::Interstitial;  // banners load into views
  const int handle = nextHandle_++;
  Record("LoadFullScreen", fmt::format("{} {}", ToString(format), adUnitId), request);
  Entry e;
  e.format = format;
  e.unit = adUnitId;
  entries_.emplace_back(handle, e);
  // The result is fixed at the call, not when the delay ends. While offline the script is not
  // consulted, so its next entry is kept for the next online load.
  const bool ok = Online() && Pick(ScriptOf(format).loads, loadIndex_[Slot(format)], true);
  const std::string error = !Online() ? "No network" : "No fill";
  After(ScriptOf(format).loadDelay, [this, handle, format, ok, error] {
    Entry* entry = Find(handle);
    // The entry is missing after Destroy, and already gone if Show was called before loading
    // finished; in both cases the load reports nothing.
    if (!entry || entry->gone) return;
    entry->loaded = ok;
    // A failed ad is marked gone but stays in the list, because Emit drops events whose handle it
    // cannot find.
    entry->gone = !ok;
    entry->loadedAt = engine::Time::unscaledTime;
    NetworkAdEvent ev;
    ev.type = ok ? NetworkAdEventType::Loaded : NetworkAdEventType::LoadFailed;
    ev.format = format;
    ev.handle = handle;
    if (!ok) ev.error = error;
    Emit(std::move(ev));
  });
  return handle;
}

bool LocalAdNetwork::CanShowAd(int ad) const {
  const Entry* e = Find(ad);
  if (!e || e->gone || !e->loaded || e->format == NetworkAdFormat::Banner) return false;
  const double expiry = ScriptOf(e->format).expireAfter;
  // A negative expiry means the ad does not expire. With an expiry of 10 and a load at time 5, it
  // can be shown until just before 15.
  return expiry < 0 || engine::Time::unscaledTime - e->loadedAt < expiry;
}

void LocalAdNetwork::Show(int ad) {
  Record("Show", std::to_string(ad));
  Entry* e = Find(ad);
  const NetworkAdFormat format = e ? e->format : NetworkAdFormat::Interstitial;
  // Evaluated before the ad is marked gone below, since CanShowAd would then be false. One
  // full-screen ad at a time: a show during another fails, and still uses up the ad.
  const bool can = CanShowAd(ad) && fullScreenAd_ == 0;
  if (e && e->format != NetworkAdFormat::Banner) e->gone = true;
  NetworkShowOutcome outcome = NetworkShowOutcome::PresentFailed;
  if (can) {
    const NetworkShowOutcome fallback =
        format == NetworkAdFormat::Rewarded ? NetworkShowOutcome::RewardThenClose : NetworkShowOutcome::Close;
    outcome = Pick(ScriptOf(format).shows, showIndex_[Slot(format)], fallback);
    // Formats without a reward reduce any successful outcome to a plain close, whatever their
    // script says.
    if (format != NetworkAdFormat::Rewarded && outcome != NetworkShowOutcome::PresentFailed)
      outcome = NetworkShowOutcome::Close;
  }
  auto make = [ad, format](NetworkAdEventType t) {
    NetworkAdEvent ev;
    ev.type = t;
    ev.format = format;
    ev.handle = ad;
    return ev;
  };
  if (outcome == NetworkShowOutcome::PresentFailed) {
    // Calls the listeners directly instead of through Emit, so even a handle with no entry gets
    // its failure event.
    After(0, [this, make] {
      NetworkAdEvent ev = make(NetworkAdEventType::FailedToPresent);
      ev.error = "The ad cannot be shown";
      // A shown or failed ad is gone, yet its failure still reaches the subscribers.
      for (auto& [id, l] : std::vector(listeners_))
        if (l) l(ev);
    });
    return;
  }
  // Claimed at once, before Opened is delivered, so a second Show in the same frame is refused.
  fullScreenAd_ = ad;
  fullScreenFormat_ = format;
  const FormatScript& s = ScriptOf(format);
  const double revenue = s.revenue;
  const std::string currency = s.currency;
  // The ad on screen is consumed, but its own events still reach the subscribers.
  auto deliver = [this](NetworkAdEvent ev) {
    for (auto& [id, l] : std::vector(listeners_))
      if (l) l(ev);
  };
  // Queued ahead of the closing job. Calls due at the same time run in queue order, so Opened
  // comes before Closed even with a duration of 0.
  After(0, [deliver, make, revenue, currency] {
    deliver(make(NetworkAdEventType::Opened));
    deliver(make(NetworkAdEventType::Impression));
    NetworkAdEvent paid = make(NetworkAdEventType::Paid);
    paid.value = revenue;
    paid.currency = currency;
    deliver(paid);
  });
  auto closed = [this, deliver, make, ad] {
    // Cleared before Closed is delivered, so a listener may show the next ad from inside its
    // handler.
    if (fullScreenAd_ == ad) fullScreenAd_ = 0;
    deliver(make(NetworkAdEventType::Closed));
  };
  auto reward = [deliver, make] { deliver(make(NetworkAdEventType::RewardEarned)); };
  switch (outcome) {
    case NetworkShowOutcome::RewardThenClose:
      After(s.duration, [this, reward, closed] {
        reward();
        // Queued from within a running job, so Closed arrives in a later frame than the reward;
        // the next case does the same the other way round.
        After(0, closed);
      });
      break;
    case NetworkShowOutcome::CloseThenReward:
      After(s.duration, [this, reward, closed] {
        closed();
        After(0, reward);
      });
      break;
    case NetworkShowOutcome::Close:
    case NetworkShowOutcome::PresentFailed:
      After(s.duration, closed);
      break;
  }
}

void LocalAdNetwork::Destroy(int handle) {
  Record("Destroy", std::to_string(handle));
  Entry* e = Find(handle);
  if (!e) return;
  // Removing the entry is what cancels pending loads: their jobs no longer find the handle.
  std::erase_if(entries_, [handle](const auto& p) { return p.first == handle; });
  if (expandedView_ == handle) expandedView_ = 0;
}

int LocalAdNetwork::CreateBannerView(const std::string& adUnitId, BannerSize size, BannerPosition position) {
  const int handle = nextHandle_++;
  Record("CreateBannerView", fmt::format("{} {} {}", adUnitId,
                                         size.fullWidthAdaptive ? std::string("full-width-adaptive")
                                                                : fmt::format("{}x{}", size.width, size.height),
                                         position == BannerPosition::Bottom ? "bottom" : "top"));
  Entry e;
  e.format = NetworkAdFormat::Banner;
  e.unit = adUnitId;
  entries_.emplace_back(handle, e);
  return handle;
}

void LocalAdNetwork::LoadBanner(int view, const AdRequest& request) {
  Record("LoadBanner", std::to_string(view) + Describe(request), request);
  Entry* e = Find(view);
  if (!e || e->format != NetworkAdFormat::Banner) return;
  // Each load takes a new serial. If a second load moves it from 4 to 5 before the first reports,
  // the job holding 4 returns without an event.
  const int serial = ++e->loadSerial;
  const bool ok = Online() && Pick(script_.banner.loads, loadIndex_[Slot(NetworkAdFormat::Banner)], true);
  const std::string error = !Online() ? "No network" : "No fill";
  // Any non-empty value counts, so "top" and "bottom" behave alike here.
  const bool collapsible = !request.Extra("collapsible").empty();
  After(script_.banner.loadDelay, [this, view, serial, ok, error, collapsible] {
    Entry* entry = Find(view);
    if (!entry || entry->loadSerial != serial) return;
    entry->loaded = ok;
    entry->collapsible = ok && collapsible;
    // Lets every load pay once more, even if the view paid for its previous advertisement.
    entry->paidThisLoad = false;
    NetworkAdEvent ev;
    ev.type = ok ? NetworkAdEventType::Loaded : NetworkAdEventType::LoadFailed;
    ev.format = NetworkAdFormat::Banner;
    ev.handle = view;
    if (!ok) ev.error = error;
    Emit(std::move(ev));
    // Covers a view that is already visible; for a hidden one the payment waits until
    // ShowBannerView. The view is looked up again, as a listener may just have destroyed it.
    PayBannerIfShown(view);
  });
}

void LocalAdNetwork::PayBannerIfShown(int view) {
  Entry* e = Find(view);
  if (!e || !e->visible || !e->loaded || e->paidThisLoad) return;
  // Set when the payment is queued, not when it is delivered, so hiding and showing the view in
  // between does not pay twice for one load.
  e->paidThisLoad = true;
  const int serial = e->loadSerial;
  After(0, [this, view, serial] {
    Entry* entry = Find(view);
    if (!entry || entry->loadSerial != serial) return;
    NetworkAdEvent ev;
    ev.format = NetworkAdFormat::Banner;
    ev.handle = view;
    ev.type = NetworkAdEventType::Impression;
    Emit(ev);
    ev.type = NetworkAdEventType::Paid;
    ev.value = script_.banner.revenue;
    ev.currency = script_.banner.currency;
    Emit(ev);
    if (!entry->collapsible) return;
    expandedView_ = view;
    ev = NetworkAdEvent{};
    ev.format = NetworkAdFormat::Banner;
    ev.handle = view;
    ev.type = NetworkAdEventType::Opened;
    Emit(ev);
    // A negative delay leaves the banner expanded, with no Closed queued.
    if (script_.banner.collapseAfter < 0) return;
    After(script_.banner.collapseAfter, [this, view, serial] {
      Entry* again = Find(view);
      // Skips the collapse if the view was destroyed, loaded again, or is no longer the expanded
      // one.
      if (!again || again->loadSerial != serial || expandedView_ != view) return;
      expandedView_ = 0;
      NetworkAdEvent closed;
      closed.format = NetworkAdFormat::Banner;
      closed.handle = view;
      closed.type = NetworkAdEventType::Closed;
      Emit(closed);
    });
  });
}

void LocalAdNetwork::ShowBannerView(int view) {
  Record("ShowBannerView", std::to_string(view));
  Entry* e = Find(view);
  if (!e || e->format != NetworkAdFormat::Banner) return;
  e->visible = true;
  PayBannerIfShown(view);
}

void LocalAdNetwork::HideBannerView(int view) {
  Record("HideBannerView", std::to_string(view));
  Entry* e = Find(view);
  if (!e || e->format != NetworkAdFormat::Banner) return;
  e->visible = false;
}

LocalAdNetwork::OnScreenState LocalAdNetwork::OnScreen() const {
  OnScreenState s;
  s.fullScreen = fullScreenAd_ != 0;
  // Meaningful only while fullScreen is true, because the format is not reset when an ad closes.
  s.format = fullScreenFormat_;
  for (const auto& [h, e] : entries_)
    if (e.format == NetworkAdFormat::Banner && e.visible && e.loaded) s.banner = true;
  s.bannerExpanded = expandedView_ != 0;
  return s;
}

void LocalAdNetwork::After(double delay, std::function<void()> fn) { jobs_.After(delay, std::move(fn)); }

// Used for load and banner events. The handle is checked once, before the first listener is
// called.
void LocalAdNetwork::Emit(NetworkAdEvent e) {
  if (!Find(e.handle)) return;  // destroyed: no further events
  auto copy = listeners_;       // a listener may subscribe or unsubscribe
  for (auto& [id, l] : copy)
    if (l) l(e);
}

// Queued events are delivered from here, which keeps them out of the call that caused them.
void LocalAdNetwork::Poll() { jobs_.Run(); }

}  // namespace platform
