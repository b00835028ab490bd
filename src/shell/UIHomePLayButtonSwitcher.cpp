/*
 * Turns the current level into a button style in StyleFor and pushes that style to the button
 * objects and text materials in Apply. OnEnable chains the two, so a level change while the object
 * stays enabled shows only after the next enable or a direct Apply.
 */
#include "shell/UIHomePLayButtonSwitcher.h"

#include <algorithm>

#include "board/LevelDataFragment.h"
#include "shell/GrandManager.h"

UIHomePLayButtonSwitcher::Style UIHomePLayButtonSwitcher::StyleFor() {
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  // Without level data n is 1 and the list branch below is skipped, so the result is Normal.
  int n = (levels ? levels->GetLevelIndex() : 0) + 1;
  if (GrandManager::ins && GrandManager::ins->IsIapCamp() && levels) {
    const auto& config = levels->PlayButtonIconConfig();
    auto has = [n](const std::vector<int32_t>& list) { return std::find(list.begin(), list.end(), n) != list.end(); };
    if (has(config.hardLevels)) return Style::Hard;
    if (has(config.superHardLevels)) return Style::SuperHard;
    return Style::Normal;
  }
  // Ten is tested first because its multiples are multiples of 5 too: index 19 gives n = 20,
  // SuperHard, while index 14 gives 15, Hard.
  if (n % 10 == 0) return Style::SuperHard;
  if (n % 5 == 0) return Style::Hard;
  return Style::Normal;
}

void UIHomePLayButtonSwitcher::Apply(Style style) {
  if (normalButton) normalButton->SetActive(style == Style::Normal);
  if (hardButton) hardButton->SetActive(style == Style::Hard);
  if (superHardButton) superHardButton->SetActive(style == Style::SuperHard);
  engine::Ref<engine::Material> play = style == Style::Normal ? normalMaterial
                                       : style == Style::Hard ? hardMaterial
                                                              : superHardMaterial;
  engine::Ref<engine::Material> sub = style == Style::Normal ? subNormalMaterial
                                      : style == Style::Hard ? subHardMaterial
                                                             : subSuperHardMaterial;
  if (playText) playText->fontMaterial = play;
  if (levelText) levelText->fontMaterial = sub;
}
