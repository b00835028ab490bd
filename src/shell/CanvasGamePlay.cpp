#include "shell/CanvasGamePlay.h"

#include "board/level/ResolutionFitter.h"
#include "monetisation/AdsManager.h"

bool CanvasGamePlay::ShouldShowBanner() {
  if (!AdsManager::Ins || AdsManager::Ins->IsBannerCannotShow()) return false;
  return Game::Scripts::Bus::ResolutionFitter::cur &&
         Game::Scripts::Bus::ResolutionFitter::cur->IsCanShowBannerOnThisResolution();
}
