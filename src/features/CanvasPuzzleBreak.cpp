/*
 * Runs the puzzle board: it builds piece objects from the indexes saved in
 * PuzzleBreakDataFragment, keeps the hand filled from the pool, and settles a piece on the board
 * once it is in place. The store is the source of truth; pieceList holds the piece objects and
 * handPieceList those still in the hand, in slot order. Placing a piece updates the store first,
 * then the lists, then the animation, and input stays blocked until the piece has landed. Slot
 * positions are local to the board and are converted through its scale and position for comparison
 * with a dragged piece.
 */
#include "features/CanvasPuzzleBreak.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/tween/Tweens.h"
#include "features/UIHappyBirthDayNoff.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/AdsManager.h"
#include "shell/CameraCon.h"

namespace {

PuzzleBreakDataFragment* Store() { return PuzzleBreakDataFragment::cur.get(); }

// Falls back to 0 without a store. The lists indexed by it may be shorter than the number of
// types, so each use needs its own bounds check.
size_t TypeIndex() { return Store() ? static_cast<size_t>(Store()->gameData.currentPuzzleType) : 0; }

float At(const std::vector<float>& list, size_t i, float fallback) { return i < list.size() ? list[i] : fallback; }

void SetScale(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

// Turned off on opening and on again on closing, so the two calls must stay paired or the camera
// remains disabled after the screen.
void SetCamera(bool on) {
  if (CameraCon::ins && CameraCon::ins->cam) CameraCon::ins->cam->SetEnabled(on);
}

}  // namespace

int CanvasPuzzleBreak::TEXT_2D() { return engine::Shader::PropertyToID("_Texture2D"); }
int CanvasPuzzleBreak::FLOAT() { return engine::Shader::PropertyToID("_Float"); }

void CanvasPuzzleBreak::Awake() {
  UICanvasPrime::Awake();
  cur = this;
}

// Stops the screen's own tweens, so none goes on driving its objects after destruction.
void CanvasPuzzleBreak::OnDestroy() {
  boardTween_.Kill();
  floatTween_.Kill();
  handMoveTween_.Kill();
  handAlphaTween_.Kill();
  for (engine::Tween& t : fades_) t.Kill();
}

void CanvasPuzzleBreak::Start() {
  // A second run would copy the material again and rebuild all the pieces.
  if (started_) return;
  started_ = true;
  if (boardImage) {
    // The layer's own copy, so the reveal never touches a shared material.
    boardImageMaterial = boardImage->material ? engine::Material::Instantiate(*boardImage->material)
                                              : engine::Material::Create("PuzzleBreakFinalImage");
    boardImage->material = boardImageMaterial;
  }
  // Must follow the material setup: for a finished puzzle it writes the texture and the float to
  // boardImageMaterial, and would skip both if that were still null.
  FetchPuzzlePiece();
  const engine::Canvas* c = canvas.get();
  if (infoButtonRect) ExtensionMethodUltimate::SafeAreaAdaption(infoButtonRect.get(), c);
  if (exitButtonRect) ExtensionMethodUltimate::SafeAreaAdaption(exitButtonRect.get(), c);
}

void CanvasPuzzleBreak::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (tutObject) tutObject->SetActive(false);
  // Hidden before CheckBoard, which turns it on again if the last puzzle is finished. In the other
  // order the finished picture would vanish.
  if (boardImageObject) boardImageObject->SetActive(false);
  ShowPieceCount();
  CheckChest();
  CheckChestButton();
  CheckChestTagSprite();
  CheckBoard();
  for (int i = 0; i < PuzzleBreakDataFragment::PUZZLE_COUNT; ++i)
    for (const auto& icon : ItemsOfChest(i))
      if (icon) icon->TurnOff();
  ReleaseInput();
  // The running tutorial steps are stopped before the reset, so they can't carry on over the state
  // it restores.
  if (tut_) StopCoroutine(tut_);
  if (tutRest_) StopCoroutine(tutRest_);
  ResetTut();
  // The first opening adds nothing here, since FetchPuzzlePiece fills the hand itself. Later
  // openings top it up with pieces the pool has gained.
  if (isFirstTryFill)
    isFirstTryFill = false;
  else
    TryToFillHand(true);
  CheckTut();
  AdsManager::HideBanner();
  SetCamera(false);
  if (Store()) Store()->OnOpenCanvas();
}

void CanvasPuzzleBreak::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  if (AdsManager::Ins) AdsManager::Ins->CheckBanner();
  SetCamera(true);
  if (confettiEffect) confettiEffect->Clear();
  if (noMovesLeftEffect) noMovesLeftEffect->Clear();
  UIHappyBirthDayNoff::UpdateNoffStatic();
  if (Store()) Store()->OnCloseCanvas();
}

void CanvasPuzzleBreak::OnClickClose() {
  AudioManager::Click();
  Close();
}

void CanvasPuzzleBreak::ShowPieceCount() {
  if (pieceNumText && Store()) pieceNumText->text = std::to_string(Store()->gameData.puzzlePieceNum);
}

// Returns a reference to a member, so nothing is copied. Chest_5 and any value outside the enum's
// listed cases use the fifth layout.
const PuzzlePiecePositionHolder& CanvasPuzzleBreak::SlotPositions(PuzzleBreakType type) const {
  switch (type) {
    case PuzzleBreakType::Chest_1:
      return puzzlePieceLocalPos_1;
    case PuzzleBreakType::Chest_2:
      return puzzlePieceLocalPos_2;
    case PuzzleBreakType::Chest_3:
      return puzzlePieceLocalPos_3;
    case PuzzleBreakType::Chest_4:
      return puzzlePieceLocalPos_4;
    case PuzzleBreakType::Chest_5:
      break;
  }
  return puzzlePieceLocalPos_5;
}

// Position in the board's own space, before its scale. An index outside the list gives the zero
// vector, which is the board's origin.
engine::Vector2 CanvasPuzzleBreak::BoardSlot(int index) const {
  if (!Store()) return {};
  const auto& list = SlotPositions(Store()->gameData.currentPuzzleType).anchorPositionList;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : engine::Vector2{};
}

// Converts a slot from board space to the space the hand pieces move in: scale first, then offset.
// A slot at (100, 40) on a board scaled 0.5 and placed at (0, 200) becomes (50, 220).
engine::Vector2 CanvasPuzzleBreak::ScreenSlot(int index) const {
  if (!boardRect) return BoardSlot(index);
  return BoardSlot(index) * boardRect->localScale().x + boardRect->anchoredPosition();
}

// Adds the hand area's offset to the slot's own position. A missing slot gives the position of the
// area itself.
engine::Vector2 CanvasPuzzleBreak::HandSlot(int i) const {
  const engine::Vector2 area = handBoardRect ? handBoardRect->anchoredPosition() : engine::Vector2{};
  if (i < 0 || static_cast<size_t>(i) >= handTrans.size() || !handTrans[static_cast<size_t>(i)]) return area;
  return handTrans[static_cast<size_t>(i)]->anchoredPosition() + area;
}

float CanvasPuzzleBreak::BoardScale() const { return At(boardLocalScale, TypeIndex(), 1.0f); }
float CanvasPuzzleBreak::HandScale() const { return At(puzzlePieceLocalScale, TypeIndex(), 1.0f); }

// The limit is strict: a piece exactly maxQualifyDistance away doesn't count as placed. The
// position must be in the same space as ScreenSlot, not board-local.
bool CanvasPuzzleBreak::CheckPosition(engine::Vector2 position, int index) const {
  return engine::Vector2::Distance(position, ScreenSlot(index)) < maxQualifyDistance;
}

bool CanvasPuzzleBreak::IsInputBlocked() const { return blockInputGameObject && blockInputGameObject->activeSelf(); }
void CanvasPuzzleBreak::BlockInput() {
  if (blockInputGameObject) blockInputGameObject->SetActive(true);
}
void CanvasPuzzleBreak::ReleaseInput() {
  if (blockInputGameObject) blockInputGameObject->SetActive(false);
}

void CanvasPuzzleBreak::CheckBoard() {
  PuzzleBreakDataFragment* store = Store();
  if (!store) return;
  const size_t type = TypeIndex();
  if (boardRect) SetScale(boardRect.get(), BoardScale());
  if (boardImage && type < store->boardSprites.size()) {
    boardImage->sprite = store->boardSprites[type];
    // Needed after each sprite change, as the rectangle would otherwise keep the size of the
    // previous picture.
    boardImage->SetNativeSize();
  }
  if (boardStartImage && type < store->boardStartSprites.size()) {
    boardStartImage->sprite = store->boardStartSprites[type];
    boardStartImage->SetNativeSize();
  }
  if (boardFrameRect) SetScale(boardFrameRect.get(), At(frameLocalScale, type, 1.0f));
  if (boardImageObject && store->IsFinishPuzzleType(PuzzleBreakType::Chest_5)) boardImageObject->SetActive(true);
}

void CanvasPuzzleBreak::ShowCurrentFinalImage() {
  if (Store()) ShowCurrentFinalImage(Store()->gameData.currentPuzzleType);
}

// As the last sibling the picture is drawn over the other children of its parent. The float is set
// to 1 here, so a caller that wants another value, as FetchPuzzlePiece does with 0, must set it
// after this call.
void CanvasPuzzleBreak::ShowCurrentFinalImage(PuzzleBreakType type) {
  if (boardImageObject) {
    boardImageObject->SetActive(true);
    boardImageObject->transform()->SetAsLastSibling();
  }
  if (!boardImageMaterial || !Store()) return;
  const auto t = static_cast<size_t>(type);
  const auto& textures = Store()->GetBoardTextures();
  boardImageMaterial->SetTexture(TEXT_2D(), t < textures.size() ? textures[t].get() : nullptr);
  boardImageMaterial->SetFloat(FLOAT(), 1.0f);
}

// Returns null when the template, the parent or the store is missing, so callers must test the
// result. The new piece can't be touched and is in no list yet; the caller adds it, and
// ShowHandPiece makes it touchable.
CPBPuzzlePiece* CanvasPuzzleBreak::GetPiece(int index) {
  if (!pieceTemplate || !pieceParentRect || !Store()) return nullptr;
  CPBPuzzlePiece* piece = engine::Instantiate(pieceTemplate.get(), pieceParentRect->transform());
  if (!piece) return nullptr;
  piece->gameObject()->SetActive(true);
  piece->Index = index;
  if (piece->image) {
    piece->image->sprite = Store()->GetPuzzlePieceSprite(index);
    piece->image->SetNativeSize();
  }
  if (piece->imageRect) piece->imageRect->SetAnchoredPosition(Store()->GetCurrentImageLocalPosition(index));
  piece->IsTouchable = false;
  return piece;
}

// Throws away the present pieces and rebuilds them from the store. Both lists are cleared
// together, so the hand keeps no reference to a destroyed piece. A finished last puzzle needs no
// pieces and shows the final picture instead.
void CanvasPuzzleBreak::FetchPuzzlePiece() {
  for (const auto& p : pieceList)
    if (p) engine::Object::Destroy(p->gameObject());
  pieceList.clear();
  handPieceList.clear();
  PuzzleBreakDataFragment* store = Store();
  if (!store) return;
  if (store->IsFinishPuzzleType(PuzzleBreakType::Chest_5)) {
    ShowCurrentFinalImage();
    if (boardImageMaterial) boardImageMaterial->SetFloat(FLOAT(), 0.0f);
    return;
  }
  for (int index : store->gameData.placedPuzzlePieceIndexes) {
    CPBPuzzlePiece* piece = GetPiece(index);
    if (!piece) continue;
    if (boardRect) piece->rect->transform()->SetParent(boardRect->transform(), false);
    piece->rect->SetAnchoredPosition(BoardSlot(index));
    // The piece is now a child of the board and inherits its scale, so 1 is its full size there.
    SetScale(piece->rect.get(), 1.0f);
    pieceList.emplace_back(piece);
  }
  // Only the store is filled here. The loop below creates an object for each index in the hand,
  // the new ones included; passing true would make the new pieces twice.
  TryToFillHand(false);
  const auto hand = store->gameData.handPuzzlePieceIndexes;
  for (size_t i = 0; i < hand.size(); ++i) {
    CPBPuzzlePiece* piece = GetPiece(hand[i]);
    if (!piece) continue;
    pieceList.emplace_back(piece);
    handPieceList.emplace_back(piece);
    ShowHandPiece(piece, static_cast<int>(i));
  }
}

// Grows the piece from nothing at its slot and allows touch only when the tween completes. The
// callback holds a reference, because the piece may be destroyed before then.
void CanvasPuzzleBreak::ShowHandPiece(CPBPuzzlePiece* piece, int slot) {
  piece->RootPos = HandSlot(slot);
  piece->rect->SetAnchoredPosition(piece->RootPos);
  piece->RootScale = HandScale();
  piece->TargetScale = BoardScale();
  SetScale(piece->rect.get(), 0.0f);
  engine::Ref<CPBPuzzlePiece> ref(piece);
  piece->scaleTween.Kill();
  piece->scaleTween = engine::Tweens::Scale(piece->rect.get(), piece->RootScale, 0.32f).OnComplete([ref] {
    if (ref) ref->IsTouchable = true;
  });
}

// Makes at most one draw per hand slot; the loop counter only limits the tries. Once the hand is
// full or the pool is empty, the remaining passes do nothing. The flag decides whether a drawn
// piece also gets an object on screen.
void CanvasPuzzleBreak::TryToFillHand(bool isAddPiece) {
  PuzzleBreakDataFragment* store = Store();
  if (!store) return;
  for (size_t i = 0; i < handTrans.size(); ++i) {
    if (store->IsHandFul() || !store->IsPoolHasAnyPiece()) continue;
    int index = 0;
    if (store->AddNewPuzzlePieceToHand(index) && isAddPiece) AddNewPieceToHand(index);
  }
}

// Closes the gap left by a placed piece, then adds the new one at the end. If the middle of three
// was placed, the first stays in slot 0, the third slides to slot 1 and the new piece takes slot
// 2.
void CanvasPuzzleBreak::AddNewPieceToHand(int index) {
  for (size_t i = 0; i < handPieceList.size(); ++i) {
    CPBPuzzlePiece* p = handPieceList[i].get();
    if (!p) continue;
    // Touch is off during the slide, so a drag can't compete with the tween for the position.
    p->IsTouchable = false;
    p->RootPos = HandSlot(static_cast<int>(i));
    engine::Ref<CPBPuzzlePiece> ref(p);
    p->moveTween.Kill();
    p->moveTween = engine::Tweens::AnchorPos(p->rect.get(), p->RootPos, 0.32f).OnComplete([ref] {
      if (ref) ref->IsTouchable = true;
    });
  }
  CPBPuzzlePiece* piece = GetPiece(index);
  if (!piece) return;
  pieceList.emplace_back(piece);
  handPieceList.emplace_back(piece);
  const int slots = static_cast<int>(handTrans.size());
  // Keeps the slot within the hand. With no slots at all it is 0, and HandSlot then falls back to
  // the hand area's position.
  ShowHandPiece(piece, std::max(0, std::min(slots - 1, static_cast<int>(handPieceList.size()) - 1)));
}

// The order matters. The store records the placement and the piece leaves handPieceList before the
// refill, so there is room for a new piece and the others slide to the right slots. The piece
// stays in pieceList, through which FetchPuzzlePiece later destroys it.
void CanvasPuzzleBreak::PuzzlePieceInPlaceHandle(CPBPuzzlePiece* piece) {
  PuzzleBreakDataFragment* store = Store();
  if (!piece || !store) return;
  BlockInput();
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::PopMoney);
  store->ConsumePuzzlePiece();
  ShowPieceCount();
  store->PostPlacePuzzlePiece(piece->Index);
  std::erase_if(handPieceList, [piece](const engine::Ref<CPBPuzzlePiece>& p) { return p.get() == piece; });
  engine::RectTransform* r = piece->rect.get();
  if (boardRect) {
    // Under the board, in the same place: board-local position and scale.
    const float s = boardRect->localScale().x != 0 ? boardRect->localScale().x : 1.0f;
    // The reverse of ScreenSlot, so the piece doesn't jump when its parent changes: (50, 220) on a
    // board at (0, 200) with scale 0.5 becomes (100, 40). The scale is divided in the same way,
    // and a board scale of 0 is replaced by 1 to avoid dividing by zero.
    const engine::Vector2 local = (r->anchoredPosition() - boardRect->anchoredPosition()) / s;
    const float scale = r->localScale().x / s;
    r->transform()->SetParent(boardRect->transform(), false);
    r->SetAnchoredPosition(local);
    SetScale(r, scale);
  }
  // Either tween may still be heading for the hand slot or the hand size and would pull against
  // the landing.
  piece->scaleTween.Kill();
  piece->moveTween.Kill();
  piece->scaleTween = engine::Tweens::Scale(r, 1.0f, 0.28f).SetEase(engine::Ease::Linear);
  engine::Ref<CanvasPuzzleBreak> self(this);
  // Input returns and completion is checked only after the landing, so the last piece is seen in
  // place before the puzzle can count as done.
  piece->moveTween =
      engine::Tweens::AnchorPos(r, BoardSlot(piece->Index), 0.28f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        self->ReleaseInput();
        self->CheckIsDonePuzzle();
      });
  // Runs while the placed piece is still moving; the new piece can appear at once because input is
  // blocked until the landing ends.
  TryToFillHand(true);
  placedPieceFlag = true;
}

void CanvasPuzzleBreak::PopNoMovesLeft() {
  if (!noMovesLeftEffect) return;
  // Stopped first so that a repeated call starts the effect from the beginning.
  noMovesLeftEffect->Stop();
  noMovesLeftEffect->Play();
}

void CanvasPuzzleBreak::AddPieceEditor() {
  if (Store()) Store()->AddPuzzlePiece();
}
