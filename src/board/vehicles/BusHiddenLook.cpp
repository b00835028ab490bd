/*
 * Changes looks by switching a renderer and an object on or off, so TurnBackNormalFromGray can
 * undo the gray and the lock look alike, with no earlier state stored.
 */
#include "board/vehicles/BusHiddenLook.h"

namespace Game::Scripts::Bus {

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
void Enable(const engine::Ref<engine::Renderer>& r, bool on) {
  if (r) r->enabled = on;
}
}  // namespace

void BusHiddenLook::Awake() {
  Bus::Awake();
  // The result is dropped: asking for the materials is what makes the copies.
  if (hiddenRenderer) hiddenRenderer->materials();
}

// Leaves IsGrayBus, the arrow and the question mark as they are.
void BusHiddenLook::InitLook() {
  Enable(normalRenderer, true);
  Show(hiddenObject, false);
}

void BusHiddenLook::TurnToGray() {
  IsGrayBus = true;
  Show(hiddenObject, true);
  Show(hiddenQuesObject, true);
  Enable(normalRenderer, false);
  Show(arrowObject, false);
}

// IsGrayBus is not set, so the lock look alone does not count as gray.
void BusHiddenLook::TurnToGrayForLock() {
  Show(hiddenObject, true);
  Show(hiddenQuesObject, false);
  Enable(normalRenderer, false);
  Show(arrowObject, false);
}

void BusHiddenLook::TurnBackNormalFromGray() {
  IsGrayBus = false;
  Enable(normalRenderer, true);
  Show(arrowObject, true);
  Show(hiddenObject, false);
  if (showEffect) showEffect->Play();
}

}  // namespace Game::Scripts::Bus
