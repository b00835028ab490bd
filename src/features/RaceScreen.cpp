/*
 * Shared opening steps for the race screens, each a free function whose only state is the tween or
 * transform passed in.
 */
#include "features/RaceScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "platform/ads/Ads.h"

namespace race_screen {

std::string UpperTerm(const std::string& term) {
  std::string text = engine::LocalizationManager::GetTranslation(term).value_or(term);
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return c < 128 ? static_cast<char>(std::toupper(c)) : static_cast<char>(c); });
  return text;
}

void PopIn(engine::RectTransform* panel, engine::Tween& tween) {
  // Killed before the scale is set, so an unfinished pop cannot write over the new start value;
  // this happens even without a panel.
  tween.Kill();
  if (!panel) return;
  panel->SetLocalScale({0.05f, 0.05f, 0.05f});
  tween = engine::Tweens::Scale(panel, 1.0f, 0.24f).SetUpdate(true);
  if (UIManager::ins) tween.SetEase(UIManager::ins->popCanvasCurve);
}

void LiftAboveBanner(engine::RectTransform* background) {
  if (!background) return;
  const float lift =
      AdsManager::isNoAds ? 0.0f : platform::Ads::GetAdaptiveBannerHeight() * platform::Ads::GetScreenDensity();
  // Only the bottom offset changes; the left one is written back as it was, and without ads a lift
  // of 0 brings the edge down again.
  background->SetOffsetMin({background->offsetMin().x, lift});
}

}  // namespace race_screen
