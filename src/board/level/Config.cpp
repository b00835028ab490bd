/*
 * Looks the tutorial levels up on each call instead of caching them, so results follow AdsManager
 * as soon as it exists.
 */
#include "board/level/Config.h"

#include "monetisation/AdsManager.h"

namespace Game::Scripts::Bus {

int Config::SwapCarTutLevel() { return AdsManager::Ins ? AdsManager::Ins->SwapCarTutLevel : 4; }
int Config::VipBusTutLevel() { return AdsManager::Ins ? AdsManager::Ins->VipBUsTutLevel : 9; }
int Config::SwapMinionTutLevel() { return AdsManager::Ins ? AdsManager::Ins->SwapMinionTutLEvel : 14; }

}  // namespace Game::Scripts::Bus
