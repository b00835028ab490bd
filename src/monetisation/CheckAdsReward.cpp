/*
 * Polls readiness in a coroutine and touches the button only when the sampled state changes. isAds
 * holds the latest sample and isAdsOld the state last applied; OnEnable makes them differ to force
 * a first update. SetAvailable and SetUnavailable share spin_, which each stops before going on.
 */
#include "monetisation/CheckAdsReward.h"

#include <exception>

#include "engine/net/WebRequest.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "monetisation/AdsManager.h"
#include "monetisation/MaxManager.h"

void CheckAdsReward::OnEnable() {
  if (!canvasGroup) {
    canvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  }
  isLoadNeeded = true;
  // Differing values make the first pass apply the unavailable state. If an ad is ready, that pass
  // samples true and the next one, 0.5 s later, enables the button.
  isAds = false;
  isAdsOld = true;
  routine_ = StartCoroutine(CheckRoutine(engine::Ref<CheckAdsReward>(this)));
}

void CheckAdsReward::OnDisable() {
  if (routine_) StopCoroutine(routine_);
  routine_ = {};
}

bool CheckAdsReward::RewardedReady() {
  // Marketing mode answers before the network and the ad are looked at.
  if (AdsManager::Ins && AdsManager::Ins->isMkt) return true;
  const bool online = engine::Network::internetReachability() != engine::NetworkReachability::NotReachable;
  return online && MaxManager::Ins && MaxManager::Ins->isRewardedVideoAvailable();
}

engine::Routine CheckAdsReward::CheckRoutine(engine::Ref<CheckAdsReward> self) {
  while (self) {
    if (self->imgIconAds) {
      if (self->isAds != self->isAdsOld) {
        // Recorded before applying, so a state whose update throws is not retried until readiness
        // changes again.
        self->isAdsOld = self->isAds;
        try {
          if (self->isAds)
            self->SetAvailable();
          else
            self->SetUnavailable();
        } catch (const std::exception& e) {
          engine::Debug::LogWarning(std::string("Error: ") + e.what());
        }
      }
      self->isAds = RewardedReady();
    }
    engine::WaitForSeconds tick(0.5f);
    co_await tick;
  }
}

void CheckAdsReward::StopSpin() {
  spin_.Kill();
  spin_ = {};
}

void CheckAdsReward::SetAvailable() {
  if (canvasGroup) {
    canvasGroup->interactable = true;
    canvasGroup->alpha = 1.0f;
  }
  imgIconAds->SetNativeSize();
  StopSpin();
  // Must follow StopSpin, or the running tween would turn the icon again.
  imgIconAds->transform()->SetLocalRotation(engine::Quaternion::identity());
  if (btnImg) btnImg->sprite = imgOn;
}

void CheckAdsReward::SetUnavailable() {
  if (canvasGroup) canvasGroup->interactable = false;
  imgIconAds->SetNativeSize();
  StopSpin();
  // A full turn ends at the angle it began with, so each restart shows no jump.
  spin_ = engine::Tweens::LocalRotate(imgIconAds->transform(), {0, 0, -360}, 2.0f, engine::RotateMode::FastBeyond360)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Restart);
}

void CheckAdsReward::Remove() {
  // Polling stops first, so no later tick can disable the button again.
  OnDisable();
  StopSpin();
  if (imgIconAds) {
    imgIconAds->transform()->SetLocalRotation(engine::Quaternion::identity());
    imgIconAds->SetNativeSize();
  }
  if (canvasGroup) {
    canvasGroup->interactable = true;
    Destroy(canvasGroup.get());
  }
  Destroy(this);
}
