/*
 * Shows or hides a box, recording the state even without an object.
 */
#include "monetisation/InAppBox.h"

void InAppBox::Enable(bool isOn, bool /*isHideOnInit*/) {
  isActive_ = isOn;
  if (boxObject) boxObject->SetActive(isOn);
}
