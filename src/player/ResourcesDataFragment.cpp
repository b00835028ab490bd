/*
 * Holds the player's gold, boosters and lives, with regeneration and unlimited periods timed in
 * seconds since the root date, where 0 means no timer. Load repairs the stored numbers, takes a
 * life owed from a killed session, then brings the unlimited period and regeneration up to date;
 * TickLifeRegen repeats those last two steps. Rewards can be credited at once or queued as pending
 * amounts, which the ProcessPending methods later move into the balance. The isTruncatePending
 * flag marks such a move: it caps gold, boosters and lives at what is pending and skips a second
 * earn report.
 */
#include "player/ResourcesDataFragment.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/text/TimeSpan.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UnbiasedTime.h"
#include "player/PlayerGameLinks.h"

namespace {

constexpr const char* kPendingPlacement = "PENDING RESOURCE";

// Adds in 64 bits and clamps, because signed int overflow is undefined: 2147483647 + 1 stays
// 2147483647.
int SatAdd(int a, int b) {
  int64_t s = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The smallest int has no positive counterpart, so it becomes the largest int instead of
// overflowing.
int SatNeg(int a) { return a == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -a; }

int PlayerLevel() { return PlayerGameLinks::PlayerLevel(); }

bool IsBabySitLevel() {
  auto& f = PlayerGameLinks::Get().isBabySitLevel;
  return f && f();
}

PlayerAnalytics* Analytics() { return PlayerGameLinks::Analytics(); }

// The in-level screen's booster counts.
void RefreshBoosterButtons() { PlayerGameLinks::Call(PlayerGameLinks::Get().refreshBoosterButtons); }

// The two get-more-lives dialogs close once lives are full again.
void CloseGetMoreLivesDialogs() {
  PlayerGameLinks::Call(PlayerGameLinks::Get().closeGetMoreLives);
  PlayerGameLinks::Call(PlayerGameLinks::Get().closeMoreLiveIngame);
}

// The index is a Booster value cast to int and is not range-checked, so this order must match the
// enum and a new kind needs an entry here.
const char* BoosterName(int index) {
  static const char* names[] = {"REFRESH", "CLEAR", "SORT"};
  return names[index];
}

}  // namespace

bool ResourcesDataFragment::FromJson(const nlohmann::json& j) {
  DataFragment::FromJson(j);
  swapCarPrice = j.value("swapCarPrice", 0);
  vipBusPrice = j.value("vipBusPrice", 0);
  swapMinionPrice = j.value("swapMinionPrice", 0);
  boosterNames = j.value("boosterNames", std::vector<std::string>{});
  return true;
}

// The offer needs the out-of-lives mark that AddLives sets, and it disappears once a life comes
// back, the free life has been given, or the saved level reaches 20.
bool ResourcesDataFragment::ShowGiveUserFreeLive() const {
  return !gameData.isRewardFreeLive && gameData.isFirstTimeOutOfLives && gameData.lives <= 0 && PlayerLevel() < 20;
}

double ResourcesDataFragment::GetNowRootSeconds() { return ExtensionMethodUltimate::GetCurrentTimeSpanToRootDate(); }

// ---- load ----

void ResourcesDataFragment::KeepInRange() {
  Data& d = gameData;
  if (d.lives < 0 || d.lives > MAX_LIVES) {
    engine::Debug::LogWarningFormat("Wallet: stored lives {} out of 0..{}, clamped", d.lives, MAX_LIVES);
    d.lives = std::clamp(d.lives, 0, MAX_LIVES);
  }
  for (double* t : {&d.unlimitedLivesUntilRootSeconds, &d.pendingUnlimitedLivesSeconds, &d.pendingRewardUnlimitedLives,
                    &d.nextLifeRegenAtRootSeconds}) {
    // NaN compares false with everything, so a NaN next-life time would neither restart the timer
    // nor ever fall due.
    if (!std::isfinite(*t)) {
      engine::Debug::LogWarning("Wallet: a stored time is not a finite number, cleared");
      *t = 0;
    }
  }
  // A next life can never be due later than one period from now; a time past that would stop
  // lives regenerating for ever.
  const double latest = GetNowRootSeconds() + LifeRegenIntervalSeconds;
  if (d.nextLifeRegenAtRootSeconds > latest + kTimeTolerance) {
    engine::Debug::LogWarningFormat("Wallet: stored next-life time {} s is more than {} s ahead; brought back to {} s",
                                    d.nextLifeRegenAtRootSeconds, LifeRegenIntervalSeconds, latest);
    d.nextLifeRegenAtRootSeconds = latest;
  }
}

void ResourcesDataFragment::Load() {
  // Read before the steps below, since they may save and thereby create the key.
  isNewRecord = !engine::PlayerPrefs::HasKey(key);
  if (!LoadData(gameData, key)) ResetData();
  // The later steps rely on lives within 0..MAX_LIVES and on finite times, so the repair comes
  // first.
  KeepInRange();
  TakeLiveOnKillApp();
  NormalizeUnlimitedLivesState(true);
  ApplyLifeRegenFromElapsedTime(true);
}

void ResourcesDataFragment::TakeLiveOnKillApp() {
  if (!gameData.shouldTakeLiveOnKillApp) return;
  SavePoint point;  // the life and the cleared flag are written together
  AddLives(-1, "KILL_APP", false);
  // Cleared even when AddLives took nothing, as during unlimited lives, so the debt does not carry
  // over to another start. AddLives saves while the flag is still set, hence the second Save.
  gameData.shouldTakeLiveOnKillApp = false;
  Save();
}

// ---- gold and boosters ----

void ResourcesDataFragment::AddGold(int amount, const std::string& placement, bool isTruncatePending) {
  // With 30 pending, a request for 50 credits 30 and leaves 0 pending. The method itself does not
  // save, and it does not stop the balance at 0, so a spending caller checks the balance first and
  // saves afterwards.
  if (isTruncatePending) amount = std::min(amount, gameData.pendingGold);
  gameData.gold = SatAdd(gameData.gold, amount);
  // Listeners run after the balance has changed but before pendingGold is reduced below.
  GoldChanged().Invoke();
  PlayerGameLinks::Call(PlayerGameLinks::Get().refreshMinigameGold);
  if (amount < 0) {
    if (Analytics()) Analytics()->spend_virtual_currency("gold", SatNeg(amount), placement);
    return;
  }
  if (!isTruncatePending && Analytics()) Analytics()->earn_virtual_currency("gold", amount, placement);
  if (isTruncatePending && gameData.pendingGold > 0) gameData.pendingGold = std::max(0, gameData.pendingGold - amount);
}

void ResourcesDataFragment::AddBooster(Booster booster, int amount, const std::string& placement,
                                       bool isTruncatePending) {
  // Refresh is the fallback and uses the swapCar fields, Clear the vipBus fields and Sort the
  // swapMinion fields; PendingBooster must keep the same pairing.
  int* count = &gameData.swapCarNum;
  int* pending = &gameData.pendingSwapCar;
  if (booster == Booster::Clear) {
    count = &gameData.vipBusNum;
    pending = &gameData.pendingVipBus;
  } else if (booster == Booster::Sort) {
    count = &gameData.swapMinionNum;
    pending = &gameData.pendingSwapMinion;
  }
  const char* name = BoosterName(static_cast<int>(booster));
  if (isTruncatePending) amount = std::min(amount, *pending);
  *count = SatAdd(*count, amount);
  RefreshBoosterButtons();
  if (amount < 0) {
    // The report carries the saved level plus one, so a missing level store (level 0) is reported
    // as 1.
    if (Analytics()) Analytics()->g_gameplay_booster(SatAdd(PlayerLevel(), 1), name);
    return;
  }
  if (!isTruncatePending && Analytics()) Analytics()->g_gameplay_earn_booster(name, placement, amount);
  if (amount <= 0) return;
  if (isTruncatePending && *pending > 0) *pending = std::max(0, *pending - amount);
}

void ResourcesDataFragment::AddRefresh(int amount, const std::string& placement, bool isTruncatePending) {
  AddBooster(Booster::Refresh, amount, placement, isTruncatePending);
}
void ResourcesDataFragment::AddClear(int amount, const std::string& placement, bool isTruncatePending) {
  AddBooster(Booster::Clear, amount, placement, isTruncatePending);
}
void ResourcesDataFragment::AddSort(int amount, const std::string& placement, bool isTruncatePending) {
  AddBooster(Booster::Sort, amount, placement, isTruncatePending);
}

// ---- lives ----

void ResourcesDataFragment::AddLives(int amount, const std::string& placement, bool isTruncatePending) {
  if (isTruncatePending) amount = std::min(amount, gameData.pendingLives);
  // Unlimited lives block only losses, while a baby-sit level blocks gains too. The event still
  // fires so that displays redraw, and pendingLives is left untouched.
  if ((amount < 0 && IsUnlimitedLivesActiveInternal()) || IsBabySitLevel()) {
    LivesChanged().Invoke();
    return;
  }
  const int old = gameData.lives;
  // Adding 100 to 2 lives ends at MAX_LIVES, and taking 1 from 0 stays at 0.
  gameData.lives = std::clamp(SatAdd(old, amount), 0, MAX_LIVES);
  if (amount < 0) {
    // Passes the lives really lost after the clamp, not the amount asked for: a loss at 0 lives
    // counts as 0.
    RegisterLifeLoss(std::max(0, old - gameData.lives));
    if (Analytics()) Analytics()->spend_virtual_currency("lives", SatNeg(amount), placement);
    // Marks the first time the player runs out, within the level limit; ShowGiveUserFreeLive
    // depends on this mark.
    if (gameData.lives <= 0 && !gameData.isFirstTimeOutOfLives && !gameData.isRewardFreeLive &&
        PlayerLevel() <= MAX_LEVEL_FOR_FREE_LIVE)
      gameData.isFirstTimeOutOfLives = true;
  } else {
    if (amount != 0 && !isTruncatePending && Analytics())
      Analytics()->earn_virtual_currency("lives", amount, placement);
    if (isTruncatePending && gameData.pendingLives > 0)
      gameData.pendingLives = std::max(0, gameData.pendingLives - amount);
    // A full wallet has no timer, so the next loss starts a whole new period.
    if (gameData.lives >= MAX_LIVES) ClearLifeRegenState();
  }
  // Does not save by itself, because the Save below writes the lives and the timer together when
  // the amount is not 0.
  ApplyLifeRegenFromElapsedTime(false);
  LivesChanged().Invoke();
  if (amount != 0) Save();
}

// Starts the timer only when none is running; losing a second life must not postpone the return of
// the first.
void ResourcesDataFragment::RegisterLifeLoss(int lostCount) {
  if (lostCount > 0 && gameData.lives <= MAX_LIVES - 1 && gameData.nextLifeRegenAtRootSeconds <= 0)
    gameData.nextLifeRegenAtRootSeconds = GetNowRootSeconds() + LifeRegenIntervalSeconds;
}

// Credits one life per period passed since the due time and moves the due time on by whole
// periods, so partial progress is kept. If the life was due 1.5 periods ago and the wallet does
// not fill up, two lives are added and the next is due in half a period. The result tells whether
// lives or the timer changed.
bool ResourcesDataFragment::ApplyLifeRegenFromElapsedTime(bool saveAfter) {
  const double now = GetNowRootSeconds();
  bool changed = false;
  Data& d = gameData;
  if (d.lives <= MAX_LIVES - 1) {
    if (d.nextLifeRegenAtRootSeconds <= 0) {
      d.nextLifeRegenAtRootSeconds = now + LifeRegenIntervalSeconds;
      changed = true;
    }
    // The stop at MAX_LIVES bounds this loop even after a very long absence.
    while (now + kTimeTolerance >= d.nextLifeRegenAtRootSeconds) {
      d.lives += 1;
      changed = true;
      if (d.lives >= MAX_LIVES) {
        ClearLifeRegenState();
        CloseGetMoreLivesDialogs();
        break;
      }
      d.nextLifeRegenAtRootSeconds += LifeRegenIntervalSeconds;
    }
  }
  // Also drops a timer left on a wallet that was already full, without counting it as a change.
  if (d.lives >= MAX_LIVES) ClearLifeRegenState();
  if (changed && saveAfter) Save();
  return changed;
}

void ResourcesDataFragment::ClearLifeRegenState() {
  gameData.lifeRegenQueue = 0;
  gameData.nextLifeRegenAtRootSeconds = 0;
}

void ResourcesDataFragment::TickLifeRegen() {
  // Regeneration runs during an unlimited period as well, so lives may already be back when it
  // ends.
  NormalizeUnlimitedLivesState(true);
  if (ApplyLifeRegenFromElapsedTime(true)) LivesChanged().Invoke();
}

// ---- unlimited lives ----

bool ResourcesDataFragment::IsUnlimitedLivesActiveInternal() const {
  // Without a trusted clock an end time cannot be judged, so a stored period or queued seconds
  // count as active until the clock is valid.
  if (!UnbiasedTime::IsValidTime())
    return gameData.unlimitedLivesUntilRootSeconds > 0 || gameData.pendingUnlimitedLivesSeconds > 0;
  return gameData.unlimitedLivesUntilRootSeconds > 0 &&
         GetNowRootSeconds() + kTimeTolerance < gameData.unlimitedLivesUntilRootSeconds;
}

void ResourcesDataFragment::ActivateUnlimitedLivesForSeconds(double durationSeconds, bool isTruncatePending,
                                                             bool resetTimer) {
  engine::Debug::Log("active unlimited");
  // Negative and NaN durations become 0 here, since 0.0 < NaN is false and max keeps its first
  // argument; infinity is turned away by the next line.
  const double add = std::max(0.0, durationSeconds);
  if (!(add > 0) || !std::isfinite(add)) return;
  if (UnbiasedTime::IsValidTime()) {
    ApplyUnlimitedLivesDuration(add, isTruncatePending, resetTimer);
    return;
  }
  // With no trusted clock the seconds wait in the pending field for NormalizeUnlimitedLivesState.
  // Seconds that come from that field are already there, and adding them again would double them.
  if (!isTruncatePending)
    gameData.pendingUnlimitedLivesSeconds = resetTimer ? add : gameData.pendingUnlimitedLivesSeconds + add;
  Save();
  LivesChanged().Invoke();
}

void ResourcesDataFragment::ApplyUnlimitedLivesDuration(double addSeconds, bool isTruncatePending, bool resetTimer) {
  const double now = GetNowRootSeconds();
  double& end = gameData.unlimitedLivesUntilRootSeconds;
  // A running period is extended and an expired one restarts from now. With now at 400 and 900 s
  // to add, an end of 1000 becomes 1900, while an end of 300 becomes 1300.
  if (resetTimer || end <= 0 || end <= now + kTimeTolerance)
    end = now + addSeconds;
  else
    end += addSeconds;
  if (!std::isfinite(end)) end = std::numeric_limits<double>::max();
  if (addSeconds > 0 && isTruncatePending && gameData.pendingUnlimitedLivesSeconds > 0)
    gameData.pendingUnlimitedLivesSeconds = std::max(0.0, gameData.pendingUnlimitedLivesSeconds - addSeconds);
  Save();
  LivesChanged().Invoke();
}

void ResourcesDataFragment::NormalizeUnlimitedLivesState(bool saveAfter) {
  if (!UnbiasedTime::IsValidTime()) return;
  bool changed = false;
  const double add = gameData.pendingUnlimitedLivesSeconds;
  if (add > 0) {
    // Zeroed before the call because ApplyUnlimitedLivesDuration saves; otherwise that save would
    // hold the same seconds both in the period and as pending.
    gameData.pendingUnlimitedLivesSeconds = 0;
    ApplyUnlimitedLivesDuration(add, false, false);
    changed = true;
  }
  double& end = gameData.unlimitedLivesUntilRootSeconds;
  // An expired end must become 0, because any positive end counts as active whenever the clock is
  // not trusted.
  if (end > 0 && end <= GetNowRootSeconds() + kTimeTolerance) {
    end = 0;
    changed = true;
  }
  if (changed && saveAfter) Save();
}

// Ends only the period already started; pending seconds stay queued, and saving is left to the
// caller.
void ResourcesDataFragment::ClearUnlimitedLives() {
  if (gameData.unlimitedLivesUntilRootSeconds > 0) gameData.unlimitedLivesUntilRootSeconds = 0;
  LivesChanged().Invoke();
}

// ---- event prizes ----

bool ResourcesDataFragment::CreditReward(TreasureRewardType kind, int amount, const std::string& placement,
                                         Credit how) {
  using R = TreasureRewardType;
  // Pending only queues the prize, FromPending moves a queued one into the balance, and any other
  // mode credits it directly.
  const bool pending = how == Credit::Pending;
  const bool truncate = how == Credit::FromPending;
  switch (kind) {
    case R::Gold:
      pending ? PendingGold(amount, placement) : AddGold(amount, placement, truncate);
      return true;
    case R::Refresh:
      pending ? PendingSwapCar(amount, placement) : AddRefresh(amount, placement, truncate);
      return true;
    case R::Clear:
      pending ? PendingVipBus(amount, placement) : AddClear(amount, placement, truncate);
      return true;
    case R::Sort:
      pending ? PendingSwapMinion(amount, placement) : AddSort(amount, placement, truncate);
      return true;
    case R::Live: {
      // The amount is in minutes, so 15 gives 900 s; widening before the multiplication keeps
      // large amounts from overflowing int.
      const int64_t seconds = static_cast<int64_t>(amount) * 60;
      if (pending)
        PendingRewardUnlimitedLive(seconds, placement);
      else
        ActivateUnlimitedLivesForSeconds(static_cast<double>(seconds), truncate, false);
      return true;
    }
    default:
      // Other kinds credit nothing, and false tells the caller that the prize is still to be
      // handled.
      return false;
  }
}

// ---- pending rewards ----

void ResourcesDataFragment::PendingGold(int amount, const std::string& placement) {
  // The earning is reported when it is queued, which is why the later move into the balance
  // reports nothing.
  if (Analytics()) Analytics()->earn_virtual_currency("gold", amount, placement);
  gameData.pendingGold = SatAdd(gameData.pendingGold, amount);
}

void ResourcesDataFragment::PendingBooster(Booster booster, int amount, const std::string& placement) {
  if (Analytics()) Analytics()->g_gameplay_earn_booster(BoosterName(static_cast<int>(booster)), placement, amount);
  int& pending = booster == Booster::Refresh ? gameData.pendingSwapCar
                 : booster == Booster::Clear ? gameData.pendingVipBus
                                             : gameData.pendingSwapMinion;
  pending = SatAdd(pending, amount);
}

void ResourcesDataFragment::PendingSwapCar(int amount, const std::string& placement) {
  PendingBooster(Booster::Refresh, amount, placement);
}
void ResourcesDataFragment::PendingVipBus(int amount, const std::string& placement) {
  PendingBooster(Booster::Clear, amount, placement);
}
void ResourcesDataFragment::PendingSwapMinion(int amount, const std::string& placement) {
  PendingBooster(Booster::Sort, amount, placement);
}

void ResourcesDataFragment::PendingUnlimitedLive(int64_t seconds, const std::string&) {
  gameData.pendingUnlimitedLivesSeconds += static_cast<double>(seconds);
}

// Kept apart from pendingUnlimitedLivesSeconds: that field joins the period at the next tick with
// a valid clock, while these seconds wait until AddUnlimitedLives is called.
void ResourcesDataFragment::PendingRewardUnlimitedLive(int64_t seconds, const std::string&) {
  gameData.pendingRewardUnlimitedLives += static_cast<double>(seconds);
}

void ResourcesDataFragment::ProcessPending() {
  engine::Debug::Log("Process Pending Data");
  SavePoint point;
  AddGold(gameData.pendingGold, kPendingPlacement, true);
  ProcessPendingWithoutGold();
  // Comes last because it ends with a Save, which the gold and booster steps above do not do
  // themselves.
  AddUnlimitedLives();
}

void ResourcesDataFragment::ProcessPendingWithoutGold() {
  AddRefresh(gameData.pendingSwapCar, kPendingPlacement, true);
  AddClear(gameData.pendingVipBus, kPendingPlacement, true);
  AddSort(gameData.pendingSwapMinion, kPendingPlacement, true);
}

void ResourcesDataFragment::ProcessPendingGold() { AddGold(gameData.pendingGold, kPendingPlacement, true); }

// Only the Live case saves; after the other kinds the caller has to.
void ResourcesDataFragment::ProcessPending(TreasureRewardType rewardType) {
  using R = TreasureRewardType;
  switch (rewardType) {
    case R::Gold:
      ProcessPendingGold();
      break;
    case R::Refresh:
      AddRefresh(gameData.pendingSwapCar, kPendingPlacement, true);
      break;
    case R::Clear:
      AddClear(gameData.pendingVipBus, kPendingPlacement, true);
      break;
    case R::Sort:
      AddSort(gameData.pendingSwapMinion, kPendingPlacement, true);
      break;
    case R::Live:
      AddUnlimitedLives();
      break;
    default:
      break;
  }
}

void ResourcesDataFragment::AddUnlimitedLives() {
  SavePoint point;  // the reward moves into the period (or the pending seconds) in one commit
  // With 600 s pending, 900 s of reward and no running period, a valid clock gives an end 1500 s
  // from now. Without a valid clock this call leaves the 600 in place and the reward raises them
  // to 1500.
  ActivateUnlimitedLivesForSeconds(gameData.pendingUnlimitedLivesSeconds, true, false);
  const double reward = gameData.pendingRewardUnlimitedLives;
  gameData.pendingRewardUnlimitedLives = 0;
  ActivateUnlimitedLivesForSeconds(reward, false, false);
  Save();
}

// ---- countdown ----

bool ResourcesDataFragment::TryGetLifeCooldownDisplay(std::string& cooldownText) const {
  cooldownText.clear();
  const double now = GetNowRootSeconds();
  double left;
  if (IsUnlimitedLivesActiveInternal()) {
    left = std::max(0.0, gameData.unlimitedLivesUntilRootSeconds - now);
    // From one day up, the days stand apart: 90061 s reads "1d 01:01:01".
    if (left >= 86400.0) {
      engine::TimeSpan t = engine::TimeSpan::FromSeconds(left);
      cooldownText = fmt::format("{}d {:02}:{:02}:{:02}", t.Days(), t.Hours(), t.Minutes(), t.Seconds());
      return true;
    }
  } else {
    if (gameData.lives > MAX_LIVES - 1) {
      cooldownText = "Full";
      return true;
    }
    // With no timer there is nothing to count down, so the text stays empty and the result is
    // false.
    if (gameData.nextLifeRegenAtRootSeconds <= 0) return false;
    left = std::max(0.0, gameData.nextLifeRegenAtRootSeconds - now);
  }
  // Below a day of unlimited time, and for the next life, 3725 s reads "01:02:05". Total hours are
  // used, so a longer wait would show more than 23 hours instead of losing its days.
  engine::TimeSpan t = engine::TimeSpan::FromSeconds(left);
  cooldownText = fmt::format("{:02}:{:02}:{:02}", static_cast<int64_t>(t.TotalHours()), t.Minutes(), t.Seconds());
  return true;
}
