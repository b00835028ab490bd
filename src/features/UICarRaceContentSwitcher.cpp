/*
 * On enabling, activates the content object at the race screen's cached index and deactivates the
 * others; with three objects, index 7 shows object 2.
 */
#include "features/UICarRaceContentSwitcher.h"

#include <algorithm>

#include "features/CanvasCarGrand.h"

void UICarRaceContentSwitcher::OnEnable() {
  // An empty list would make last -1, and std::clamp is undefined when the upper bound is below
  // the lower.
  if (contentObjects.empty()) return;
  const int last = static_cast<int>(contentObjects.size()) - 1;
  const int shown = std::clamp(static_cast<int>(CanvasCarGrand::CachedRaceIndex), 0, last);
  for (int i = 0; i <= last; ++i)
    if (contentObjects[i]) contentObjects[i]->SetActive(i == shown);
}
