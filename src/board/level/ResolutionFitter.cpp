/*
 * Fits the gameplay camera and some interface parts to the screen by way of a matched profile.
 * Apply stores the profile and the layout it chose; the getters, the aspect check and the banner
 * test read that stored state, so before the first successful Apply they give defaults.
 */
#include "board/level/ResolutionFitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "monetisation/AdsManager.h"
#include "services/FirebaseManager.h"

namespace Game::Scripts::Bus {

using engine::Vector3;

std::pair<int, int> ResolutionFitter::GetCurrentGameSize() {
  return {engine::Screen::width(), engine::Screen::height()};
}

bool ResolutionFitter::IsBannerLayoutActive() {
  if (!AdsManager::Ins || AdsManager::Ins->IsBannerCannotShow()) return false;
  if (!cur || !cur->hasProfile_) return true;
  return cur->matchedProfile_.showBanner;
}

void ResolutionFitter::Apply() {
  // Leaving here or for want of a camera stores nothing, so HasAspectChanged keeps its earlier
  // answer.
  if (!profiles) return;
  engine::Camera* cam = targetCamera ? targetCamera.get() : engine::Camera::main();
  if (!cam) return;
  auto [w, h] = GetCurrentGameSize();
  lastAspect_ = GetAspect(w, h);
  // Must be stored, with hasProfile_, before IsBannerLayoutActive is called below, since that
  // reads the matched profile through cur.
  matchedProfile_ = profiles->GetBestProfileForScreen(w, h);
  hasProfile_ = true;
  activeLayout_ = matchedProfile_.GetEffectiveLayout(IsBannerLayoutActive());
  hasLayout_ = true;
  cam->transform()->SetPosition(activeLayout_.cameraWorldPosition);
  cam->transform()->SetRotation(engine::Quaternion::Euler(activeLayout_.cameraWorldRotationEuler));
  cam->orthographicSize = activeLayout_.cameraOrthoSize;
  if (boosterBarRect) boosterBarRect->SetAnchoredPosition(activeLayout_.boosterAnchoredPos);
  if (levelObject) levelObject->SetActive(activeLayout_.showLevel);
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->OnSetProperty("resolution", std::to_string(w) + "x" + std::to_string(h));
}

void ResolutionFitter::ApplyBannerLayoutChange() {
  // A disabled target camera is left as it is; with none assigned, Apply goes on to the main
  // camera.
  if (targetCamera && !targetCamera->enabled()) return;
  Apply();
}

std::pair<Vector3, Vector3> ResolutionFitter::GetCameraTF() const {
  if (!hasLayout_) return {Vector3(), Vector3()};
  return {activeLayout_.cameraWorldPosition, activeLayout_.cameraWorldRotationEuler};
}

// True until Apply has stored an aspect. 1080x2400 and 720x1600 both give 0.45, so going from one
// to the other is no change.
bool ResolutionFitter::HasAspectChanged() const {
  auto [w, h] = GetCurrentGameSize();
  return std::fabs(lastAspect_ - GetAspect(w, h)) > 0.0001f || lastAspect_ < 0;
}

bool ResolutionFitter::TryGetMidAnchoredPosBetweenUpperMapLimitAndSafeTop(engine::RectTransform* canvasRect,
                                                                          engine::Vector2& pos) const {
  pos = engine::Vector2();
  if (!upperMapLimit || !canvasRect) return false;
  engine::Camera* cam = targetCamera ? targetCamera.get() : engine::Camera::main();
  if (!cam) return false;
  Vector3 p = cam->WorldToScreenPoint(upperMapLimit->position());
  // A point behind the camera has no usable screen position.
  if (p.z < 0) return false;
  engine::Rect safe = engine::Screen::safeArea();
  // Halfway between the limit and the safe area's top edge: a limit at 1800 and a safe area with y
  // 100 and height 2200 give (1800 + 2300) / 2 = 2050.
  float y = (p.y + safe.y + safe.height) / 2;
  // An overlay canvas is converted with no camera; other modes need the canvas's own.
  const engine::Camera* uiCam = nullptr;
  if (auto* canvas = canvasRect->gameObject()->GetComponentInParent<engine::Canvas>())
    if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) uiCam = canvas->worldCamera.get();
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, {p.x, y}, uiCam, pos);
}

}  // namespace Game::Scripts::Bus
