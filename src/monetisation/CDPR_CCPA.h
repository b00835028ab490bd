#pragma once
// CDPR_CCPA: the game's own privacy-consent pop-up. It looks the player's region up through an
// IP-geolocation service, shows the CCPA panel to players in California and the GDPR panel to
// everyone else, and stores the answer. Nothing in the shipped game starts it (Setup has no
// caller); its buttons are bound on the pop-up's object.
//
// Contract:
// - Setup waits at most 3 s of game time for the lookup ("Detech location lau qua" when it gives
//   up, and the lookup is abandoned), then stores "IsCalifornia" (1 or 0) and, unless "CDPR/CCPA"
//   is already stored, shows the panel of the region. A stored answer shows no panel and sets
//   isComplete, with isAgree read from it.
// - The lookup: a POST with an empty form to the geolocation address (a setting, empty by
//   default: then no request is made and the player counts as outside California). A connection
//   or protocol error counts as outside California at once; a reply that cannot be read ends the
//   lookup without a region (the 3 s limit ends the wait).
// - Btn_Agree / BtnNoThanks store "CDPR/CCPA" = 1 / 0, set isComplete and hide the pop-up (the
//   component's first child). Btn_Ruler2 opens the privacy-policy address (a setting, empty by
//   default: nothing opens) in the device's browser.
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

struct ConsentPopupSettings {
  /// The IP-geolocation JSON service (answers the Country fields for the caller's address).
  std::string geolocationUrl;
  std::string privacyPolicyUrl;
  /// Seconds of real time before the lookup request gives up on its own.
  double timeoutSeconds = 10.0;
};

class CDPR_CCPA : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<CDPR_CCPA> Ins;
  static constexpr const char* kAnswerKey = "CDPR/CCPA";
  static constexpr const char* kCaliforniaKey = "IsCalifornia";
  static constexpr float kLookupWaitSeconds = 3.0f;

  /// The current engine's settings (empty addresses until set).
  static ConsentPopupSettings& settings();

  engine::Ref<engine::GameObject> GDPR;
  engine::Ref<engine::GameObject> CCPA;
  engine::Ref<engine::Toggle> toggleAgeGDPR;
  engine::Ref<engine::Toggle> toggleAgeCCPA;
  engine::Ref<engine::Toggle> toggleAge;
  engine::Ref<engine::RectTransform> transContentGDPR;
  engine::Ref<engine::RectTransform> transContentCCPA;
  bool isComplete = false;
  bool isAgree = false;
  bool isCalifornia = false;
  bool isDetectCountryDone = false;

  void Awake() override { Ins = this; }
  void OnDisable() override;

  void Setup();
  /// The set-up routine is running (waiting for the region).
  bool IsSettingUp() const { return settingUp_; }
  void Btn_Agree();
  void BtnNoThanks();
  void Btn_Ruler2();

 private:
  static engine::Routine SetupRoutine(engine::Ref<CDPR_CCPA> self);
  static engine::Routine DetectCountryRoutine(engine::Ref<CDPR_CCPA> self);
  void Answer(bool agree);
  void EndLookup();

  bool waitEnded_ = false;
  bool settingUp_ = false;
  engine::Coroutine setup_;
  engine::Coroutine lookup_;
  engine::Coroutine waitTimer_;
  std::shared_ptr<engine::WebRequest> request_;
};
