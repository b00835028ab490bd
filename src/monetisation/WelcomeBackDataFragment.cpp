/*
 * Decides at load whether the player was away long enough for a welcome back, and later whether
 * the pack is on offer. A grant only arms the pack; a loss marked afterwards lets the next offer
 * check start its window. The load check must read baseOpenTime before anything stamps it again,
 * or the absence is lost.
 */
#include "monetisation/WelcomeBackDataFragment.h"

#include "board/LevelDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerGameLinks.h"
#include "player/ResourcesDataFragment.h"

void WelcomeBackDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  CheckIsGoodToWelcomeback();
}

void WelcomeBackDataFragment::CheckIsGoodToWelcomeback() {
  Data& d = gameData;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  if (d.isFirstInstall) {
    d.isFirstInstall = false;
    d.baseOpenTime = now;
    return;
  }
  if (!LevelDataFragment::cur || LevelDataFragment::cur->gameData.level < MIN_LEVEL_INDEX) return;
  // Past seven days only: exactly seven grants nothing.
  if (now - d.baseOpenTime > weekSpan) {
    d.baseOpenTime = now;
    d.packDate = now;
    d.isWelcomeBackAvailable = true;
    d.canCheckPack = true;
    d.isPackAvailable = false;
    d.isPackBought = false;
    // Losses from before the grant must not open the new pack.
    d.isEverLoseAfterUnlock = false;
  }
}

void WelcomeBackDataFragment::MarkOpenTime() { gameData.baseOpenTime = UnbiasedTime::TrueDateTime(); }

bool WelcomeBackDataFragment::CheckShowingWelcomeBackPack(engine::TimeSpan& timeLeft) {
  Data& d = gameData;
  timeLeft = engine::TimeSpan::Zero;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  if (d.canCheckPack && !d.isPackAvailable && d.isEverLoseAfterUnlock) {
    d.packDate = now;
    // Disarming here keeps later checks from restarting the window by moving packDate again.
    d.canCheckPack = false;
    d.isPackAvailable = true;
  }
  if (d.isPackAvailable && !d.isPackBought && now - d.packDate < twoDaySpan) {
    // Opened 30 hours ago, the pack has 48 - 30 = 18 hours left.
    timeLeft = twoDaySpan - (now - d.packDate);
    return true;
  }
  return false;
}

void WelcomeBackDataFragment::ProcessReward() {
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  if (!wallet) return;
  wallet->AddRefresh(2, "Welcomeback", false);
  wallet->AddClear(2, "Welcomeback", false);
  wallet->AddSort(2, "Welcomeback", false);
}

bool WelcomeBackDataFragment::TryConsumeAvailableFlag() {
  const bool available = gameData.isWelcomeBackAvailable;
  gameData.isWelcomeBackAvailable = false;
  gameData.baseOpenTime = UnbiasedTime::TrueDateTime();
  return available;
}

namespace {
// The save manager's pause or focus loss marks the open time first.
[[maybe_unused]] const bool kPlayerLinks = [] {
  PlayerGameLinks::Get().markWelcomeBackOpenTime = [] {
    // The hook is installed at program start, before a record is loaded, so cur is tested at each
    // call.
    if (WelcomeBackDataFragment::cur) WelcomeBackDataFragment::cur->MarkOpenTime();
  };
  return true;
}();
}  // namespace
