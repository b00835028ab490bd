// AdsManager: the consent entry points (the mediation SDK's consent flow, the consent SDK's forms
// and its privacy-options requirement) and the app-open connection wait.
#include <string>

#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "monetisation/AdsManager.h"
#include "monetisation/MaxManager.h"
#include "platform/ads/Ads.h"
#include "shell/GrandManager.h"

namespace {

// Starts the mediation SDK; its completion marks the facade's SDK as started.
void StartMediation(engine::Ref<AdsManager> self) {
  if (!MaxManager::Ins) {
    engine::Debug::LogWarning("AdsManager: no mediation wrapper to start after the consent step");
    return;
  }
  // Setup reports completion through the callback, so the flag is set there and not on return; the
  // captured reference is tested because the facade may be gone by then.
  MaxManager::Ins->Setup([self] {
    if (self) self->IsMaxInitialize = true;
  });
}

}  // namespace

void AdsManager::LoadAndShowCmpFlow() {
  platform::Ads::Sdk().ShowCmpForExistingUser([](const std::string&) {});
}

void AdsManager::ShowPrivacyOptionsForm(engine::GameObject* privacyButton) {
  engine::Ref<engine::GameObject> button(privacyButton);
  // A null button is allowed: the form still opens and just the visibility update is skipped.
  const bool given = privacyButton != nullptr;
  platform::Ads::Sdk().ShowPrivacyOptionsForm([button, given](const std::string& error) {
    if (!error.empty()) engine::Debug::LogWarningFormat("AdsManager: privacy options form: {}", error);
    // The requirement is asked again once the form reports back, after an error too, so the button
    // follows the current answer.
    if (given && button) button->SetActive(platform::Ads::Sdk().IsPrivacyOptionsRequired());
  });
}

bool AdsManager::IsPrivacyOptionRequired() const { return platform::Ads::Sdk().IsPrivacyOptionsRequired(); }

// Both outcomes lead to StartMediation: a failed update goes there at once, a successful one waits
// for the form's callback. A consent error therefore does not hold mediation back.
void AdsManager::OnConsentInfoUpdated(const std::string& error) {
  engine::Ref<AdsManager> self(this);
  if (!error.empty()) {
    engine::Debug::LogWarningFormat("AdsManager: consent information update failed: {}", error);
    StartMediation(self);
    return;
  }
  if (!IsMaxInitialize) engine::Time::timeScale = 0.0912f;
  platform::Ads::Sdk().LoadAndShowConsentFormIfRequired([self](const std::string& formError) {
    if (!self) return;
    if (!formError.empty()) {
      engine::Debug::LogWarningFormat("AdsManager: consent form: {}", formError);
    } else {
      // The answer is used for the log line alone; StartMediation follows either way.
      const bool canRequest = platform::Ads::Sdk().CanRequestAds();
      engine::Debug::LogFormat("AdsManager: consent form closed; advertisements may{} be requested",
                               canRequest ? "" : " not");
    }
    StartMediation(self);
  });
}

engine::Routine AdsManager::AOAProRoutine(engine::Ref<AdsManager> self) {
  // The facade may be destroyed during the wait, so its loss also ends it; a missing GrandManager
  // counts as not connected and the wait goes on.
  engine::WaitUntil connected(
      [self] { return !self || (GrandManager::ins && GrandManager::ins->IsInternetConnected); });
  co_await connected;
}

void AdsManager::ShowAOAPro() { StartCoroutine(AOAProRoutine(engine::Ref<AdsManager>(this))); }
