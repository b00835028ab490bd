/*
 * Turns one flag into opposite active states for the two layouts on each enable.
 */
#include "monetisation/UICheckPackForUs.h"

#include "monetisation/BuyingPackDataFragment.h"

void UICheckPackForUs::OnEnable() {
  const bool forUs = BuyingPackDataFragment::IsShowPackForUS();
  if (forUsObject) forUsObject->SetActive(forUs);
  if (normalObject) normalObject->SetActive(!forUs);
}
