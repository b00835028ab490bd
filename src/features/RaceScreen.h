#pragma once
// RaceScreen: the steps the two daily race screens (car race, space mission) and their lanes take
// alike: a term's translation in capitals (ASCII letters only; other bytes, such as the letters
// of UTF-8 scripts, stay), the main panel's pop-in when a screen opens (scale 0.05 -> 1 in
// 0.24 s, unscaled, the screen manager's pop curve) and the background lifted above the banner
// ad (not with the no-ads purchase).
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace race_screen {

/// The translation of `term` (the term itself without one), upper-cased.
std::string UpperTerm(const std::string& term);
/// Pops `panel` in through `tween` (the previous pop is killed first). Nothing without a panel.
void PopIn(engine::RectTransform* panel, engine::Tween& tween);
/// The background's bottom edge above the adaptive banner. Nothing without a background.
void LiftAboveBanner(engine::RectTransform* background);

}  // namespace race_screen
