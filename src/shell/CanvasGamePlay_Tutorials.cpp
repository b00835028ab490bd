// The in-level screen's booster unlock animation and the three booster tutorials.
#include <typeinfo>

#include "board/vehicles/Bus.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "monetisation/CanvasBannerOff.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"
#include "shell/CameraCon.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasGamePlay.h"

namespace {

using Game::Scripts::Bus::Bus;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::TransportCenter;

// The camera and the shown vehicles move by the same distance, so those vehicles keep their depth
// while the rest of the board falls 20 units further away. With the layer plane at 25, something
// 15 units ahead ends up 35 away, behind the plane, while a moved vehicle stays at 15, in front of
// it.
constexpr float kCameraPull = 20.0f;     // the camera and the shown vehicles move this far back
constexpr float kLayerDistance = 25.0f;  // the camera-space layer in front of the camera
// The tutorial stacks by these orders: the screen at 52, the highlighted booster button at 55, the
// hand at 58 and the clear booster's usage layer at 60. Keep that ranking, or the hand can end up
// under the button it points at.
constexpr int kCameraLayerOrder = 52;
constexpr int kOverlayLayerOrder = 2;
constexpr int kButtonLayerOrder = 55;
constexpr int kHandLayerOrder = 58;
constexpr int kClearUsageLayerOrder = 60;
constexpr float kFade = 0.32f;
constexpr float kRayLength = 50.0f;
// A single bit, 1 << 8, so the ray tests only colliders on layer 8.
constexpr int kVehicleLayerMask = 256;

engine::Camera* GameCamera() {
  if (CameraCon::ins && CameraCon::ins->cam) return CameraCon::ins->cam.get();
  return engine::Camera::main();
}

void SetOrder(const engine::Ref<engine::Canvas>& layer, int order) {
  if (layer) layer->sortingOrder = order;
}

}  // namespace

// ---- layers --------------------------------------------------------------------------------------

void CanvasGamePlay::ToCameraSpaceCanvas() {
  if (!canvas) return;
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = GameCamera();
  canvas->planeDistance = kLayerDistance;
  canvas->sortingOrder = kCameraLayerOrder;
  isDestroyOnClose = true;
  canvas->Refresh();
}

void CanvasGamePlay::ToOverlayCanvas() {
  if (!canvas) return;
  canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = kOverlayLayerOrder;
  canvas->Refresh();
}

void CanvasGamePlay::ResetTutorialLayer() {
  for (auto& layer : boosterLayers) SetOrder(layer, rootCanvasSortingOrder);
  SetOrder(clearUsageLayer, rootCanvasSortingOrder);
  SetOrder(handLayer, rootCanvasSortingOrder);
  for (auto* go : {dimPanel.get(), hand.get(), tutBlocker.get(), boosterPicture.get()})
    if (go) go->SetActive(false);
}

engine::Vector3 CanvasGamePlay::GetPosNearCanvas(const engine::Vector3& pos, const engine::Vector3& planeNormal) {
  return pos - planeNormal * 20.0f;
}

// Divides by the canvas scale: at a scale of 2, an offset of (100, 50) becomes (50, 25). A scale
// of zero or less returns the offset unchanged, which avoids dividing by zero.
engine::Vector2 CanvasGamePlay::GetWorldToCanvasOffset(const engine::Vector2& offset) const {
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  return scale > 0 ? engine::Vector2{offset.x / scale, offset.y / scale} : offset;
}

// Gives a unit vector, or zero when there is no camera or its forward is almost zero. Callers
// multiply it by a distance, so zero turns their move into no move.
engine::Vector3 CanvasGamePlay::CameraForward() {
  const engine::Camera* cam = GameCamera();
  if (!cam) return {};
  const engine::Vector3 f = cam->transform()->forward();
  return f.magnitude() > 1e-6f ? f.normalized() : engine::Vector3{};
}

// The move is relative and the old position is not stored. The +20 in EndTutorial undoes the -20
// in BeginTutorial only while the two calls are paired and the camera keeps its direction in
// between.
void CanvasGamePlay::MoveCamera(float distance) {
  engine::Camera* cam = GameCamera();
  if (cam) cam->transform()->SetPosition(cam->transform()->position() + CameraForward() * distance);
}

// ---- unlock animation ----------------------------------------------------------------------------

void CanvasGamePlay::UnlockBooster(int index) {
  // The index selects entries in the sprite, button and lock lists here and in the layer list in
  // BeginTutorial, which has no range check of its own.
  if (index < 0 || index > 2) return;
  // Every other screen closes (the fire-truck countdown would stay; it is not part of the game yet).
  UIManager::CloseAllUIExcept({&typeid(CanvasGamePlay)});
  const auto at = static_cast<size_t>(index);
  engine::Transform* picture = boosterPicture ? boosterPicture->transform() : nullptr;
  // 1.36 s spans the whole animation: 0.32 s growing, 0.32 s resting and 0.72 s flying to the
  // button.
  if (CanvasBlockage* blocker = UIManager::OpenUI<CanvasBlockage>()) blocker->FuckingBlockTilTime(1.36f, nullptr);
  engine::Ref<CanvasGamePlay> self(this);
  // The final step, run when the flight ends or directly when the picture or the button is
  // missing, so in both cases the button is switched on and the tutorial starts.
  auto arrive = [self, index, at] {
    if (!self) return;
    if (self->boosterPicture) self->boosterPicture->SetActive(false);
    engine::GameObject* button = self->unlockBoosterButtons[at].get();
    if (self->unlockBurst && button) {
      self->unlockBurst->transform()->SetPosition(button->transform()->position());
      self->unlockBurst->Play();
    }
    if (self->lockBoosterButtons[at]) self->lockBoosterButtons[at]->SetActive(false);
    if (button) button->SetActive(true);
    self->StartBoosterTutorial(index);
  };
  if (!picture || !unlockBoosterButtons[at]) return arrive();
  if (boosterPictureImage) boosterPictureImage->sprite = boosterSprites[at];
  boosterPicture->SetActive(true);
  if (auto* rect = boosterPicture->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  picture->SetLocalScale({0, 0, 0});
  tutTween = engine::Tweens::Scale(picture, 1.0f, 0.32f).OnComplete([self, at, arrive] {
    if (!self) return;
    Timer::Schedule(self.get(), 0.32f, [self, at, arrive] {
      if (!self || !self->boosterPicture || !self->unlockBoosterButtons[at]) return;
      engine::Transform* pic = self->boosterPicture->transform();
      const engine::Vector3 target = self->unlockBoosterButtons[at]->transform()->position();
      engine::Tweens::Scale(pic, 0.48f, 0.72f).SetEase(engine::Ease::InSine);
      // The arrival hangs on the move alone; the shrink beside it lasts the same 0.72 s and is not
      // kept in tutTween.
      self->tutTween = engine::Tweens::Move(pic, target, 0.72f).SetEase(engine::Ease::InSine).OnComplete(arrive);
    });
  });
}

void CanvasGamePlay::TestUnlock() {
  if (TransportCenter::cur) TransportCenter::cur->TestSort();
  UnlockBooster(2);
}

// ---- tutorials -----------------------------------------------------------------------------------

void CanvasGamePlay::StartBoosterTutorial(int index) {
  // 0 is refresh, 1 is clear and 2 is sort, the same numbers that index the booster lists.
  if (index == 0) StartCoroutine(TutRefresh());
  if (index == 1) StartCoroutine(TutClear());
  if (index == 2) StartCoroutine(TutSort());
}

void CanvasGamePlay::BeginTutorial(int index) {
  ToCameraSpaceCanvas();
  CanvasBannerOff::ManualOff();
  MoveCamera(-kCameraPull);
  if (dimPanel) dimPanel->SetActive(true);
  if (dimImage) dimImage->color.a = 0;
  SetOrder(boosterLayers[static_cast<size_t>(index)], kButtonLayerOrder);
  SetOrder(handLayer, kHandLayerOrder);
  // The canvas has just changed render mode and the camera has moved, so the layout is brought up
  // to date before the button's position is read for the hand.
  engine::Canvas::ForceUpdateCanvases();
  if (hand) {
    hand->SetActive(true);
    if (engine::GameObject* button = unlockBoosterButtons[static_cast<size_t>(index)].get())
      hand->transform()->SetPosition(button->transform()->position());
  }
  // Stays up while the screen dims; the tutorial routines switch it off before they wait for the
  // booster tap.
  if (tutBlocker) tutBlocker->SetActive(true);
}

// The routines poll tutTween to learn that a fade has ended, so the previous tween is killed
// before it is replaced. Without a dim image no new tween starts and those waits have nothing to
// wait for.
void CanvasGamePlay::FadeDim(float alpha) {
  tutTween.Kill();
  if (!dimImage) return;
  tutTween = engine::Tweens::ImageFade(dimImage.get(), alpha, kFade);
}

void CanvasGamePlay::EndTutorial() {
  ResetTutorialLayer();
  ToOverlayCanvas();
  CanvasBannerOff::CheckActive();
  MoveCamera(kCameraPull);
}

engine::Routine CanvasGamePlay::TutRefresh() {
  std::vector<engine::Ref<engine::Transform>> shown;
  if (BusStation::cur)
    for (auto& b : BusStation::cur->groundBus) shown.emplace_back(b ? b->transform() : nullptr);
  return DimmedBoosterTut(0, std::move(shown), &CanvasGamePlay::isClickRefresh);
}

engine::Routine CanvasGamePlay::TutSort() {
  std::vector<engine::Ref<engine::Transform>> shown;
  for (auto& b : TransportCenter::tempSortBus) shown.emplace_back(b ? b->transform() : nullptr);
  return DimmedBoosterTut(2, std::move(shown), &CanvasGamePlay::isClickSort);
}

// Serves both refresh and sort: the member pointer names the flag that ends the tap wait. The
// vehicle list is taken by value so that it lives in the routine's frame across the waits. After
// each wait self is tested again, because the screen may be gone by then.
engine::Routine CanvasGamePlay::DimmedBoosterTut(int index, std::vector<engine::Ref<engine::Transform>> shown,
                                                 bool CanvasGamePlay::*clicked) {
  engine::Ref<CanvasGamePlay> self(this);
  BeginTutorial(index);
  std::vector<engine::Vector3> rest;
  // BeginTutorial moved the camera without turning it, so this offset equals the camera's own
  // shift.
  const engine::Vector3 back = CameraForward() * -kCameraPull;
  for (auto& t : shown) {
    // Missing vehicles get an entry too, so rest[i] and shown[i] stay paired when the positions
    // are restored.
    rest.push_back(t ? t->position() : engine::Vector3{});
    if (t) t->SetPosition(t->position() + back);
  }
  FadeDim(kDimAlpha);
  engine::WaitWhile dimming([self] { return self && self->tutTween.IsActive(); });
  co_await dimming;
  if (!self) co_return;
  if (tutBlocker) tutBlocker->SetActive(false);
  engine::WaitUntil tapped([self, clicked] { return !self || self.get()->*clicked; });
  co_await tapped;
  if (!self) co_return;
  if (hand) hand->SetActive(false);
  FadeDim(0);
  engine::WaitWhile clearing([self] { return self && self->tutTween.IsActive(); });
  co_await clearing;
  if (!self) co_return;
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i]) shown[i]->SetPosition(rest[i]);
  EndTutorial();
}

engine::Routine CanvasGamePlay::TutClear() {
  engine::Ref<CanvasGamePlay> self(this);
  engine::Ref<Bus> car = TransportCenter::tempClearBus;
  // Leaving before BeginTutorial means that no canvas, camera or vehicle change has to be undone.
  if (!car) co_return;
  BeginTutorial(1);
  SetOrder(clearUsageLayer, kClearUsageLayerOrder);
  const engine::Vector3 rest = car->transform()->position();
  car->transform()->SetPosition(rest + CameraForward() * -kCameraPull);
  FadeDim(kDimAlpha);
  engine::WaitWhile dimming([self] { return self && self->tutTween.IsActive(); });
  co_await dimming;
  if (!self) co_return;
  if (tutBlocker) tutBlocker->SetActive(false);
  engine::WaitUntil tapped([self] { return !self || self->isClickClear; });
  co_await tapped;
  if (!self) co_return;
  if (hand) hand->SetActive(false);
  // Taps until one lands on the tutorial's car; the others are ignored.
  while (true) {
    engine::WaitUntil pressed([] { return engine::Input::GetPrimaryPointerDown(); });
    co_await pressed;
    if (!self) co_return;
    // With the car gone there is nothing left to tap, so the loop ends without a fade and
    // EndTutorial hides the dim panel.
    if (!car) break;
    engine::Vector2 at;
    engine::Input::GetPrimaryPointerDown(&at);
    const engine::Camera* cam = GameCamera();
    if (!cam) continue;
    // The car was moved through its transform, so the colliders are synchronised first; otherwise
    // the ray could test them at their old place.
    engine::Physics::SyncTransforms();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay({at.x, at.y, 0}), hit, kRayLength, kVehicleLayerMask)) continue;
    if (Bus::GetBusFromCol(hit.collider.get()) != car.get()) continue;
    engine::PointerEventData tap;
    tap.position = at;
    car->OnPointerDown(tap);
    CheckBoosterButtonStatic(false);
    FadeDim(0);
    break;
  }
  engine::WaitWhile clearing([self] { return self && self->tutTween.IsActive(); });
  co_await clearing;
  if (!self) co_return;
  // The local reference is separate from this static one, so the car can still be put back after
  // the static is cleared.
  TransportCenter::tempClearBus = nullptr;
  if (car) car->transform()->SetPosition(rest);
  EndTutorial();
}
