// HomeTreasureModule: the show routine of a home visit (one entry of the home's arrival queue).
#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasTreasureShow.h"
#include "features/CanvasTreasureStart.h"
#include "features/HomeTreasureModule.h"
#include "framework/AssetHolder.h"
#include "framework/AudioManager.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CanvasFloatingStuff.h"

using R = TreasureDataFragment::RewardType;
using Self = engine::Ref<HomeTreasureModule>;

namespace {
// Sound and vibration go through the same manager, so without one both are skipped.
void SoundAndHaptic(SoundType sound) {
  if (!AudioManager::ins) return;
  AudioManager::ins->PlaySound(sound);
  AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
}

void ClickSound() { AudioManager::Click(); }

// Falls back to a default position when the item or its rect is missing, so effects still have a
// starting point.
engine::Vector2 Anchored(const TreasureItem* item) {
  return item && item->rect ? item->rect->anchoredPosition() : engine::Vector2{};
}
}  // namespace

// Plays what HandleTreasure recorded; the store is already up to date, so this is presentation
// plus the crediting of pending counts. The module can be destroyed during any wait, hence the
// check of self before it is used again.
engine::Routine HomeTreasureModule::ShowRoutine(Self self) {
  if (self->gainedObjectiveAmount == 0) {
    // The flag falls before ClosingWait starts. A NewPeriodRoutine held back by it can then open
    // its screen while this queue entry is still alive, and ClosingWait keeps the next arrival
    // back until that screen closes.
    self->isHandlingTreasure_ = false;
    engine::Coroutine closing = self->StartCoroutine(ClosingWait(self));
    co_await closing;
    co_return;
  }
  if (self->blockagePanelObject) self->blockagePanelObject->SetActive(true);
  if (TreasureItem* obj = self->objectTreasureItem.get()) {
    obj->gameObject()->SetActive(true);
    obj->SetupForObject(self->gainedObjectiveAmount, self->treasureType);
    obj->SetAnchorPos(self->singleItemShowRect.get());
    obj->SetSize(TreasureItem::ShowPosition::HomeShow, true);
  }
  SoundAndHaptic(SoundType::GainObjective);
  engine::WaitForSeconds hold(0.78f);
  co_await hold;
  if (!self) co_return;
  // The pop methods return their own length, which is used as the wait. A missing item gives 0 and
  // the sequence carries on.
  engine::WaitForSeconds back(self->objectTreasureItem ? self->objectTreasureItem->PopBackToDisPlayForObject() : 0.0f);
  co_await back;
  if (!self) co_return;
  engine::Coroutine levelUps = self->StartCoroutine(ShowLevelUps(self));
  co_await levelUps;
  if (!self) co_return;
  if (self->blockagePanelObject) self->blockagePanelObject->SetActive(false);
  self->isHandlingTreasure_ = false;
  if (self->showCaseObject) self->showCaseObject->SetActive(false);
  engine::Coroutine closing = self->StartCoroutine(ClosingWait(self));
  co_await closing;
}

// Chooses between three shows: no level gained (just the bar), one level (the prize, then the next
// gift), or several levels (chests open on the way, other prizes are collected and shown together
// at the end).
engine::Routine HomeTreasureModule::ShowLevelUps(Self self) {
  // Copied into the routine, because the members are cleared and refilled by the next
  // HandleTreasure while this one may be suspended.
  const std::vector<RewardBundle> prizes = self->rewardList;
  const std::vector<RootCurCost> fills = self->rootCurCostList;
  TreasureItem* item = self->itemTreasureItem.get();
  if (prizes.empty()) {
    // Not waited for: the fill goes on in barTween_ while ShowRoutine moves on to close the show.
    self->UpdateProgressBar(self->lastCurCost, true);
    co_return;
  }
  if (prizes.size() == 1) {
    engine::WaitForSeconds fill(self->UpdateProgressBar(fills[0], false));
    co_await fill;
    if (!self) co_return;
    engine::Coroutine single = self->StartCoroutine(ShowSinglePrize(self, prizes[0]));
    co_await single;
    if (!self) co_return;
    engine::Coroutine last = self->StartCoroutine(ShowLastItem(self));
    co_await last;
    if (!self) co_return;
    self->UpdateProgressBar(self->lastCurCost, true);
    co_return;
  }
  std::vector<RewardBundle> multi;
  for (size_t i = 0; i < prizes.size(); ++i) {
    engine::WaitForSeconds fill(self->UpdateProgressBar(fills[i], false));
    co_await fill;
    if (!self) co_return;
    // Fetched again after the wait, since a raw pointer taken before a suspension may no longer be
    // valid.
    item = self->itemTreasureItem.get();
    // The panel turns into the prize of the next level; after the last completed level that is
    // lastGift, the one now being worked towards.
    const RewardBundle next = i + 1 < prizes.size() ? prizes[i + 1] : self->lastGift;
    if (prizes[i].IsChest()) {
      engine::Coroutine chest = self->StartCoroutine(ShowChest(self, prizes[i]));
      co_await chest;
      if (!self) co_return;
      item = self->itemTreasureItem.get();
      if (item) {
        // ShowChest leaves the item at its show position, so it is put back to rest before it
        // changes into the next prize.
        item->SetEffect(false);
        item->SetAnchorPos(self->itemRestRect.get());
      }
      engine::WaitForSeconds morph(item ? item->PopOutOnlyMorphing(next) : 0.0f);
      co_await morph;
    } else {
      // Resource prizes wait in this list. For gold 50, a chest and gold 30, the chest opens after
      // the second fill and the gold appears at the end as a single 80.
      multi.push_back(prizes[i]);
      engine::WaitForSeconds morph(item ? item->PopMorphing(next) : 0.0f);
      co_await morph;
    }
    if (!self) co_return;
  }
  // Not marked final, so the bar stays on the recorded values while the collected prizes are
  // shown. The call after them ends by reading the store.
  engine::WaitForSeconds fill(self->UpdateProgressBar(self->lastCurCost, false));
  co_await fill;
  if (!self) co_return;
  engine::Coroutine show = self->StartCoroutine(ShowMultiPrizes(self, multi));
  co_await show;
  if (!self) co_return;
  self->UpdateProgressBar(self->lastCurCost, true);
}

// A prize that is not a plain resource is handed to ShowChest. A resource is lifted over the dark
// layer, waits for a tap and leaves by kind: gold and lives vanish into the top bar's effects,
// anything else flies to the Play button.
engine::Routine HomeTreasureModule::ShowSinglePrize(Self self, RewardBundle prize) {
  if (!prize.IsResources()) {
    engine::Coroutine chest = self->StartCoroutine(ShowChest(self, prize));
    co_await chest;
    co_return;
  }
  TreasureItem* item = self->itemTreasureItem.get();
  if (item) item->SetEffect(true);
  self->FadeDark(self->secondDarkObject.get(), self->secondDarkImage.get(), true);
  engine::WaitForSeconds up(item ? item->PopFromDisplayToShowMain() : 0.0f);
  co_await up;
  if (!self) co_return;
  self->StartTapPrompt();
  engine::Coroutine tap = self->StartCoroutine(WaitForTapRoutine(self));
  co_await tap;
  if (!self) co_return;
  ClickSound();
  self->StopTapPrompt();
  self->FadeDark(self->secondDarkObject.get(), self->secondDarkImage.get(), false);
  item = self->itemTreasureItem.get();
  if (!item) co_return;
  item->SetEffect(false);
  // Taken before the item starts to disappear, so the top bar's effect begins where the prize was
  // seen.
  const engine::Vector2 at = Anchored(item);
  CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get();
  if (prize.rewardType == R::Gold) {
    item->PopDisappear();
    engine::Debug::Log("reward num" + std::to_string(prize.num));
    if (bar) bar->PopGoldNoff(at.x, at.y, prize.num);
    engine::WaitForSeconds gold(0.52f);
    co_await gold;
  } else if (prize.rewardType == R::Live) {
    item->PopDisappear();
    if (bar) {
      bar->PlayFreeLivePop(at.x, at.y);
      bar->OnFreeLivePop();
    }
  } else {
    // The pending counts are processed after the flight's length has passed, so the credit follows
    // the arrival. Nothing after this wait uses self, so no check is needed.
    engine::WaitForSeconds fly(item->PopFromShowToPlay());
    co_await fly;
    if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->ProcessPending();
  }
}

// Lifts the chest, opens it on the first tap, spreads the contents and sends them home on the
// second. ShowSinglePrize and ShowLevelUps both wait for it to finish before they touch the item
// again.
engine::Routine HomeTreasureModule::ShowChest(Self self, RewardBundle prize) {
  TreasureItem* item = self->itemTreasureItem.get();
  if (item) {
    item->SetEffect(true);
    item->SetupChestWithAnim(prize);
  }
  self->FadeDark(self->secondDarkObject.get(), self->secondDarkImage.get(), true);
  engine::WaitForSeconds up(item ? item->PopFromDisplayToShowMainChest() : 0.0f);
  co_await up;
  if (!self) co_return;
  self->StartTapPrompt();
  engine::Coroutine tap = self->StartCoroutine(WaitForTapRoutine(self));
  co_await tap;
  if (!self) co_return;
  ClickSound();
  self->StopTapPrompt();
  item = self->itemTreasureItem.get();
  if (item) {
    item->SetEffect(false);
    item->PlayAnim(false, false);
  }
  const bool bigChest = prize.rewardType == R::Chest_1 || prize.rewardType == R::Chest_2;
  // Has to cover the opening animation started above, or the icons would come out of a closed
  // chest; Chest_1 and Chest_2 take the longer time.
  engine::WaitForSeconds opening(bigChest ? 1.22f : 0.42f);
  co_await opening;
  if (!self) co_return;
  SoundAndHaptic(SoundType::PopMoney);
  const TreasureDataFragment* store = TreasureDataFragment::cur.get();
  const TreasureDataFragment::RewardList contents =
      store ? store->GetChestGiftReward(prize.rewardType) : TreasureDataFragment::RewardList{};
  if (self->treasureShowIcons.empty() || contents.empty()) co_return;
  // The formation follows the number of contents, not of usable icons: three contents of which one
  // has no icon fill the first two slots of chestFormation_3.
  const Formation& formation = self->ChestFormation(contents.size());
  std::vector<std::pair<TreasureShowIcon*, RewardBundle>> used;
  for (const RewardBundle& b : contents) {
    // At most four icons are shown; contents without a valid icon do not count towards the four.
    if (used.size() >= 4) break;
    TreasureShowIcon* icon = self->IconAt(b.rewardFlag(), "[Treasure] chest rewardFlag out of range: {0} (icons={1})");
    if (!icon) continue;
    icon->SetNum(b.num);
    used.emplace_back(icon, b);
  }
  const engine::Vector2 from = Anchored(self->itemTreasureItem.get());
  for (size_t i = 0; i < used.size(); ++i) {
    TreasureShowIcon* icon = used[i].first;
    // A formation with fewer slots than icons gives the extra ones a default slot instead of
    // reading past its end.
    const FormationSlot slot = i < formation.size() ? formation[i] : FormationSlot{};
    icon->SetEnable(true);
    icon->SetPos(from.x, from.y);
    icon->PopFromChest(slot.pos.x, slot.pos.y, slot.rot.x, slot.rot.y, slot.rot.z);
    // Icons leave the chest 0.08 s apart, and the last one gets 0.38 s to settle before the tap
    // prompt. Four icons take 3 x 0.08 + 0.38 = 0.62 s.
    engine::WaitForSeconds gap(i + 1 < used.size() ? 0.08f : 0.38f);
    co_await gap;
    if (!self) co_return;
  }
  self->StartTapPrompt();
  engine::Coroutine collect = self->StartCoroutine(WaitForTapRoutine(self));
  co_await collect;
  if (!self) co_return;
  ClickSound();
  self->StopTapPrompt();
  self->FadeDark(self->secondDarkObject.get(), self->secondDarkImage.get(), false);
  bool anyGold = false;
  for (const auto& [icon, b] : used) {
    anyGold = anyGold || b.rewardType == R::Gold;
    // Passing false leaves the boosters of a chest pending here, unlike in ShowMultiPrizes.
    self->SendIconHome(icon, b.rewardType, b.num, false);
  }
  // The gold effect adds its own time to the closing pause: 0.98 s in all with gold, 0.46 s
  // without.
  engine::WaitForSeconds goldWait(anyGold ? 0.52f : 0.0f);
  co_await goldWait;
  engine::WaitForSeconds settle(0.46f);
  co_await settle;
}

// Merges the collected prizes by kind, shows one icon per kind and sends them all home on a single
// tap.
engine::Routine HomeTreasureModule::ShowMultiPrizes(Self self, std::vector<RewardBundle> prizes) {
  if (self->treasureShowIcons.empty()) co_return;
  // Keyed by reward flag, so amounts of one kind add up and the icons come out in rising flag
  // order. Prizes (0, 50), (3, 1) and (0, 30) become (0, 80) and (3, 1), laid out with
  // multiFormation_2.
  std::map<int32_t, int64_t> sums;
  for (const RewardBundle& b : prizes) {
    if (!self->IconAt(b.rewardFlag(), "[Treasure] rewardFlag out of range: {0} (icons={1})")) continue;
    sums[b.rewardFlag()] += b.num;
  }
  std::vector<std::pair<int32_t, int>> shown;
  // Kinds that sum to zero are dropped before the limit of four applies, so they take no slot.
  for (const auto& [flag, sum] : sums)
    if (sum != 0 && shown.size() < 4) shown.emplace_back(flag, static_cast<int>(sum));
  const Formation& formation = self->MultiFormation(shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    // Indexed directly because IconAt has already rejected flags without an icon in the loop
    // above.
    TreasureShowIcon* icon = self->treasureShowIcons[static_cast<size_t>(shown[i].first)].get();
    const FormationSlot slot = i < formation.size() ? formation[i] : FormationSlot{};
    icon->SetEnable(true);
    icon->SetNum(shown[i].second);
    icon->SetPos(slot.pos.x, slot.pos.y);
    icon->PopNormal();
  }
  self->FadeDark(self->thirdDarkObject.get(), self->thirdDarkImage.get(), true);
  engine::WaitForSeconds settle(0.32f);
  co_await settle;
  if (!self) co_return;
  self->StartTapPrompt();
  engine::Coroutine tap = self->StartCoroutine(WaitForTapRoutine(self));
  co_await tap;
  if (!self) co_return;
  ClickSound();
  self->StopTapPrompt();
  self->FadeDark(self->thirdDarkObject.get(), self->thirdDarkImage.get(), false);
  bool anyGold = false;
  for (const auto& [flag, sum] : shown) {
    TreasureShowIcon* icon = self->treasureShowIcons[static_cast<size_t>(flag)].get();
    anyGold = anyGold || icon->IsGoldItem();
    // The cast relies on a reward flag being the numeric value of its RewardType. Passing true
    // processes pending boosters as their icons set off.
    self->SendIconHome(icon, static_cast<R>(flag), sum, true);
  }
  engine::WaitForSeconds end(anyGold ? 0.52f : 0.16f);
  co_await end;
}

// Presents the gift of the level now in progress after a single prize: the item, which the prize
// show has used, is placed at the show spot with its new icon, pops, and returns to the panel.
engine::Routine HomeTreasureModule::ShowLastItem(Self self) {
  engine::WaitForSeconds pause(0.18f);
  co_await pause;
  if (!self) co_return;
  TreasureItem* item = self->itemTreasureItem.get();
  if (!item) co_return;
  item->gameObject()->SetActive(true);
  item->SetAnchorPos(self->singleItemShowRect.get());
  item->SetupItemIcon(self->lastGift);
  engine::WaitForSeconds pop(item->PopOnShow());
  co_await pop;
  if (!self || !self->itemTreasureItem) co_return;
  engine::WaitForSeconds back(self->itemTreasureItem->PopBackToDisPlayForItem());
  co_await back;
  if (self && self->itemTreasureItem) self->itemTreasureItem->SetEffect(false);
}

engine::Routine HomeTreasureModule::ClosingWait(Self self) {
  // Two frames pass first, which gives a routine released by isHandlingTreasure_ the chance to
  // open its screen before IsOpen is read.
  engine::NextFrame first;
  co_await first;
  engine::NextFrame second;
  co_await second;
  engine::Debug::Log(std::string("HERE ") + (CanvasTreasureStart::IsOpen ? "True" : "False"));
  engine::WaitWhile start([] { return CanvasTreasureStart::IsOpen; });
  co_await start;
  // Tested after the start screen has closed, so a board opened in the meantime holds the arrival
  // queue as well.
  engine::WaitWhile board([] { return CanvasTreasureShow::IsOpen; });
  co_await board;
}

engine::Routine HomeTreasureModule::WaitForTapRoutine(Self self) {
  // Polling begins when this routine starts, so presses made during the animation before it are
  // not stored up. The pointer has to go down anew; one that is still held does not count.
  engine::WaitUntil tap(&HomeTreasureModule::WaitForTap);
  co_await tap;
  (void)self;
}

// Sends one icon off by kind; the icon must not be null, which the callers ensure through IconAt.
// It does not wait for the animation, so the callers add the pause themselves.
void HomeTreasureModule::SendIconHome(TreasureShowIcon* icon, R type, int amount, bool flushBoosters) {
  CanvasFloatingStuff* bar = CanvasFloatingStuff::cur.get();
  const engine::Vector2 at = icon->rect ? icon->rect->anchoredPosition() : engine::Vector2{};
  if (type == R::Live) {
    icon->PopDisappear();
    if (bar) {
      bar->PlayFreeLivePop(at.x, at.y);
      bar->OnFreeLivePop();
    }
  } else if (type == R::Gold) {
    icon->PopDisappear();
    if (bar) bar->PopGoldNoff(at.x, at.y, amount);
  } else {
    icon->PopFromShowToPlay();
    if (flushBoosters && ResourcesDataFragment::cur) ResourcesDataFragment::cur->ProcessPendingWithoutGold();
  }
}

// A flag is valid from 0 to one below the number of icons, and its entry must be set. With seven
// icons, flag 7 logs a warning with 7 for both values and returns nullptr, and the caller skips
// that prize.
TreasureShowIcon* HomeTreasureModule::IconAt(int32_t flag, const char* warning) const {
  if (flag < 0 || static_cast<size_t>(flag) >= treasureShowIcons.size() ||
      !treasureShowIcons[static_cast<size_t>(flag)]) {
    engine::Debug::LogWarning(engine::String::Format(warning, flag, static_cast<int>(treasureShowIcons.size())));
    return nullptr;
  }
  return treasureShowIcons[static_cast<size_t>(flag)].get();
}

const HomeTreasureModule::Formation& HomeTreasureModule::ChestFormation(size_t count) const {
  const Formation* f[] = {&chestFormation_1, &chestFormation_2, &chestFormation_3, &chestFormation_4,
                          &chestFormation_5};
  // The clamp comes before the subtraction, since 0 - 1 would wrap around in size_t. A count of 0
  // gives the first formation and 7 gives the fifth.
  return *f[std::clamp<size_t>(count, 1, 5) - 1];
}

const HomeTreasureModule::Formation& HomeTreasureModule::MultiFormation(size_t count) const {
  const Formation* f[] = {&multiFormation_1, &multiFormation_2, &multiFormation_3, &multiFormation_4};
  // Stops at four, in line with the four kinds ShowMultiPrizes shows at most.
  return *f[std::clamp<size_t>(count, 1, 4) - 1];
}

void HomeTreasureModule::StartTapPrompt() {
  // Resets the prompt to scale 0, so it grows from nothing even if an earlier prompt was still up.
  // The 0.28 s delay holds back the hint alone; callers accept a tap at once.
  StopTapPrompt();
  if (!tapToContinueRect) return;
  tapToContinueTween = engine::Tweens::Scale(tapToContinueRect.get(), 1.0f, 0.32f).SetDelay(0.28f);
  if (AssetHolder::ins) tapToContinueTween.SetEase(AssetHolder::ins->treasurePopShowOnDisplayCurve);
}

void HomeTreasureModule::StopTapPrompt() {
  tapToContinueTween.Kill();
  // Hidden through its scale and not by deactivation, so StartTapPrompt has only the scale to
  // animate.
  if (tapToContinueRect) tapToContinueRect->SetLocalScale({0, 0, 0});
}

void HomeTreasureModule::FadeDark(engine::GameObject* object, engine::Image* image, bool in) {
  // One tween serves all the dark layers, so a new fade on any of them stops the one before it.
  darkTween_.Kill();
  if (!object || !image) return;
  if (in) {
    object->SetActive(true);
    // Starts from fully clear whatever the last fade left behind, then rises to 253/255, just
    // short of opaque.
    image->color.a = 0.0f;
    darkTween_ = engine::Tweens::ImageFade(image, 253.0f / 255.0f, 0.28f).SetEase(engine::Ease::OutSine);
    return;
  }
  // The layer stays active until it is fully clear. The callback holds a Ref, so it can tell
  // whether the object was destroyed during the fade.
  engine::Ref<engine::GameObject> target(object);
  darkTween_ = engine::Tweens::ImageFade(image, 0.0f, 0.24f).SetEase(engine::Ease::Linear).OnComplete([target] {
    if (target) target->SetActive(false);
  });
}
