#pragma once
// The ad-mediation SDK as the game sees it: start-up with a configuration, one interstitial and
// one rewarded advertisement per unit that load and show, a bottom banner, and the events of all
// three formats (loaded, load failed, display failed, displayed, hidden, clicked, revenue paid,
// reward received).
//
// Contract (binding for every implementation):
// - Every event is delivered on the main thread, in a later frame than the call that caused it
//   (never inside the call), to every subscriber in subscription order.
// - Initialize starts the SDK once; the SdkInitialized event follows when it has started (or never),
//   and answers every later Initialize.
//   Before it, loads and shows are refused (a load fails with LoadFailed, a show is ignored).
// - A full-screen show of a ready advertisement consumes it (IsReady turns false). Its events follow
//   in one of the orders the SDK may produce: Displayed, RevenuePaid, then RewardReceived and
//   Hidden in either order (or Hidden alone); or DisplayFailed alone. A show of a unit that is not
//   ready gives DisplayFailed.
// - The banner is created once per unit, loads by itself after creation, and is shown or hidden
//   on request; a shown banner pays revenue when it is displayed.
// - Consent: the mediation SDK's consent flow for an existing user (ShowCmpForExistingUser) and
//   the consent SDK: a consent-information update, then a consent form shown when one is
//   required, the privacy-options form and its requirement, and whether advertisements may be
//   requested. Each completion runs once, on the main thread, in a later frame than the call;
//   an empty error text means success. Before a successful update nothing is required and
//   advertisements may not be requested.
// - Ads::Sdk() is the current engine's SDK: a LocalAds unless a test installed another.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner };
enum class AdEventType {
  SdkInitialized,
  Loaded,
  LoadFailed,
  DisplayFailed,
  Displayed,
  Hidden,
  Clicked,
  RevenuePaid,
  RewardReceived
};
enum class ConsentGeography { Unknown, Gdpr, Others };

/// What the SDK reports of one impression.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  std::string adFormat;  // "INTER", "REWARDED" or "BANNER"
  double revenue = 0.0;  // US dollars
};

struct AdEvent {
  AdEventType type = AdEventType::Loaded;
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string error;  // LoadFailed and DisplayFailed
  AdInfo info;
};

/// The configuration the SDK reports once it has started.
struct SdkConfiguration {
  std::string countryCode;
  ConsentGeography consentGeography = ConsentGeography::Unknown;
  bool isTablet = false;
};

class IAds {
 public:
  virtual ~IAds() = default;
  using Listener = std::function<void(const AdEvent&)>;
  /// Adds a subscriber; returns its id (for Unsubscribe).
  virtual int Subscribe(Listener listener) = 0;
  virtual void Unsubscribe(int id) = 0;

  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
  virtual void SetHasUserConsent(bool consent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual SdkConfiguration Configuration() const = 0;

  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  /// Interstitial or rewarded.
  virtual void ShowFullScreen(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

  virtual void CreateBanner(const std::string& adUnitId, const std::string& placement, float width) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  /// The completion of a consent step: the error text, empty on success.
  using ConsentCallback = std::function<void(const std::string& error)>;
  /// The mediation SDK's consent flow shown again to a user who has already answered.
  virtual void ShowCmpForExistingUser(ConsentCallback done) = 0;
  virtual void RequestConsentInfoUpdate(ConsentCallback done) = 0;
  /// Shows the consent form when one is required (completes at once, without error, otherwise);
  /// completes when the form is closed.
  virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
  /// Shows the privacy-options form (an error when none is required); completes when it is closed.
  virtual void ShowPrivacyOptionsForm(ConsentCallback done) = 0;
  virtual bool IsPrivacyOptionsRequired() const = 0;
  virtual bool CanRequestAds() const = 0;
};

/// What is on screen (for the window's advertisement panel and for tests).
struct AdsOnScreen {
  bool fullScreen = false;
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
  bool banner = false;
  bool consentForm = false;  // a consent or privacy-options form covers the game
};

class LocalAds;

class Ads {
 public:
  static IAds& Sdk();
  /// The in-process SDK when it is the one installed, else nullptr.
  static LocalAds* Local();
  static void Install(std::unique_ptr<IAds> sdk);
  /// The anchored adaptive banner's height in density-independent pixels for the current screen:
  /// its width in dp times 50 / 320, rounded, within 50 .. 90.
  static float GetAdaptiveBannerHeight();
  /// Pixels per density-independent pixel of the current screen (its DPI / 160).
  static float GetScreenDensity();
};

const char* ToString(AdEventType type);
const char* ToString(AdFormat format);

}  // namespace platform
