// CanvasPuzzleBreak: the chests, the completion of a puzzle and the cheat panel's placement.
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasPuzzleBreak.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/Timer.h"

namespace {

PuzzleBreakDataFragment* Store() { return PuzzleBreakDataFragment::cur.get(); }

}  // namespace

// An index outside 0 to 3 falls through to the fifth chest's list, so this never fails but can
// hide a bad index. OnClickClaimChest checks the range before it calls here.
const std::vector<engine::Ref<CPBItemIcon>>& CanvasPuzzleBreak::ItemsOfChest(int index) const {
  switch (index) {
    case 0:
      return itemForChest_1;
    case 1:
      return itemForChest_2;
    case 2:
      return itemForChest_3;
    case 3:
      return itemForChest_4;
    default:
      return itemForChest_5;
  }
}

// Plays the open or idle animation once on track 0, after clearing whatever was playing. With
// isFastToEnd the state is advanced by the whole length of the clip, so the chest appears in its
// final pose at once. CheckChest uses that for chests already claimed, while a fresh claim passes
// false and lets the opening play.
void CanvasPuzzleBreak::SetChestState(engine::SkeletonGraphic* anim, bool isOpen, bool isFastToEnd) {
  if (!anim) return;
  engine::AnimationState* state = anim->animationState();
  if (!state) return;
  state->ClearTracks();
  auto entry = state->SetAnimation(0, isOpen ? openAnim : idleAnim, false);
  if (isFastToEnd && entry) state->Update(entry->duration);
}

void CanvasPuzzleBreak::CheckChest() {
  PuzzleBreakDataFragment* store = Store();
  if (!store) return;
  // The position in chestAnims is cast straight to the puzzle type, so the list must follow the
  // order of the enum.
  for (size_t i = 0; i < chestAnims.size(); ++i)
    SetChestState(chestAnims[i].get(), store->IsPuzzleClaimed(static_cast<PuzzleBreakType>(i)), true);
}

// Chooses one of three markers per chest: the tag while the puzzle is unfinished, the open button
// once it is finished but unclaimed, the tick once it is both. The lists are checked separately
// for length and for empty entries, so a shorter list just leaves its marker out.
void CanvasPuzzleBreak::CheckChestButton() {
  PuzzleBreakDataFragment* store = Store();
  if (!store) return;
  for (int i = 0; i < PuzzleBreakDataFragment::PUZZLE_COUNT; ++i) {
    const auto type = static_cast<PuzzleBreakType>(i);
    const bool finished = store->IsFinishPuzzleType(type);
    const bool claimed = store->IsPuzzleClaimed(type);
    const auto at = static_cast<size_t>(i);
    if (at < chestTagObjects.size() && chestTagObjects[at]) chestTagObjects[at]->SetActive(!finished);
    if (at < openButtonObjects.size() && openButtonObjects[at]) openButtonObjects[at]->SetActive(finished && !claimed);
    if (at < tickObjects.size() && tickObjects[at]) tickObjects[at]->SetActive(finished && claimed);
  }
}

void CanvasPuzzleBreak::CheckChestTagSprite() {
  if (!Store()) return;
  const auto current = static_cast<size_t>(Store()->gameData.currentPuzzleType);
  for (size_t i = 0; i < chestTagImages.size(); ++i)
    if (chestTagImages[i]) chestTagImages[i]->sprite = i == current ? currentChestTagSprite : normalChestTagSprite;
}

void CanvasPuzzleBreak::OnClickClaimChest(int index) {
  PuzzleBreakDataFragment* store = Store();
  if (!store || index < 0 || index >= PuzzleBreakDataFragment::PUZZLE_COUNT) return;
  const auto type = static_cast<PuzzleBreakType>(index);
  // Returns before the sound and the prize when the store already reports this chest as claimed.
  if (store->IsPuzzleClaimed(type)) return;
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::ClaimStuff);
  store->HandleChestPrize(type);
  store->OnClaimReward(type);
  if (static_cast<size_t>(index) < chestAnims.size())
    SetChestState(chestAnims[static_cast<size_t>(index)].get(), true, false);
  const auto& icons = ItemsOfChest(index);
  for (size_t i = 0; i < icons.size(); ++i) {
    CPBItemIcon* icon = icons[i].get();
    if (!icon) continue;
    if (i == 0) {
      icon->Pop();
      continue;
    }
    engine::Ref<CPBItemIcon> ref(icon);
    // The first icon pops at once and the others follow 0.28 s apart: icon 1 at 0.28 s, icon 2 at
    // 0.56 s. The task tests its reference again because the icon may be gone by then.
    Timer::Schedule(this, 0.28f * static_cast<float>(i), Timer::Task(icon, [ref] {
                      if (ref) ref->Pop();
                    }));
  }
  CheckChestButton();
}

// Input is blocked before the routine starts, and DonePuzzleRoutine releases it when its sequence
// ends, so no shape can be dragged while the board is being swapped.
void CanvasPuzzleBreak::CheckIsDonePuzzle() {
  if (!Store() || !Store()->IsFinishCurrentPuzzle()) return;
  BlockInput();
  completing_ = StartCoroutine(DonePuzzleRoutine(engine::Ref<CanvasPuzzleBreak>(this)));
}

engine::Routine CanvasPuzzleBreak::DonePuzzleRoutine(engine::Ref<CanvasPuzzleBreak> self) {
  PuzzleBreakDataFragment* store = Store();
  if (!store) co_return;
  // The type is kept before HandleDonePuzzle updates the record, so the reveal and the last-puzzle
  // test below still refer to the puzzle just finished. The record is updated before the first
  // wait, so progress does not depend on the animation reaching its end.
  const PuzzleBreakType current = store->gameData.currentPuzzleType;
  store->HandleDonePuzzle();
  engine::WaitForSeconds pause(0.32f);
  co_await pause;
  if (!self) co_return;
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Win);
  if (self->confettiEffect) self->confettiEffect->Play();
  self->ShowCurrentFinalImage(current);
  if (self->boardImageMaterial)
    self->floatTween_ = engine::Tweens::MaterialFloat(self->boardImageMaterial.get(), "_Float", 0.0f, 1.92f)
                            .SetEase(engine::Ease::InOutSine);
  engine::WaitForSeconds reveal(1.92f);
  co_await reveal;
  if (!self) co_return;
  // Captures self by reference, which is valid because the lambda is only called inside this
  // coroutine, and only after self has been checked following a wait.
  auto refresh = [&self] {
    self->CheckChest();
    self->CheckChestButton();
    self->CheckChestTagSprite();
    self->CheckBoard();
  };
  // The last puzzle has no successor, so its finished picture stays up and input returns after
  // 0.32 + 1.92 = 2.24 s. For the others the whole sequence takes 4.20 s.
  if (current == PuzzleBreakType::Chest_5) {
    self->ReleaseInput();
    refresh();
    co_return;
  }
  engine::WaitForSeconds admire(1.32f);
  co_await admire;
  if (!self) co_return;
  if (self->boardRect)
    self->boardTween_ = engine::Tweens::Scale(self->boardRect.get(), 0.0f, 0.32f).SetEase(engine::Ease::OutSine);
  engine::WaitForSeconds shrink(0.32f);
  co_await shrink;
  if (!self) co_return;
  // The shapes are rebuilt and the finished picture is hidden while the board is scaled to
  // nothing, so the swap is not seen.
  self->FetchPuzzlePiece();
  refresh();
  if (self->boardImageObject) self->boardImageObject->SetActive(false);
  if (self->boardRect) {
    // Sets the scale to 0 again so that the growth starts from nothing, whatever scale the calls
    // above left. BoardScale is read only now, after the record has been updated.
    self->boardRect->SetLocalScale({0, 0, 0});
    self->boardTween_ =
        engine::Tweens::Scale(self->boardRect.get(), self->BoardScale(), 0.32f).SetEase(engine::Ease::InSine);
  }
  engine::WaitForSeconds grow(0.32f);
  co_await grow;
  if (!self) co_return;
  self->ReleaseInput();
}

// Takes a random shape from the hand and hands it to the normal placement path without testing its
// position. An empty hand does nothing.
void CanvasPuzzleBreak::PlacePiece() {
  if (handPieceList.empty()) return;
  engine::Ref<CPBPuzzlePiece> piece = ExtensionMethodUltimate::GetRandom(handPieceList);
  if (!piece) return;
  piece->IsTouchable = false;
  PuzzlePieceInPlaceHandle(piece.get());
  Timer::PlayCoroutine(KeepUntouchable(piece));
}

// Holds a placed shape untouchable against other code that turns touch back on: it waits for the
// flag to become true and clears it, four times at most. If the shape is destroyed, the wait
// passes at once and the loop runs out.
engine::Routine CanvasPuzzleBreak::KeepUntouchable(engine::Ref<CPBPuzzlePiece> piece) {
  for (int i = 0; i < 4; ++i) {
    engine::WaitUntil touchable([piece] { return !piece || piece->IsTouchable; });
    co_await touchable;
    if (piece) piece->IsTouchable = false;
  }
}
