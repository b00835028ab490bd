/*
 * Plays a chest opening as one coroutine: the backdrop fades in, the chest appears, a tap opens
 * it, the prizes fly out in turn, and a second tap dismisses them. SetReward starts the run and
 * stops an earlier one, so two runs do not drive the same icons and tweens. Dismiss starts the
 * closing fade, sends the prizes off and hands control back through callBack.
 */
#include "features/FrameClaimChest.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"

bool FrameClaimChest::WaitForTap() { return engine::Input::GetPrimaryPointerDown(); }

void FrameClaimChest::SetReward(std::vector<RewardChestBundle> rewardChestBundles, int indexChest, bool outsideHome) {
  ngoaiHome = outsideHome;
  if (sequence_) StopCoroutine(sequence_);
  // The bundles are moved into the routine, which outlives this call and reads them after several
  // waits.
  sequence_ =
      StartCoroutine(ClaimSequence(engine::Ref<FrameClaimChest>(this), std::move(rewardChestBundles), indexChest));
}

const std::vector<engine::Ref<engine::Transform>>* FrameClaimChest::FormationFor(size_t count) const {
  switch (count) {
    case 1:
      return &chestFormation_1;
    case 2:
      return &chestFormation_2;
    case 3:
      return &chestFormation_3;
    case 4:
      return &chestFormation_4;
    default:
      return nullptr;
  }
}

engine::Vector2 FrameClaimChest::ToHomeCanvas(const engine::Vector3& world) {
  engine::RectTransform* canvas = CanvasHome::cur ? CanvasHome::cur->canvasRect.get() : nullptr;
  if (!canvas) return {world.x, world.y};
  return ExtensionMethodUltimate::ToFullScreenCanvasPosFromOverLayCanvasPos(world, canvas);
}

void FrameClaimChest::ShowTapHint() {
  // Kills a running hint tween and sets the scale to zero, so the new tween grows from nothing.
  HideTapHint();
  if (!tapToContinueRect) return;
  tapToContinueTween = engine::Tweens::Scale(tapToContinueRect.get(), 1.0f, 0.32f).SetDelay(0.28f);
  if (AssetHolder::ins) tapToContinueTween.SetEase(AssetHolder::ins->treasurePopShowOnDisplayCurve);
}

void FrameClaimChest::HideTapHint() {
  tapToContinueTween.Kill();
  if (tapToContinueRect) tapToContinueRect->SetLocalScale(engine::Vector3(0, 0, 0));
}

engine::Routine FrameClaimChest::ClaimSequence(engine::Ref<FrameClaimChest> self,
                                               std::vector<RewardChestBundle> bundles, int indexChest) {
  for (auto& icon : self->treasureShowIcons)
    if (icon) icon->SetEnable(false);
  if (self->img_bg) {
    self->img_bg->color = engine::Color(0, 0, 0, 0);
    self->bgTween_ = engine::Tweens::ImageFade(self->img_bg.get(), 0.98f, 0.5f);
  }
  if (self->title_trans) self->title_trans->SetLocalScale(engine::Vector3(0, 0, 0));
  engine::WaitForSeconds fadeIn(0.5f);
  co_await fadeIn;
  // The frame may be destroyed during a wait, so self is tested after each one before its members
  // are touched.
  if (!self) co_return;
  if (TreasureItem* chest = self->itemTreasureItem.get()) {
    chest->SetEffect(true);
    chest->SetupChestWithAnim(indexChest, true);
  }
  if (self->title_trans)
    self->titleTween_ = engine::Tweens::Scale(self->title_trans.get(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
  self->ShowTapHint();
  engine::WaitUntil firstTap(&FrameClaimChest::WaitForTap);
  co_await firstTap;
  if (!self) co_return;
  AudioManager::Click();
  self->HideTapHint();
  if (TreasureItem* chest = self->itemTreasureItem.get()) {
    chest->SetEffect(false);
    chest->PlayAnim(false, false);
  }
  engine::WaitForSeconds opening(1.22f);
  co_await opening;
  if (!self) co_return;
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::PopMoney);
  // These two lists grow together, so index i names the same prize in both when Dismiss walks
  // them.
  std::vector<TreasureShowIcon*> shown;
  std::vector<RewardChestBundle> shownBundles;
  const auto* formation = self->FormationFor(bundles.size());
  // Zero prizes or more than four have no formation: no icon is shown, but the second tap, the
  // dismissal and callBack still follow.
  if (!formation) engine::Debug::LogWarningFormat("Chest frame: no formation for {} prizes", bundles.size());
  for (size_t i = 0; formation && i < bundles.size(); ++i) {
    // The reward type's number is the index into treasureShowIcons, so the order of that list must
    // match the enum. A type without an icon is skipped.
    const int kind = static_cast<int>(bundles[i].rewardChestType);
    if (kind < 0 || kind >= static_cast<int>(self->treasureShowIcons.size()) || !self->treasureShowIcons[kind])
      continue;
    TreasureShowIcon* icon = self->treasureShowIcons[kind].get();
    icon->SetNum(bundles[i].quantity);
    shown.push_back(icon);
    shownBundles.push_back(bundles[i]);
  }
  const engine::Vector3 chestWorld =
      self->itemTreasureItem ? self->itemTreasureItem->transform()->position() : engine::Vector3(0, 0, 0);
  const engine::Vector2 chestPos = ToHomeCanvas(chestWorld);
  for (size_t i = 0; i < shown.size(); ++i) {
    engine::Vector2 target = chestPos;
    engine::Vector3 angles(0, 0, 0);
    // formation is not null here, because shown stays empty without one. Slots are taken by
    // position among the shown icons: if the second of three bundles is skipped, the others use
    // slots 0 and 1 of the three-prize formation. A missing slot leaves the target at the chest.
    if (i < formation->size() && (*formation)[i]) {
      target = ToHomeCanvas((*formation)[i]->position());
      angles = (*formation)[i]->eulerAngles();
    }
    shown[i]->SetEnable(true);
    // Each icon is placed on the chest before it flies to its slot; the short wait below staggers
    // the prizes.
    shown[i]->SetPos(chestPos.x, chestPos.y);
    shown[i]->PopFromChest(target.x, target.y, angles.x, angles.y, angles.z);
    engine::WaitForSeconds between(0.08f);
    co_await between;
    if (!self) co_return;
  }
  engine::WaitForSeconds settle(0.38f);
  co_await settle;
  if (!self) co_return;
  self->ShowTapHint();
  engine::WaitUntil secondTap(&FrameClaimChest::WaitForTap);
  co_await secondTap;
  if (!self) co_return;
  self->Dismiss(shownBundles, shown);
}

void FrameClaimChest::Dismiss(const std::vector<RewardChestBundle>& bundles,
                              const std::vector<TreasureShowIcon*>& shown) {
  AudioManager::Click();
  HideTapHint();
  if (title_trans) titleTween_ = engine::Tweens::Scale(title_trans.get(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
  engine::Ref<FrameClaimChest> self(this);
  if (img_bg)
    bgTween_ = engine::Tweens::ImageFade(img_bg.get(), 0.0f, 0.5f).OnComplete([self] {
      // The fade ends half a second later, when the frame may already be gone, hence the test of
      // the captured reference.
      if (self) self->Close();
    });
  else
    Close();
  engine::Debug::Log("FRAME 1");
  for (size_t i = 0; i < shown.size(); ++i) {
    // Tested before ngoaiHome, so tickets show their floating gain outside home too.
    if (bundles[i].rewardChestType == RewardChestType::Ticket) {
      shown[i]->PopDisappear();
      const engine::Vector2 at = ToHomeCanvas(shown[i]->transform()->position());
      if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopGoldNoff(at.x, at.y, bundles[i].quantity);
    } else if (ngoaiHome) {
      shown[i]->PopFromShowToPlay();
    } else {
      shown[i]->PopDisappear();
    }
  }
  // Moved out and cleared before the call, so it runs once and a new callBack set from inside it
  // is kept. It does not wait for the closing fade to finish.
  std::function<void()> done = std::move(callBack);
  callBack = nullptr;
  if (done) done();
}
