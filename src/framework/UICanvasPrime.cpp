/*
 * Opens and closes a screen through its cached object, and takes it out of UIManager's registry
 * when closing destroys it.
 */
#include "framework/UICanvasPrime.h"

#include "framework/UIManager.h"

void UICanvasPrime::Reset() {
  if (!canvasObj) canvasObj = gameObject();
  if (!canvas) canvas = GetComponent<engine::Canvas>();
}

bool UICanvasPrime::IsOpening() { return canvasObj && canvasObj->activeSelf(); }

void UICanvasPrime::Open() {
  if (canvasObj) canvasObj->SetActive(true);
  OnOpenCanvas();
}

void UICanvasPrime::Close() {
  // Read once before the hook runs, so Destroy acts on this object even if OnCloseCanvas changes
  // canvasObj.
  engine::GameObject* g = canvasObj.get();
  if (!g) return;
  g->SetActive(false);
  OnCloseCanvas();
  if (isDestroyOnClose) {
    Destroy(g);
    UIManager::Unregister(this);
  }
}

void UICanvasPrime::CloseImmediately() {
  engine::GameObject* g = canvasObj.get();
  if (!g) return;
  OnCloseCanvas();
  Destroy(g);
  UIManager::Unregister(this);
}
