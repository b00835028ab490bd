// CanvasPuzzleBreak: the first-open tutorial (drag the shape in hand slot 1, the piece count, the
// chests) and the separate help panel.
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "features/CanvasPuzzleBreak.h"
#include "framework/AudioManager.h"

namespace {

PuzzleBreakDataFragment* Store() { return PuzzleBreakDataFragment::cur.get(); }

// This helper and SetAlpha skip references that are not set, so the tutorial steps can run with
// some of their objects absent.
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& cg, float a) {
  if (cg) cg->alpha = a;
}

}  // namespace

void CanvasPuzzleBreak::OnClickTut() {
  AudioManager::Click();
  Show(tutObject, true);
}

void CanvasPuzzleBreak::OnClickCloseTut() {
  AudioManager::Click();
  Show(tutObject, false);
}

// Returns the tutorial to its hidden state. The tweens are killed before the objects are hidden,
// so none goes on writing alpha or position afterwards.
void CanvasPuzzleBreak::ResetTut() {
  handMoveTween_.Kill();
  handAlphaTween_.Kill();
  for (engine::Tween& t : fades_) t.Kill();
  fades_.clear();
  Show(maskObject, false);
  Show(tutObject_1, false);
  Show(tutObject_2, false);
  Show(tutObject_3, false);
  Show(handObject, false);
  if (pieceNumTagCanvas) pieceNumTagCanvas->overrideSorting = false;
  // TutRoutine waits for this flag but does not clear it, so a value left over from an earlier
  // placement would let step 1 pass at once.
  placedPieceFlag = false;
}

void CanvasPuzzleBreak::CheckTut() {
  PuzzleBreakDataFragment* store = Store();
  if (!store || store->gameData.isEverShowTutInCanvas) return;
  // Set before the routine starts, so a further call on the same record returns above instead of
  // starting a second tutorial.
  store->gameData.isEverShowTutInCanvas = true;
  tut_ = StartCoroutine(TutRoutine(engine::Ref<CanvasPuzzleBreak>(this)));
}

engine::Routine CanvasPuzzleBreak::TutRoutine(engine::Ref<CanvasPuzzleBreak> self) {
  // Each fade is kept in fades_ so that ResetTut can kill it.
  auto fade = [&self](const engine::Ref<engine::CanvasGroup>& cg, float to) {
    if (cg) self->fades_.push_back(engine::Tweens::GroupFade(cg.get(), to, 0.32f));
  };
  Show(self->maskObject, true);
  SetAlpha(self->maskCg, 0);
  Show(self->tutObject_1, true);
  SetAlpha(self->tutCg_1, 0);
  // The hand is read only after two frames, which gives work begun on the opening frame time to
  // finish.
  engine::NextFrame first;
  co_await first;
  engine::NextFrame second;
  co_await second;
  if (!self) co_return;
  CPBPuzzlePiece* shape = self->handPieceList.size() > 1 ? self->handPieceList[1].get() : nullptr;
  // The panel is moved to the end first and the shape second, so where they share a parent the
  // shape is drawn over the panel.
  if (self->tutObject_1) self->tutObject_1->transform()->SetAsLastSibling();
  if (shape) shape->transform()->SetAsLastSibling();
  fade(self->tutCg_1, 1);
  fade(self->maskCg, 1);
  // Twice the 0.32 s fade, so the panel stands fully visible for another 0.32 s before the hand
  // appears.
  engine::WaitForSeconds fadeIn(0.64f);
  co_await fadeIn;
  if (!self) co_return;
  if (self->handObject && self->handRect) {
    Show(self->handObject, true);
    SetAlpha(self->handCg, 0);
    // The hand starts at the shape in slot 1, or at the bare slot when there are fewer than two
    // shapes. The offset shifts the hand image from that point: a shape at (0, 0) puts it at (64,
    // -82).
    const engine::Vector2 from =
        (shape ? shape->rect->anchoredPosition() : self->HandSlot(1)) + engine::Vector2{64, -82};
    const engine::Vector2 to = self->ScreenSlot(4) + engine::Vector2{94, -112};
    self->handRect->SetAnchoredPosition(from);
    engine::Ref<CanvasPuzzleBreak> board = self;
    // Runs t from 0 to 1 in 3.42 s and repeats without end, so it must be killed explicitly. One
    // curve turns t into the share of the path covered, for example 0.5 for halfway, and the other
    // gives the alpha. The callback keeps its own board reference because it can outlive this
    // coroutine.
    self->handMoveTween_ = engine::Tweens::Float(0.0f, 1.0f, 3.42f, [board, from, to](float t) {
                             if (!board || !board->handRect) return;
                             const float k = board->handTutCurve.Evaluate(t);
                             board->handRect->SetAnchoredPosition(from + (to - from) * k);
                             SetAlpha(board->handCg, board->handAlphaCurve.Evaluate(t));
                           }).SetLoops(-1, engine::LoopType::Restart);
  }
  // Also passes when the board is gone, so the routine can leave instead of waiting for a
  // placement that cannot come.
  engine::WaitUntil placed([self] { return !self || self->placedPieceFlag; });
  co_await placed;
  if (!self) co_return;
  fade(self->tutCg_1, 0);
  fade(self->maskCg, 0);
  fade(self->handCg, 0);
  engine::WaitForSeconds fadeOut(0.32f);
  co_await fadeOut;
  if (!self) co_return;
  self->handMoveTween_.Kill();
  Show(self->tutObject_1, false);
  Show(self->handObject, false);
  Show(self->maskObject, false);
  // The remaining steps run as a coroutine of their own while this one waits for it. IsTutRunning
  // checks both handles.
  self->tutRest_ = self->StartCoroutine(TutFinish(self));
  engine::Coroutine rest = self->tutRest_;
  co_await rest;
}

// Runs steps 2 and 3 in the same pattern: fade in, at least 0.92 s to read, a press, then a 0.32 s
// fade out. The shortest run is therefore 2.48 s.
engine::Routine CanvasPuzzleBreak::TutFinish(engine::Ref<CanvasPuzzleBreak> self) {
  auto fade = [&self](const engine::Ref<engine::CanvasGroup>& cg, float to) {
    if (cg) self->fades_.push_back(engine::Tweens::GroupFade(cg.get(), to, 0.32f));
  };
  // Step 2: the piece count, drawn above the screen.
  Show(self->tutObject_2, true);
  SetAlpha(self->tutCg_2, 0);
  fade(self->tutCg_2, 1);
  if (self->pieceNumTagCanvas) {
    self->pieceNumTagCanvas->overrideSorting = true;
    // One above the screen's own order, so a canvas at 10 puts the piece count at 11.
    self->pieceNumTagCanvas->sortingOrder = (self->canvas ? self->canvas->sortingOrder : 0) + 1;
  }
  engine::WaitForSeconds read2(0.92f);
  co_await read2;
  // The press is polled only after the reading time, so a quick tap made earlier does not skip the
  // step.
  engine::WaitUntil press2([] { return engine::Input::GetPrimaryPointerDown(); });
  co_await press2;
  if (!self) co_return;
  fade(self->tutCg_2, 0);
  engine::WaitForSeconds out2(0.32f);
  co_await out2;
  if (!self) co_return;
  Show(self->tutObject_2, false);
  if (self->pieceNumTagCanvas) self->pieceNumTagCanvas->overrideSorting = false;
  // Step 3: the chests.
  Show(self->tutObject_3, true);
  SetAlpha(self->tutCg_3, 0);
  fade(self->tutCg_3, 1);
  engine::WaitForSeconds read3(0.92f);
  co_await read3;
  engine::WaitUntil press3([] { return engine::Input::GetPrimaryPointerDown(); });
  co_await press3;
  if (!self) co_return;
  fade(self->tutCg_3, 0);
  engine::WaitForSeconds out3(0.32f);
  co_await out3;
  if (!self) co_return;
  self->ResetTut();
}
