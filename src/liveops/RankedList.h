#pragma once
// RankedList: the shared presentation of an event's ranked table of rows, a list of row objects
// under a scroll view's content with the player's own row among them:
// - Reveal: every row is hidden at once, then the rows are shown one by one from the top,
//   `interval` s of scaled time apart. After each wait, while the player's row has not been shown
//   early, a row just shown that lies lower on screen than the pin makes the player's row show at
//   once with its visuals pinned (under the pin at local position zero); its own turn is skipped.
// - Pin: while the player's row is shown, its visuals sit under the pin when the row lies lower
//   on screen than the pin, else back under the row, at local position zero either way; nothing
//   moves when they already are where they belong.
// - ScrollTo: at the end of the frame, the layout rebuilt and any drag stopped, the content moves
//   so that the player's row is at the top as far as the content allows
//   (y = |row's anchored y| - row height x (1 - row pivot y), clamped to [0, content height -
//   viewport height]); scrolling is then disabled.
// A destroyed row, pin or scroll view ends the step that needs it; nothing else happens.
#include <vector>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class RankedList {
 public:
  static engine::Routine Reveal(std::vector<engine::Ref<engine::GameObject>> rows,
                                engine::Ref<engine::GameObject> playerRow, engine::Ref<engine::Transform> playerVisual,
                                engine::Ref<engine::Transform> fixedPos, float interval);
  static void Pin(engine::GameObject* playerRow, engine::Transform* playerVisual, engine::Transform* fixedPos);
  /// Puts the visuals back on their row at local position zero.
  static void Unpin(engine::GameObject* playerRow, engine::Transform* playerVisual);
  /// `a` lies lower on screen than `b`.
  static bool IsBelow(const engine::Transform* a, const engine::Transform* b);
  /// The first scroll view on `t` or above it (nullptr when none).
  static engine::ScrollRect* FindScrollAbove(engine::Transform* t);
  static engine::Routine ScrollTo(engine::Ref<engine::ScrollRect> scroll, engine::Ref<engine::RectTransform> row);

 private:
  static void PlaceUnder(engine::Transform* visual, engine::Transform* parent);
};
