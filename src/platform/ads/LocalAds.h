#pragma once
// LocalAds: the in-process ad-mediation SDK. It plays the SDK's behaviour in time from a script,
// on the engine's unscaled clock, and records what it was asked.
//
// Contract (on top of IAds):
// - Scripted delays are seconds of unscaled engine time; an event is delivered in the Poll phase
//   of the first frame at or after its due time, and never in the frame that scheduled it.
// - Start-up: initDelay s after Initialize (a negative initDelay: never). An Initialize after the
//   start is answered with SdkInitialized in the next frame.
// - Loads: each format has a list of outcomes ("ok" or "fail"), used in order; past its end the
//   last entry repeats (an empty list: "ok"). A load completes loadDelay s after the call. A load
//   while one is ready or in flight is ignored. Without network (engine::Network) a load fails.
// - Shows: each full-screen format has a list of show outcomes, used in the same way:
//     "reward_then_hide" (default)  Displayed + RevenuePaid, after `duration` RewardReceived, a
//                                   frame later Hidden
//     "hide_then_reward"            Displayed + RevenuePaid, after `duration` Hidden, a frame
//                                   later RewardReceived
//     "no_reward"                   Displayed + RevenuePaid, after `duration` Hidden
//     "display_failed"              DisplayFailed
//   Interstitials never get RewardReceived. With pauseAround, the application loses focus and
//   pauses when the advertisement is displayed, and resumes and regains focus when it is hidden.
// - Banner: loads after CreateBanner (its own outcome list); once shown and loaded it is on
//   screen and pays `revenue` once per show.
// - OnScreen() reports what covers the game; the window draws its advertisement panels from it.
// - Answers, as the viewer on screen gives them (the window's panels and script lines): the
//   full-screen advertisement on screen ends now, instead of after its duration, with Close
//   (Hidden; no reward), Reward (a rewarded one: RewardReceived, then Hidden; an interstitial:
//   Hidden) or Fail (DisplayFailed), delivered in the next frame; the consent form on screen (the
//   last one opened) closes now, accepted or declined (the consent follows the answer), and
//   completes as its scripted end would have.
// - The script is JSON (ParseScript): an object with optional keys "initDelay", "country",
//   "consentGeography" ("unknown", "gdpr", "others"), "tablet", and "interstitial", "rewarded",
//   "banner", each an object of optional "loadDelay", "loads", "shows", "duration", "revenue",
//   "network", and "consent", an object of optional "updateDelay", "updateError", "formRequired",
//   "formError", "formDuration", "privacyOptionsRequired", "canRequestAds", "cmpError" (see
//   ConsentScript). A value of a wrong type or an unknown word is an error (the whole script is
//   refused with a message); unknown keys are refused too, so a typo never passes silently.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/ads/Ads.h"
#include "platform/ads/DelayedCalls.h"

namespace platform {

enum class ShowOutcome { RewardThenHide, HideThenReward, NoReward, DisplayFailed };
enum class AdAnswer { Close, Reward, Fail };

class LocalAds final : public IAds {
 public:
  struct FormatScript {
    double loadDelay = 0.5;
    std::vector<bool> loads;         // true = the load succeeds
    std::vector<ShowOutcome> shows;  // full-screen formats only
    double duration = 2.0;           // seconds on screen
    double revenue = 0.01;           // US dollars per impression
    std::string network = "LocalNetwork";
  };
  /// The consent flow. The update completes updateDelay s after the call, with updateError. A
  /// required form (formRequired, until it has been answered once) stays on screen formDuration
  /// s and then completes (a non-empty formError instead fails its load in the next frame). The
  /// privacy-options form stays formDuration s when privacyOptionsRequired. After a successful
  /// update, and once a required form was answered, CanRequestAds answers canRequestAds. The
  /// mediation SDK's flow (once the SDK has started) stays formDuration s and completes with
  /// cmpError.
  struct ConsentScript {
    double updateDelay = 0.3;
    std::string updateError;
    bool formRequired = false;
    std::string formError;
    double formDuration = 1.0;
    bool privacyOptionsRequired = false;
    bool canRequestAds = true;
    std::string cmpError;
  };
  struct Script {
    double initDelay = 0.2;  // negative: the SDK never starts
    SdkConfiguration configuration{"US", ConsentGeography::Others, false};
    bool pauseAround = false;
    FormatScript interstitial;
    FormatScript rewarded;
    FormatScript banner{0.5, {}, {}, 0.0, 0.001, "LocalNetwork"};
    ConsentScript consent;
  };

  /// The script in `text`; nullopt (with `error` set) when it is not a valid script.
  static std::optional<Script> ParseScript(std::string_view text, std::string& error);
  /// Reads a script file; false (logged, script unchanged) when missing or invalid.
  bool LoadScriptFromFile(const std::string& path);

  LocalAds();
  ~LocalAds() override;
  LocalAds(const LocalAds&) = delete;
  LocalAds& operator=(const LocalAds&) = delete;

  void SetScript(Script script) { script_ = std::move(script); }
  const Script& script() const { return script_; }

  // What was asked and what is shown.
  struct Call {
    std::string what;  // "Initialize", "Load", "Show", "CreateBanner", "ShowBanner", "HideBanner", ...
    std::string detail;
    double time = 0.0;
  };
  const std::vector<Call>& Calls() const { return calls_; }
  bool HasUserConsent() const { return hasUserConsent_; }
  std::optional<bool> ConsentGiven() const { return consent_; }
  bool DoNotSell() const { return doNotSell_; }
  const std::string& UserId() const { return userId_; }
  bool CreativeDebugger() const { return creativeDebugger_; }
  AdsOnScreen OnScreen() const;
  /// Ends the full-screen advertisement on screen with the viewer's answer; false when none is.
  bool AnswerFullScreen(AdAnswer answer);
  /// Closes the consent form on screen, accepted or declined; false when none is.
  bool AnswerConsentForm(bool accept);
  int PendingEvents() const { return static_cast<int>(jobs_.size()); }

  // IAds
  int Subscribe(Listener listener) override;
  void Unsubscribe(int id) override;
  void SetUserId(const std::string& id) override;
  void SetCreativeDebuggerEnabled(bool enabled) override;
  void SetHasUserConsent(bool consent) override;
  void SetDoNotSell(bool doNotSell) override;
  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  SdkConfiguration Configuration() const override { return script_.configuration; }
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string& adUnitId) const override;
  void ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
  void CreateBanner(const std::string& adUnitId, const std::string& placement, float width) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void ShowCmpForExistingUser(ConsentCallback done) override;
  void RequestConsentInfoUpdate(ConsentCallback done) override;
  void LoadAndShowConsentFormIfRequired(ConsentCallback done) override;
  void ShowPrivacyOptionsForm(ConsentCallback done) override;
  bool IsPrivacyOptionsRequired() const override;
  bool CanRequestAds() const override;

 private:
  struct Unit {
    bool loading = false;
    bool ready = false;
    size_t loadIndex = 0;
    size_t showIndex = 0;
  };
  struct BannerState {
    std::string unit;
    std::string placement;
    bool created = false;
    bool loaded = false;
    bool shown = false;
    bool paidThisShow = false;
  };

  FormatScript& ScriptOf(AdFormat f);
  Unit& UnitOf(AdFormat f, const std::string& id);
  const Unit* FindUnit(AdFormat f, const std::string& id) const;
  void After(double delay, std::function<void()> fn);
  void Emit(AdEvent e);
  AdEvent Make(AdEventType t, AdFormat f, const std::string& unit, const std::string& placement = {}) const;
  void PayBannerIfShown();
  void Poll();
  void Record(std::string what, std::string detail = {});
  /// A form on screen for the scripted duration, then `done` with `error`.
  void ShowForm(ConsentCallback done, std::string error, std::function<void()> closed = {});
  /// Completes the form `form` when it is still open.
  void CloseForm(int form);
  /// `done` with `error` in the next frame.
  void CompleteSoon(ConsentCallback done, std::string error);

  Script script_;
  engine::Engine* engine_;
  engine::Engine::HookId hook_ = 0;
  std::vector<std::pair<int, Listener>> listeners_;
  int nextListener_ = 1;
  DelayedCalls jobs_;
  std::vector<std::pair<std::pair<int, std::string>, Unit>> units_;
  BannerState banner_;
  bool initializing_ = false;
  bool initialized_ = false;
  bool hasUserConsent_ = false;
  std::optional<bool> consent_;
  bool doNotSell_ = false;
  bool creativeDebugger_ = false;
  std::string userId_;
  std::vector<Call> calls_;
  // The full-screen advertisement on screen (between Displayed and Hidden).
  bool fullScreenShown_ = false;
  AdFormat fullScreenFormat_ = AdFormat::Interstitial;
  std::string fullScreenPlacement_;
  std::string fullScreenUnit_;
  int showNumber_ = 0;  // the show on screen; a scripted ending of an older one does nothing
  struct OpenForm {
    int number;
    ConsentCallback done;
    std::string error;
    std::function<void()> closed;
  };
  std::vector<OpenForm> openForms_;
  int formNumber_ = 0;
  // Consent.
  bool consentInfoUpdated_ = false;
  bool consentAnswered_ = false;
  int formsShown_ = 0;
};

}  // namespace platform
