/*
 * Locks a group of vehicles under a cover, counts down a requirement and then opens. Setup stores
 * the kind first, because the label lookups, the counting and the choice of text all switch on it.
 * Vehicle counts arrive through OnBusMovedOut and keys through CheckUnlockKey; whichever brings
 * busMoveRemain to 0 calls ReleaseBus. From there timers and a tween carry the opening on, and
 * their handles are kept so that OnDestroy can cancel them.
 */
#include "board/items/ItemMold.h"

#include <memory>

#include "board/items/ItemKeyLock.h"
#include "board/level/BusLevelSO.h"
#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "engine/render/Camera.h"
#include "framework/Timer.h"
#include "passengers/BusStation.h"
#include "shell/CameraCon.h"

namespace Game::Scripts::Bus {

using engine::Ref;
using engine::Vector3;

namespace {

void Show(const Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The result can still be null when there is no main camera either, so callers have to check it.
engine::Camera* GameCamera() {
  if (CameraCon::ins && CameraCon::ins->cam) return CameraCon::ins->cam.get();
  return engine::Camera::main();
}

}  // namespace

int ItemMold::TILING() {
  static const int id = engine::Shader::PropertyToID("_tiling");
  return id;
}

engine::Text* ItemMold::KindText() const {
  switch (itemMoldType) {
    case ItemMoldType::RequireNumberOfCar:
      return numberReqText.get();
    case ItemMoldType::RequireKey:
      return keyReqText.get();
    case ItemMoldType::RequireNumberOfColor:
      return colorReqText.get();
  }
  return nullptr;
}

engine::Transform* ItemMold::KindTextTrans() const {
  switch (itemMoldType) {
    case ItemMoldType::RequireNumberOfCar:
      return numberReqTextTrans.get();
    case ItemMoldType::RequireKey:
      return keyReqTextTrans.get();
    case ItemMoldType::RequireNumberOfColor:
      return colorReqTextTrans.get();
  }
  return nullptr;
}

void ItemMold::Setup(const std::vector<Ref<Bus>>& covered, const std::vector<Ref<Bus>>& keys,
                     const ItemMoldData& data) {
  busList = covered;
  keyBusList = keys;
  itemMoldType = data.itemMoldType;
  busMoveRemain = data.numberOfBus;
  // The cast happens once here, so later comparisons with a vehicle's colour use the colour
  // actually shown in the level.
  targetColor = BusLevelSO::active ? BusLevelSO::active->CastColorFromCache(data.targetColor) : data.targetColor;

  if (curtainAnim)
    if (engine::AnimationState* state = curtainAnim->animationState()) state->ClearTracks();
  if (curtainMat) curtainMat->SetVector(TILING(), {data.tiling.x, data.tiling.y, 0, 0});

  // The boost is added to the present weight, not assigned: a vehicle of weight 5 goes to 1005,
  // and ReleaseBus takes the same 1000 off again. Each Setup therefore has to be matched by one
  // release.
  ModifyBusWeight(BOOST_WEIGHT);
  UpdateNumber();
  for (auto& b : busList)
    if (b) b->IsTouchable = false;

  if (coverTrans) {
    coverTrans->SetPositionAndRotation(data.coverPosition, engine::Quaternion::Euler(data.coverRotation));
    coverTrans->SetLocalScale(data.coverScale);
  }
  if (engine::Transform* label = KindTextTrans()) {
    engine::Camera* cam = GameCamera();
    // The label is moved 0.92 against the camera's view direction, which brings it in front of the
    // cover, and copies the camera's rotation to face the screen. Without a camera it stays at the
    // cover's position.
    Vector3 toCamera = cam ? cam->transform()->forward() * 0.92f : Vector3{};
    label->SetPosition(data.coverPosition - toCamera);
    if (cam) label->SetRotation(cam->transform()->rotation());
  }
  Show(numberReqTextObject, false);
  Show(keyReqTextObject, false);
  Show(colorReqTextObject, false);
  SetTextTransScale(1);

  switch (itemMoldType) {
    case ItemMoldType::RequireNumberOfColor:
      Show(colorReqTextObject, true);
      if (colorBusIconRend && JunkPile::ins) colorBusIconRend->color = JunkPile::ins->GetColor(targetColor);
      break;
    case ItemMoldType::RequireKey:
      Show(keyReqTextObject, true);
      for (auto& k : keyBusList) {
        if (!k || !keyLockPrefab) continue;
        ItemKeyLock* lock = engine::Instantiate(keyLockPrefab.get());
        if (!lock) continue;
        lock->Setup(k.get(), this);
        keyLockList.emplace_back(lock);
      }
      // The count comes from the locks really made, since empty handles are skipped: three entries
      // with one empty give 2. Counting the entries instead would leave the mould waiting for a
      // key that does not exist. The label is written again because it still shows numberOfBus.
      busMoveRemain = static_cast<int>(keyLockList.size());
      UpdateNumber();
      break;
    case ItemMoldType::RequireNumberOfCar:
      Show(numberReqTextObject, true);
      break;
  }
}

void ItemMold::OnBusMovedOut() {
  switch (itemMoldType) {
    case ItemMoldType::RequireNumberOfCar:
      if (busMoveRemain > 0) CountDown();
      break;
    case ItemMoldType::RequireNumberOfColor: {
      // The event carries no vehicle, so the station's LastMovedBus must already name the one that
      // moved when this runs.
      Bus* last = BusStation::cur ? BusStation::cur->LastMovedBus.get() : nullptr;
      if (busMoveRemain > 0 && last && last->color == targetColor) CountDown();
      break;
    }
    // Keys are counted by their locks through CheckUnlockKey; counting here as well would take
    // departures of unrelated vehicles for keys.
    case ItemMoldType::RequireKey:
      break;
  }
}

// Callers make sure the count is above 0. That lets the count reach 0 just once, so ReleaseBus
// does not take the weight off twice.
void ItemMold::CountDown() {
  --busMoveRemain;
  UpdateNumber();
  if (busMoveRemain == 0) ReleaseBus();
}

void ItemMold::CheckUnlockKey() {
  // Key locks call this directly, so the guard against counting past 0 sits here and not in the
  // caller.
  if (busMoveRemain <= 0) return;
  --busMoveRemain;
  UpdateNumber();
  if (lockPopAnim) lockPopAnim->Play();
  if (busMoveRemain == 0) ReleaseBus();
}

void ItemMold::ModifyBusWeight(int delta) {
  for (auto& b : busList)
    if (b) b->Weight += delta;
}

void ItemMold::UpdateNumber() {
  if (engine::Text* t = KindText()) t->text = std::to_string(busMoveRemain);
}

void ItemMold::SetTextTransScale(float factor) {
  const Vector3 s{factor, factor, factor};
  for (const auto* t : {&numberReqTextTrans, &keyReqTextTrans, &colorReqTextTrans})
    if (*t) (*t)->SetLocalScale(s);
}

void ItemMold::ReleaseBus() {
  released_ = true;
  // Weight goes back to the whole list, including vehicles that have left, while touch returns
  // only to those still on the board.
  ModifyBusWeight(-BOOST_WEIGHT);
  // A covered vehicle already on its way (towed out by its tower) stays untouchable: a tap would
  // send it off a second time.
  for (auto& b : busList)
    if (b && b->IsStayOnBusZone) b->IsTouchable = true;

  // The counter is shared because the callbacks that raise it and the condition that polls it
  // outlive this call. It turns 1 when the curtain has finished, or at once when there is no
  // animation.
  auto completed = std::make_shared<int>(0);
  Ref<ItemMold> self(this);
  // The labels start to shrink at 0.4 s and are gone at 1.04 s; the curtain starts only then, from
  // the tween's completion.
  releaseWait_ = Timer::ScheduleSupreme(
      0.4f, Timer::Task(this, [self, completed] {
        if (!self) return;
        self->shrinkTween_ = engine::Tweens::Float(1, 0, 0.64f,
                                                   [self](float v) {
                                                     if (self) self->SetTextTransScale(v);
                                                   })
                                 .SetEase(self->shrinkCurve)
                                 .SetTarget(self.get())
                                 .OnComplete([self, completed] {
                                   if (!self) return;
                                   engine::AnimationState* state =
                                       self->curtainAnim ? self->curtainAnim->animationState() : nullptr;
                                   auto entry = state ? state->SetAnimation(0, self->openAnim, false) : nullptr;
                                   if (!entry) {
                                     ++*completed;  // nothing to play: open at once
                                     return;
                                   }
                                   // The animation is started without looping, so its completion
                                   // raises the counter one time, matching the test for exactly 1
                                   // below.
                                   entry->Complete.Add(self.get(), [completed](engine::TrackEntry*) { ++*completed; });
                                 });
      }));
  goneWait_ = Timer::ScheduleCondition([completed] { return *completed == 1; }, Timer::Task(this, [self] {
                                         if (self) self->gameObject()->SetActive(false);
                                       }));
}

void ItemMold::Awake() {
  if (curtainAnim || !curtainSkeleton) return;
  // With a separate curtain object the skeleton is added there; otherwise the mould's own object
  // hosts it and is not switched off and on.
  engine::GameObject* host = curtainObject ? curtainObject.get() : gameObject();
  // The skeleton wakes with its data: added while its object is inactive, then activated.
  const bool toggle = host != gameObject() && host->activeSelf();
  if (toggle) host->SetActive(false);
  auto* anim = host->AddComponent<engine::SkeletonAnimation>();
  anim->skeletonDataAsset = curtainSkeleton;
  if (toggle) host->SetActive(true);
  // If the component has not built its skeleton by itself, it is built here, before Setup asks it
  // for its animation state.
  if (!anim->valid()) anim->Initialize(true);
  curtainAnim = anim;
}

void ItemMold::OnDestroy() {
  // Waits and tween are stopped first, so no opening step runs while the locks are being
  // destroyed. Each lock then removes its own detached key object.
  Timer::StopTimerSupreme(releaseWait_);
  Timer::StopTimerSupreme(goneWait_);
  shrinkTween_.Kill();
  for (auto& lock : keyLockList)
    if (lock) engine::Object::Destroy(lock->gameObject());
  keyLockList.clear();
}

}  // namespace Game::Scripts::Bus
