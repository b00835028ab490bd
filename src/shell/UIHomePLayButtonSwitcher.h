#pragma once
// UIHomePLayButtonSwitcher: styles the home screen's Play button by level each time it is enabled.
// n = the level asset index + 1. A purchase-campaign player: hard when n is in the remote list
// hardLevels, super hard when in superHardLevels, else normal. Everyone else: super hard when n is
// a multiple of 10, hard when a multiple of 5, else normal. Exactly one of the three button
// objects shows, and the Play and level texts take the style's pair of font materials.
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class UIHomePLayButtonSwitcher : public engine::MonoBehaviour {
 public:
  enum class Style { Normal, Hard, SuperHard };

  engine::Ref<engine::GameObject> normalButton;
  engine::Ref<engine::GameObject> hardButton;
  engine::Ref<engine::GameObject> superHardButton;
  engine::Ref<engine::Text> playText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Material> normalMaterial, hardMaterial, superHardMaterial;
  engine::Ref<engine::Material> subNormalMaterial, subHardMaterial, subSuperHardMaterial;

  void OnEnable() override { Apply(StyleFor()); }
  /// The style of the current level for the current player.
  static Style StyleFor();
  void Apply(Style style);
};
