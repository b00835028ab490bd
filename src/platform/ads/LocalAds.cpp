/*
 * Plays an ads SDK in-process from a script: it parses the script from JSON, answers ad and
 * consent calls with delayed events and callbacks, and records much of what it is asked. Calls
 * change state at once and queue their outcome through After; the engine's Poll hook runs that
 * queue, and Emit hands ad events to the listeners. Ads need Initialize to have completed, then a
 * load, then a show; consent forms need a successful information update first. Shows and forms
 * carry numbers, so that an answer given on screen makes the scripted ending already in the queue
 * do nothing.
 */
#include "platform/ads/LocalAds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/time/Time.h"

namespace platform {
namespace {

using nlohmann::json;

// Reads an optional number. A missing key succeeds and leaves `out` at its default, as in the
// other Read helpers; a wrong type or a value outside the range sets `error` and leaves `out`
// alone. Both ends belong to the range: with [0, 1e6], 0 passes and -0.1 fails.
bool ReadNumber(const json& j, const char* key, double& out, std::string& error, double min, double max) {
  if (!j.contains(key)) return true;
  const json& v = j.at(key);
  if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max) {
    error = fmt::format("\"{}\" must be a number in [{}, {}]", key, min, max);
    return false;
  }
  out = v.get<double>();
  return true;
}

bool ReadText(const json& j, const char* key, std::string& out, std::string& error) {
  if (!j.contains(key)) return true;
  if (!j.at(key).is_string()) {
    error = fmt::format("\"{}\" must be a text", key);
    return false;
  }
  out = j.at(key).get<std::string>();
  return true;
}

bool ReadBool(const json& j, const char* key, bool& out, std::string& error) {
  if (!j.contains(key)) return true;
  if (!j.at(key).is_boolean()) {
    error = fmt::format("\"{}\" must be true or false", key);
    return false;
  }
  out = j.at(key).get<bool>();
  return true;
}

// Refuses keys outside the list, so a misspelt key is reported instead of silently leaving a
// default in force. `j` must be an object, since iterator keys exist only there; the callers check
// that first.
bool OnlyKeys(const json& j, std::initializer_list<const char*> keys, const char* where, std::string& error) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; })) {
      error = fmt::format("unknown key \"{}\" in {}", it.key(), where);
      return false;
    }
  }
  return true;
}

// Longest "loads" or "shows" list accepted: 10000 entries pass, 10001 are refused with the same
// message as a value that is not a list.
constexpr size_t kMaxListLength = 10000;

// Overlays one format's settings on the defaults in `f`. On failure `f` may be partly changed;
// ParseScript then drops the whole script, so no half-read format gets out.
bool ReadFormat(const json& root, const char* name, bool fullScreen, LocalAds::FormatScript& f, std::string& error) {
  if (!root.contains(name)) return true;
  const json& j = root.at(name);
  if (!j.is_object()) {
    error = fmt::format("\"{}\" must be an object", name);
    return false;
  }
  if (!OnlyKeys(j, {"loadDelay", "loads", "shows", "duration", "revenue", "network"}, name, error)) return false;
  if (!ReadNumber(j, "loadDelay", f.loadDelay, error, 0.0, 1e6)) return false;
  if (!ReadNumber(j, "duration", f.duration, error, 0.0, 1e6)) return false;
  if (!ReadNumber(j, "revenue", f.revenue, error, 0.0, 1e6)) return false;
  if (!ReadText(j, "network", f.network, error)) return false;
  if (j.contains("loads")) {
    const json& l = j.at("loads");
    if (!l.is_array() || l.size() > kMaxListLength) {
      error = fmt::format("\"loads\" of {} must be a list of \"ok\" and \"fail\"", name);
      return false;
    }
    // A list in the script replaces the default list instead of extending it. An empty one is
    // allowed and makes Pick use its fallback.
    f.loads.clear();
    for (const json& e : l) {
      // Comparing the json value directly also covers entries that aren't strings: a number or
      // null equals neither word and ends in the error branch.
      if (e == "ok") {
        f.loads.push_back(true);
      } else if (e == "fail") {
        f.loads.push_back(false);
      } else {
        error = fmt::format("\"loads\" of {} must be a list of \"ok\" and \"fail\"", name);
        return false;
      }
    }
  }
  if (j.contains("shows")) {
    const json& s = j.at("shows");
    // The banner format is read with fullScreen false, so even an empty "shows" list there is an
    // error.
    if (!fullScreen || !s.is_array() || s.size() > kMaxListLength) {
      error = fmt::format("\"shows\" of {} must be a list of show outcomes (full-screen formats only)", name);
      return false;
    }
    f.shows.clear();
    for (const json& e : s) {
      if (e == "reward_then_hide") {
        f.shows.push_back(ShowOutcome::RewardThenHide);
      } else if (e == "hide_then_reward") {
        f.shows.push_back(ShowOutcome::HideThenReward);
      } else if (e == "no_reward") {
        f.shows.push_back(ShowOutcome::NoReward);
      } else if (e == "display_failed") {
        f.shows.push_back(ShowOutcome::DisplayFailed);
      } else {
        error = fmt::format("unknown show outcome in {}", name);
        return false;
      }
    }
  }
  return true;
}

bool ReadConsent(const json& root, LocalAds::ConsentScript& c, std::string& error) {
  if (!root.contains("consent")) return true;
  const json& j = root.at("consent");
  if (!j.is_object()) {
    error = "\"consent\" must be an object";
    return false;
  }
  // The && chain stops at the first failure, so `error` describes the first problem found. As with
  // the formats, fields read before it keep their new values in a script that ParseScript
  // discards.
  return OnlyKeys(j,
                  {"updateDelay", "updateError", "formRequired", "formError", "formDuration", "privacyOptionsRequired",
                   "canRequestAds", "cmpError"},
                  "consent", error) &&
         ReadNumber(j, "updateDelay", c.updateDelay, error, 0.0, 1e6) &&
         ReadText(j, "updateError", c.updateError, error) && ReadBool(j, "formRequired", c.formRequired, error) &&
         ReadText(j, "formError", c.formError, error) &&
         ReadNumber(j, "formDuration", c.formDuration, error, 0.0, 1e6) &&
         ReadBool(j, "privacyOptionsRequired", c.privacyOptionsRequired, error) &&
         ReadBool(j, "canRequestAds", c.canRequestAds, error) && ReadText(j, "cmpError", c.cmpError, error);
}

// Returns the entry at `index` and advances it; past the end the last entry repeats. With {true,
// false}, successive calls give true, false, false. An empty list gives `fallback` and leaves
// `index` where it is.
template <class T>
T Pick(const std::vector<T>& list, size_t& index, T fallback) {
  if (list.empty()) return fallback;
  T v = list[std::min(index, list.size() - 1)];
  ++index;
  return v;
}

}  // namespace

// Builds a complete script or none: settings go into a local Script, and the first error returns
// nullopt with the reason in `error`. Keys not given keep the defaults of Script.
std::optional<LocalAds::Script> LocalAds::ParseScript(std::string_view text, std::string& error) {
  // The last argument turns off exceptions: malformed text yields a discarded value, which the
  // next check turns into an error.
  json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the ads script is not a JSON object";
    return std::nullopt;
  }
  Script s;
  if (!OnlyKeys(root,
                {"initDelay", "country", "consentGeography", "tablet", "pauseAround", "interstitial", "rewarded",
                 "banner", "consent"},
                "the script", error))
    return std::nullopt;
  // The one number here that may be negative: Initialize takes a negative delay as an SDK that
  // doesn't start.
  if (!ReadNumber(root, "initDelay", s.initDelay, error, -1e6, 1e6)) return std::nullopt;
  if (!ReadText(root, "country", s.configuration.countryCode, error)) return std::nullopt;
  if (!ReadBool(root, "tablet", s.configuration.isTablet, error)) return std::nullopt;
  if (!ReadBool(root, "pauseAround", s.pauseAround, error)) return std::nullopt;
  std::string geo;
  if (!ReadText(root, "consentGeography", geo, error)) return std::nullopt;
  // Tests for the key rather than for an empty `geo`, so that an empty text in the script is an
  // error while a missing key keeps the default.
  if (root.contains("consentGeography")) {
    if (geo == "unknown") {
      s.configuration.consentGeography = ConsentGeography::Unknown;
    } else if (geo == "gdpr") {
      s.configuration.consentGeography = ConsentGeography::Gdpr;
    } else if (geo == "others") {
      s.configuration.consentGeography = ConsentGeography::Others;
    } else {
      error = "\"consentGeography\" must be \"unknown\", \"gdpr\" or \"others\"";
      return std::nullopt;
    }
  }
  if (!ReadFormat(root, "interstitial", true, s.interstitial, error)) return std::nullopt;
  if (!ReadFormat(root, "rewarded", true, s.rewarded, error)) return std::nullopt;
  if (!ReadFormat(root, "banner", false, s.banner, error)) return std::nullopt;
  if (!ReadConsent(root, s.consent, error)) return std::nullopt;
  return s;
}

// Replaces the current script only after the whole file has been parsed; on a read or parse error
// the former script stays in force and the reason is logged. Delays already queued keep the length
// they were queued with.
bool LocalAds::LoadScriptFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Debug::LogError("Ads script: cannot read " + path);
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto s = ParseScript(ss.str(), error);
  if (!s) {
    engine::Debug::LogError("Ads script " + path + ": " + error);
    return false;
  }
  script_ = std::move(*s);
  engine::Debug::Log(
      fmt::format("Ads script {}: the SDK starts {}", path,
                  script_.initDelay < 0 ? std::string("never") : fmt::format("after {} s", script_.initDelay)));
  return true;
}

// The hook captures `this`, so it has to be removed before the object goes away; the destructor
// does that.
LocalAds::LocalAds() : engine_(&engine::Engine::Get()) {
  hook_ = engine_->AddHook(engine::FramePhase::Poll, [this] { Poll(); });
}

LocalAds::~LocalAds() {
  // Removes the hook only while the engine it was added to is still the current one. If that
  // engine has gone or been replaced, engine_ must not be dereferenced.
  if (engine::Engine::Current() == engine_) engine_->RemoveHook(hook_);
}

void LocalAds::Record(std::string what, std::string detail) {
  calls_.push_back(Call{std::move(what), std::move(detail), engine::Time::unscaledTime});
}

// Returns the id stored with the listener; the increment happens after the return value is taken.
// Ids start at the initial nextListener_ and aren't reused after Unsubscribe, so an old id can't
// remove a newer listener.
int LocalAds::Subscribe(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void LocalAds::Unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void LocalAds::SetUserId(const std::string& id) {
  userId_ = id;
  Record("SetUserId", id);
}
void LocalAds::SetCreativeDebuggerEnabled(bool enabled) { creativeDebugger_ = enabled; }
// Sets both consent fields, as AnswerConsentForm does, so the two routes leave the same state.
void LocalAds::SetHasUserConsent(bool consent) {
  hasUserConsent_ = consent;
  consent_ = consent;
  Record("SetHasUserConsent", consent ? "true" : "false");
}
void LocalAds::SetDoNotSell(bool doNotSell) {
  doNotSell_ = doNotSell;
  Record("SetDoNotSell", doNotSell ? "true" : "false");
}

// Starts the SDK once. Calls made while the start is pending are recorded but queue nothing more,
// so a single SdkInitialized answers them; calls after the start each get their own event.
void LocalAds::Initialize() {
  Record("Initialize");
  auto started = [this] {
    initialized_ = true;
    AdEvent e;
    e.type = AdEventType::SdkInitialized;
    Emit(e);
  };
  // Must come before the initializing_ test: `started` doesn't clear that flag, so in the other
  // order a call after the start would return without an answer.
  if (initialized_) {  // already started: each call is answered
    After(0, started);
    return;
  }
  if (initializing_) return;
  initializing_ = true;
  if (script_.initDelay < 0) return;  // never starts
  After(script_.initDelay, started);
}

LocalAds::FormatScript& LocalAds::ScriptOf(AdFormat f) {
  switch (f) {
    case AdFormat::Interstitial:
      return script_.interstitial;
    case AdFormat::Rewarded:
      return script_.rewarded;
    case AdFormat::Banner:
      break;
  }
  return script_.banner;
}

// Finds the state of a format and unit id, adding a fresh entry if there is none. The same id
// under two formats gives two separate units. Const callers use FindUnit, which adds nothing.
LocalAds::Unit& LocalAds::UnitOf(AdFormat f, const std::string& id) {
  for (auto& [k, u] : units_)
    if (k.first == static_cast<int>(f) && k.second == id) return u;
  units_.push_back({{static_cast<int>(f), id}, Unit{}});
  return units_.back().second;
}

const LocalAds::Unit* LocalAds::FindUnit(AdFormat f, const std::string& id) const {
  for (const auto& [k, u] : units_)
    if (k.first == static_cast<int>(f) && k.second == id) return &u;
  return nullptr;
}

// Fills an event from the script as it stands when the event is made, so a script replaced between
// a call and its event already supplies the network name and revenue. Revenue is set for
// RevenuePaid only.
AdEvent LocalAds::Make(AdEventType t, AdFormat f, const std::string& unit, const std::string& placement) const {
  AdEvent e;
  e.type = t;
  e.format = f;
  e.adUnitId = unit;
  e.info.adUnitIdentifier = unit;
  e.info.placement = placement;
  e.info.adFormat = ToString(f);
  const FormatScript& s = f == AdFormat::Interstitial ? script_.interstitial
                          : f == AdFormat::Rewarded   ? script_.rewarded
                                                      : script_.banner;
  e.info.networkName = s.network;
  if (t == AdEventType::RevenuePaid) e.info.revenue = s.revenue;
  return e;
}

// Decides the result at the time of the call and delivers it after loadDelay. Going offline during
// the delay therefore doesn't change a load that was to succeed. A unit already loading or ready
// ignores the call, with no event.
void LocalAds::Load(AdFormat format, const std::string& adUnitId) {
  Record("Load", fmt::format("{} {}", ToString(format), adUnitId));
  Unit& u = UnitOf(format, adUnitId);
  if (u.loading || u.ready) return;
  u.loading = true;
  const bool online = engine::Network::internetReachability() != engine::NetworkReachability::NotReachable;
  // The order of the && matters: Pick runs only when the SDK has started and the network is there.
  // With loads {ok, fail}, an offline first attempt fails without using an entry, and the next
  // online load still gets "ok".
  const bool ok = initialized_ && online && Pick(ScriptOf(format).loads, u.loadIndex, true);
  std::string error = !initialized_ ? "SDK not initialised" : !online ? "No network" : "No fill";
  After(ScriptOf(format).loadDelay, [this, format, adUnitId, ok, error] {
    // Looks the unit up again instead of capturing `u`, because other units may have been added to
    // units_ during the delay.
    Unit& unit = UnitOf(format, adUnitId);
    unit.loading = false;
    unit.ready = ok;
    AdEvent e = Make(ok ? AdEventType::Loaded : AdEventType::LoadFailed, format, adUnitId);
    if (!ok) e.error = error;
    if (format == AdFormat::Banner && adUnitId == banner_.unit) {
      // The banner's state is updated before Emit, so a listener that handles Loaded and asks
      // OnScreen already sees the banner if it is shown.
      banner_.loaded = ok;
      PayBannerIfShown();
    }
    Emit(std::move(e));
  });
}

bool LocalAds::IsReady(AdFormat format, const std::string& adUnitId) const {
  const Unit* u = FindUnit(format, adUnitId);
  return initialized_ && u && u->ready;
}

// Before the SDK has started, or for a banner, the call is recorded and gets no event. Otherwise
// it ends in DisplayFailed or in a show whose steps are queued here: Displayed and RevenuePaid
// first, the scripted ending after `duration`.
void LocalAds::ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  Record("Show", fmt::format("{} {} {}", ToString(format), adUnitId, placement));
  if (!initialized_ || format == AdFormat::Banner) return;
  Unit& u = UnitOf(format, adUnitId);
  ShowOutcome outcome = ShowOutcome::DisplayFailed;
  // An ad that isn't ready, or one asked for while another is on screen, fails without using an
  // entry of "shows".
  if (u.ready && !fullScreenShown_) {
    outcome = Pick(ScriptOf(format).shows, u.showIndex, ShowOutcome::RewardThenHide);
    // Interstitials give no reward: each outcome except DisplayFailed becomes NoReward, including
    // the RewardThenHide fallback of an empty list.
    if (format == AdFormat::Interstitial && outcome != ShowOutcome::DisplayFailed) outcome = ShowOutcome::NoReward;
  }
  // The attempt uses up the ad even when it fails to display, so the unit has to be loaded again
  // before the next show.
  u.ready = false;
  if (outcome == ShowOutcome::DisplayFailed) {
    After(0, [this, format, adUnitId, placement] {
      AdEvent e = Make(AdEventType::DisplayFailed, format, adUnitId, placement);
      e.error = "Display failed";
      Emit(std::move(e));
    });
    return;
  }
  fullScreenShown_ = true;
  fullScreenFormat_ = format;
  fullScreenPlacement_ = placement;
  fullScreenUnit_ = adUnitId;
  // Identifies this show for the queued ending. If it is number 3 and AnswerFullScreen raises
  // showNumber_ to 4, `hidden` and `reward` still hold 3 and return without effect.
  const int show = ++showNumber_;
  const double duration = ScriptOf(format).duration;
  After(0, [this, format, adUnitId, placement] {
    if (script_.pauseAround) {
      engine_->SetApplicationFocus(false);
      engine_->SetApplicationPause(true);
    }
    Emit(Make(AdEventType::Displayed, format, adUnitId, placement));
    Emit(Make(AdEventType::RevenuePaid, format, adUnitId, placement));
  });
  auto hidden = [this, format, adUnitId, placement, show] {
    if (show != showNumber_) return;  // answered on screen already
    // Cleared before Hidden is emitted, so listeners to that event find the screen free.
    fullScreenShown_ = false;
    if (script_.pauseAround) {
      engine_->SetApplicationPause(false);
      engine_->SetApplicationFocus(true);
    }
    Emit(Make(AdEventType::Hidden, format, adUnitId, placement));
  };
  auto reward = [this, format, adUnitId, placement, show] {
    if (show != showNumber_) return;
    Emit(Make(AdEventType::RewardReceived, format, adUnitId, placement));
  };
  switch (outcome) {
    case ShowOutcome::RewardThenHide:
      // The lambdas are captured by copy because they are locals of this call and run long after
      // it has returned. The second step is queued from within the first, which keeps reward and
      // hiding in the scripted order.
      After(duration, [this, reward, hidden] {
        reward();
        After(0, hidden);
      });
      break;
    case ShowOutcome::HideThenReward:
      After(duration, [this, reward, hidden] {
        hidden();
        After(0, reward);
      });
      break;
    // DisplayFailed has returned above, so only NoReward gets here; its label completes the
    // switch.
    case ShowOutcome::NoReward:
    case ShowOutcome::DisplayFailed:
      After(duration, hidden);
      break;
  }
}

// There is one banner: once created, further calls are only recorded, whatever their unit. The
// unit is stored before Load so that the load's completion recognises it as the banner's.
void LocalAds::CreateBanner(const std::string& adUnitId, const std::string& placement, float width) {
  Record("CreateBanner", fmt::format("{} {} {}", adUnitId, placement, width));
  if (banner_.created) return;
  banner_.unit = adUnitId;
  banner_.placement = placement;
  banner_.created = true;
  Load(AdFormat::Banner, adUnitId);
}

// Pays once per show, when the banner is both shown and loaded. Called from both sides, so the
// later one pays: shown at 0 s and loaded at 0.5 s, the call from ShowBanner returns and the one
// from the load queues the payment.
void LocalAds::PayBannerIfShown() {
  if (!banner_.shown || !banner_.loaded || banner_.paidThisShow) return;
  banner_.paidThisShow = true;
  After(0, [this] { Emit(Make(AdEventType::RevenuePaid, AdFormat::Banner, banner_.unit, banner_.placement)); });
}

void LocalAds::ShowBanner(const std::string& adUnitId) {
  Record("ShowBanner", adUnitId);
  if (!banner_.created || adUnitId != banner_.unit || banner_.shown) return;
  banner_.shown = true;
  // A new show after HideBanner earns again, even without a new load. Showing a banner that is
  // already shown returns above and doesn't pay twice.
  banner_.paidThisShow = false;
  PayBannerIfShown();
}

void LocalAds::HideBanner(const std::string& adUnitId) {
  Record("HideBanner", adUnitId);
  if (adUnitId != banner_.unit) return;
  banner_.shown = false;
}

// ---- consent ----

void LocalAds::ShowForm(ConsentCallback done, std::string error, std::function<void()> closed) {
  // Counts the open forms for OnScreen; CloseForm lowers it once for each form, whether the delay
  // or an answer closes it.
  ++formsShown_;
  const int form = ++formNumber_;
  openForms_.push_back({form, std::move(done), std::move(error), std::move(closed)});
  After(script_.consent.formDuration, [this, form] { CloseForm(form); });
}

// Closes a form by number, from its timer or from AnswerConsentForm. Whichever comes second finds
// no such form and does nothing, so `done` runs once.
void LocalAds::CloseForm(int form) {
  auto it = std::find_if(openForms_.begin(), openForms_.end(), [form](const OpenForm& f) { return f.number == form; });
  if (it == openForms_.end()) return;  // answered already
  // Taken out of the list before the callbacks run: a callback may open another form, which
  // changes openForms_ and would invalidate `it`.
  OpenForm f = std::move(*it);
  openForms_.erase(it);
  --formsShown_;
  // `closed` runs first, so consentAnswered_ is already set when `done` asks CanRequestAds.
  if (f.closed) f.closed();
  if (f.done) f.done(f.error);
}

// Ends the ad on screen with the given answer in place of its scripted ending. Returns false,
// recording nothing, when no full-screen ad is shown.
bool LocalAds::AnswerFullScreen(AdAnswer answer) {
  if (!fullScreenShown_) return false;
  Record("Answer", answer == AdAnswer::Close ? "close" : answer == AdAnswer::Reward ? "reward" : "fail");
  ++showNumber_;  // the scripted ending no longer runs
  fullScreenShown_ = false;
  // Copies for the queued lambda: the screen is free from now on, and a new show could overwrite
  // these members before the lambda runs.
  const AdFormat format = fullScreenFormat_;
  const std::string unit = fullScreenUnit_, placement = fullScreenPlacement_;
  After(0, [this, answer, format, unit, placement] {
    if (script_.pauseAround) {
      engine_->SetApplicationPause(false);
      engine_->SetApplicationFocus(true);
    }
    if (answer == AdAnswer::Fail) {
      AdEvent e = Make(AdEventType::DisplayFailed, format, unit, placement);
      e.error = "Display failed";
      Emit(std::move(e));
      return;
    }
    // Reward on an interstitial just closes it. For a rewarded ad the reward comes before Hidden,
    // in the same step.
    if (answer == AdAnswer::Reward && format == AdFormat::Rewarded)
      Emit(Make(AdEventType::RewardReceived, format, unit, placement));
    Emit(Make(AdEventType::Hidden, format, unit, placement));
  });
  return true;
}

// Answers the form opened last. Consent is stored before CloseForm, so the form's callback sees
// the new choice; the error passed to that callback is the scripted one, for accept and decline
// alike.
bool LocalAds::AnswerConsentForm(bool accept) {
  if (openForms_.empty()) return false;
  Record("ConsentAnswer", accept ? "accept" : "decline");
  consent_ = accept;
  hasUserConsent_ = accept;
  CloseForm(openForms_.back().number);
  return true;
}

// Queues the callback even when the result is already known, so `done` doesn't run inside the call
// that was given it.
void LocalAds::CompleteSoon(ConsentCallback done, std::string error) {
  After(0, [done = std::move(done), error = std::move(error)] {
    if (done) done(error);
  });
}

void LocalAds::ShowCmpForExistingUser(ConsentCallback done) {
  Record("ShowCmpForExistingUser");
  if (!initialized_) return CompleteSoon(std::move(done), "SDK not initialised");
  ShowForm(std::move(done), script_.consent.cmpError);
}

// The scripted error is read when the delay ends, not at the call. A failed update leaves
// consentInfoUpdated_ as it was, so an earlier success still counts.
void LocalAds::RequestConsentInfoUpdate(ConsentCallback done) {
  Record("RequestConsentInfoUpdate");
  After(script_.consent.updateDelay, [this, done = std::move(done)] {
    const std::string error = script_.consent.updateError;
    if (error.empty()) consentInfoUpdated_ = true;
    if (done) done(error);
  });
}

void LocalAds::LoadAndShowConsentFormIfRequired(ConsentCallback done) {
  Record("LoadAndShowConsentFormIfRequired");
  if (!consentInfoUpdated_) return CompleteSoon(std::move(done), "consent information not updated");
  // Nothing to ask is a success: `done` gets an empty error and no form opens. This comes before
  // the formError test, so that error is reported only when a form would have been due.
  if (!script_.consent.formRequired || consentAnswered_) return CompleteSoon(std::move(done), {});
  if (!script_.consent.formError.empty()) return CompleteSoon(std::move(done), script_.consent.formError);
  // Closing the form by its timer counts as answered too, so later calls complete without a form.
  ShowForm(std::move(done), {}, [this] { consentAnswered_ = true; });
}

void LocalAds::ShowPrivacyOptionsForm(ConsentCallback done) {
  Record("ShowPrivacyOptionsForm");
  if (!IsPrivacyOptionsRequired()) return CompleteSoon(std::move(done), "privacy options not required");
  ShowForm(std::move(done), {});
}

bool LocalAds::IsPrivacyOptionsRequired() const {
  return consentInfoUpdated_ && script_.consent.privacyOptionsRequired;
}

// Needs a successful update, a closed form where one is required, and the script's own
// canRequestAds. Whether the player accepted or declined plays no part.
bool LocalAds::CanRequestAds() const {
  return consentInfoUpdated_ && (!script_.consent.formRequired || consentAnswered_) && script_.consent.canRequestAds;
}

// A shown banner counts only once loaded. `format` and `placement` keep the values of the last
// full-screen ad after it has closed, so read them only when `fullScreen` is true.
AdsOnScreen LocalAds::OnScreen() const {
  AdsOnScreen s;
  s.fullScreen = fullScreenShown_;
  s.format = fullScreenFormat_;
  s.placement = fullScreenPlacement_;
  s.banner = banner_.shown && banner_.loaded;
  s.consentForm = formsShown_ > 0;
  return s;
}

void LocalAds::After(double delay, std::function<void()> fn) { jobs_.After(delay, std::move(fn)); }

void LocalAds::Emit(AdEvent e) {
  // Iterating the copy means that a listener removed during the event still receives it, and one
  // added during it gets the next event first.
  auto copy = listeners_;  // a listener may subscribe or unsubscribe
  for (auto& [id, l] : copy)
    if (l) l(e);
}

void LocalAds::Poll() { jobs_.Run(); }

}  // namespace platform
