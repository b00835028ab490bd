#pragma once
// EventSystem: turns injected pointer and key events into UI and world events, once per frame in
// frame phase 1 (FramePhase::Input), in the order they were injected. Per engine.
//
// Hit testing (Raycast): canvases are laid out first; the topmost visible graphic under the point
// with raycastTarget set (see Graphic.h, Canvas.h for order and visibility) is the hit. When no UI
// element is hit, a ray from Camera::main() through the point goes to the installed WorldPicker
// (nearest collider within the camera's far plane). UI always blocks the world.
//
// Dispatch, per pointer, to the hit object or the nearest parent with a handler:
// - down: IInitializePotentialDrag and IPointerDown; the press target is the pointer-down handler,
//   else the click handler; the drag target is the drag handler. The selection moves to the
//   pressed selectable (or is cleared, sending IDeselect).
// - move: once the pointer is `pixelDragThreshold` pixels from the press (or at once when a handler
//   cleared useDragThreshold) IBeginDrag, then IDrag on every move. When the drag starts on
//   another object than the press target, the press target gets IPointerUp and no click.
// - up: IPointerUp to the press target; IPointerClick when the release is over the press target
//   (the same click handler) and no drag took the press; IEndDrag when dragging.
// Pointer -1 is the mouse; without a press it only moves the mouse position.
//
// IsPointerOverGameObject(id) is true while that pointer (pressed, or released this frame) is
// over a UI element; world objects do not count. The back key (KeyCode::Escape) and typed text
// go to Input's key state and to the selected object's ITextInputHandler.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/WorldPicker.h"

namespace engine {

class EventSystem : public EngineService {
 public:
  EventSystem();
  static EventSystem& current();

  float pixelDragThreshold = 10.0f;

  // ---- injection (the harness, the window) ----
  void InjectPointerDown(int pointerId, Vector2 screenPosition);
  void InjectPointerMove(int pointerId, Vector2 screenPosition);
  void InjectPointerUp(int pointerId, Vector2 screenPosition);
  /// Key pressed in the next dispatch and released in the one after.
  void InjectKeyPress(KeyCode key);
  /// Key pressed in the next dispatch and held until InjectKeyUp (released in that dispatch).
  void InjectKeyDown(KeyCode key);
  void InjectKeyUp(KeyCode key);
  /// Typed text for the selected object.
  void InjectText(std::string text);

  // ---- world picking ----
  void SetWorldPicker(std::unique_ptr<WorldPicker> picker) { picker_ = std::move(picker); }
  WorldPicker* worldPicker() const { return picker_.get(); }

  // ---- queries ----
  bool IsPointerOverGameObject() const { return IsPointerOverGameObject(-1); }
  bool IsPointerOverGameObject(int pointerId) const;
  /// The topmost UI element under the point, else the world hit (see above); invalid when none.
  RaycastResult Raycast(Vector2 screenPosition);
  /// Only the UI part of Raycast.
  RaycastResult RaycastUI(Vector2 screenPosition);
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* go);
  /// Live data of a pressed pointer, or nullptr.
  const PointerEventData* PointerData(int pointerId) const;

  // ---- used by Input ----
  struct InputState {
    std::vector<Touch> touches;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vector2 mousePosition;
    std::map<KeyCode, int> keys;  // 1: pressed this frame, 2: held, 3: released this frame
  };
  const InputState& state() const { return state_; }

  /// Runs the dispatch now (the frame hook calls it; tests need not).
  void Process();

 private:
  enum class Kind { Down, Move, Up, Key, KeyDown, KeyUp, Text };
  struct Pending {
    Kind kind;
    int pointerId;
    Vector2 position;
    KeyCode key;
    std::string text;
  };
  struct PointerRecord {
    PointerEventData data;
    bool pressed = false;
    bool overUI = false;
    bool releasedThisFrame = false;
  };
  void BeginFrame();
  void HandleDown(int id, Vector2 pos);
  void HandleMove(int id, Vector2 pos);
  void HandleUp(int id, Vector2 pos);
  void UpdateTouch(int id, Vector2 pos, TouchPhase phase);

  std::deque<Pending> queue_;
  std::map<int, PointerRecord> pointers_;
  std::vector<KeyCode> releaseNext_;
  InputState state_;
  Ref<GameObject> selected_;
  std::unique_ptr<WorldPicker> picker_;
};

}  // namespace engine
