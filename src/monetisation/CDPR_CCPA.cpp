/*
 * Runs a consent pop-up through two coroutines and a timer that talk to each other through flags
 * on the component. SetupRoutine starts DetectCountryRoutine and the timer, then sleeps until
 * isDetectCountryDone or waitEnded_ turns true, and picks the panel from isCalifornia. EndLookup
 * is the common clean-up for a finished wait, a restart and a disabled host. The routines hold a
 * Ref and test it again after each co_await, because the component may go away while they sleep.
 */
#include "monetisation/CDPR_CCPA.h"

#include <cmath>
#include <utility>

#include "engine/storage/PlayerPrefs.h"
#include "framework/Timer.h"
#include "monetisation/Country.h"
#include "platform/device/Device.h"

namespace {

// Keeps the settings in an engine service, so they belong to the engine and not to a pop-up
// instance.
struct ConsentHolder final : engine::EngineService {
  ConsentPopupSettings settings;
};
ConsentHolder& Holder() { return engine::Engine::Get().Service<ConsentHolder>(); }

}  // namespace

ConsentPopupSettings& CDPR_CCPA::settings() { return Holder().settings; }

void CDPR_CCPA::OnDisable() {
  EndLookup();
  settingUp_ = false;  // the engine stops the set-up routine with its host
}

void CDPR_CCPA::Setup() {
  // The old routine is stopped before its lookup is torn down, so a second Setup leaves no earlier
  // run to act on the shared flags.
  if (setup_) StopCoroutine(setup_);
  EndLookup();
  // Set here as well as in the routine, so IsSettingUp does not depend on when the coroutine first
  // runs.
  settingUp_ = true;
  setup_ = StartCoroutine(SetupRoutine(engine::Ref<CDPR_CCPA>(this)));
}

// Can be called repeatedly: finished requests are not aborted, and each handle is emptied after
// use. The request is aborted explicitly because stopping the coroutine that awaits it is a
// separate step.
void CDPR_CCPA::EndLookup() {
  if (request_ && !request_->isDone()) request_->Abort();
  request_.reset();
  if (lookup_) StopCoroutine(lookup_);
  if (waitTimer_) StopCoroutine(waitTimer_);
  lookup_ = {};
  waitTimer_ = {};
}

engine::Routine CDPR_CCPA::SetupRoutine(engine::Ref<CDPR_CCPA> self) {
  self->settingUp_ = true;
  self->isComplete = false;
  // Without this reset, a second run would find the flag still set from the first and skip its
  // wait.
  self->isDetectCountryDone = false;
  for (auto* text : {self->transContentGDPR.get(), self->transContentCCPA.get()})
    if (text) text->SetAnchoredPosition({0, -1000});

  self->lookup_ = self->StartCoroutine(DetectCountryRoutine(self));
  self->waitEnded_ = false;
  self->waitTimer_ = Timer::Schedule(self.get(), kLookupWaitSeconds, Timer::Task(self.get(), [self] {
                                       if (!self) return;
                                       engine::Debug::LogWarning("Detech location lau qua");
                                       self->waitEnded_ = true;
                                     }));
  engine::WaitUntil lookedUp([self] { return !self || self->isDetectCountryDone || self->waitEnded_; });
  co_await lookedUp;
  if (!self) co_return;
  self->EndLookup();  // a reply after the wait no longer changes the region

  // isCalifornia is not reset at the start, so when the wait ends without a reply it holds its
  // earlier value, which is false on a first run.
  engine::PlayerPrefs::SetInt(kCaliforniaKey, self->isCalifornia ? 1 : 0);
  self->toggleAge = self->isCalifornia ? self->toggleAgeCCPA : self->toggleAgeGDPR;
  self->isComplete = false;
  // Tests that the key exists, not its value: a stored 0 is a refusal and also keeps the panels
  // closed.
  if (engine::PlayerPrefs::HasKey(kAnswerKey)) {
    self->isAgree = engine::PlayerPrefs::GetInt(kAnswerKey) == 1;
    if (self->GDPR) self->GDPR->SetActive(false);
    if (self->CCPA) self->CCPA->SetActive(false);
    self->isComplete = true;
  } else {
    if (self->GDPR) self->GDPR->SetActive(!self->isCalifornia);
    if (self->CCPA) self->CCPA->SetActive(self->isCalifornia);
  }
  self->settingUp_ = false;
  self->setup_ = {};
}

engine::Routine CDPR_CCPA::DetectCountryRoutine(engine::Ref<CDPR_CCPA> self) {
  const ConsentPopupSettings& s = settings();
  if (s.geolocationUrl.empty()) {
    engine::Debug::Log("CDPR/CCPA: no geolocation address is set; the player counts as outside California");
    self->isCalifornia = false;
    self->isDetectCountryDone = true;
    co_return;
  }
  auto request = engine::WebRequest::PostForm(s.geolocationUrl, {});
  // A zero, negative, infinite or NaN setting is ignored and the request keeps its own default
  // timeout.
  if (std::isfinite(s.timeoutSeconds) && s.timeoutSeconds > 0) request->timeout = s.timeoutSeconds;
  // Stored before sending so that EndLookup can abort it; the local pointer keeps the request
  // alive here even after the member is reset.
  self->request_ = request;
  request->SendWebRequest();
  engine::OperationAwaiter reply{request};
  co_await reply;
  if (!self) co_return;
  const engine::WebRequestResult result = request->result();
  if (result != engine::WebRequestResult::Success) {
    engine::Debug::LogWarning("CDPR/CCPA: the region lookup failed: " + request->error() +
                              "; the player counts as outside California");
    self->isCalifornia = false;
  } else {
    std::string error;
    auto country = Country::FromReply(request->text(), error);
    if (!country) {
      engine::Debug::LogWarning("CDPR/CCPA: the geolocation reply cannot be read (" + error +
                                "); the region stays unknown");
      // isDetectCountryDone stays false on purpose of this path, so SetupRoutine goes on waiting
      // until the timer sets waitEnded_.
      self->request_.reset();
      self->lookup_ = {};
      co_return;
    }
    self->isCalifornia = country->IsCalifornia();
  }
  self->isDetectCountryDone = true;
  self->request_.reset();
  self->lookup_ = {};
}

// Storing the answer under kAnswerKey makes later Setup runs skip the panels. The child count is
// checked first, so a pop-up without children still records its answer.
void CDPR_CCPA::Answer(bool agree) {
  isAgree = agree;
  engine::PlayerPrefs::SetInt(kAnswerKey, agree ? 1 : 0);
  isComplete = true;
  if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
}

void CDPR_CCPA::Btn_Agree() { Answer(true); }

void CDPR_CCPA::BtnNoThanks() { Answer(false); }

void CDPR_CCPA::Btn_Ruler2() {
  const std::string& url = settings().privacyPolicyUrl;
  if (url.empty()) {
    engine::Debug::Log("CDPR/CCPA: no privacy-policy address is set");
    return;
  }
  if (!platform::Device::OpenURL(url)) engine::Debug::LogWarning("CDPR/CCPA: the browser cannot open " + url);
}
