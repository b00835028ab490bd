#pragma once
// UICanvasPrime: the base of every screen and pop-up. Screens are created from their templates by
// UIManager (framework/UIManager.h), kept, and opened, found and closed by their class.
//
// Contract:
// - canvasObj and canvas cache the screen's own object and canvas. A template may set them; a copy
//   then refers to its own object and canvas. When they are left empty they are filled on Awake
//   (or by UIManager when it creates the copy), so every step acts on the cached object.
// - IsOpening(): the cached object's own active flag (false when it is gone).
// - Open(): activates the object, then runs OnOpenCanvas. Opening an open screen runs
//   OnOpenCanvas again (screens refresh themselves that way).
// - Close(): nothing when the object is gone; else deactivates it, runs OnCloseCanvas and, when
//   isDestroyOnClose is set, destroys the object at the end of the frame and removes the
//   registry entry of the screen's class at once (a later OpenUI in the same frame builds anew).
// - CloseImmediately(): nothing when the object is gone; else runs OnCloseCanvas, destroys the
//   object at the end of the frame and removes the registry entry, whatever isDestroyOnClose
//   says. The object is not deactivated first.
// Derived screens override OnOpenCanvas, OnCloseCanvas and Close (calling the base step).
#include "engine/core/Core.h"
#include "engine/render/Camera.h"  // a Canvas holds a Ref<Camera>: screens that add canvases copy it
#include "engine/ui/Canvas.h"

class UICanvasPrime : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::GameObject> canvasObj;
  engine::Ref<engine::Canvas> canvas;
  /// Set on the template: the screen is destroyed, not kept, when it closes.
  bool isDestroyOnClose = false;
  /// Held for the treasure reveal screen and the home treasure module.
  static inline bool flagIsOpenTreasureShow = false;

  virtual bool IsOpening();
  virtual void Open();
  virtual void OnOpenCanvas() {}
  virtual void Close();
  virtual void CloseImmediately();
  virtual void OnCloseCanvas() {}

  /// Fills the cached references that are empty from this component's own object.
  void Reset();
  void Awake() override { Reset(); }
};
