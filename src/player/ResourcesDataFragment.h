#pragma once
// ResourcesDataFragment: the wallet (static cur, set when the asset loads). Gold, the three
// boosters (refresh swapCarNum, clear vipBusNum, sort swapMinionNum), lives 0..5 that regenerate
// one per 1800 root seconds, unlimited-lives time, and rewards granted now but credited later.
//
// Contract:
// - Every change names its source (placement) and is reported: gold and lives through
//   "earn_virtual_currency" / "spend_virtual_currency", boosters through "g_gameplay_earn_booster"
//   / "g_gameplay_booster". With isTruncatePending the amount is first capped at the pending
//   count, which is then lowered by what was credited, and no earning is reported.
// - Gold and booster changes do not save (the next full save writes them) and are not clamped:
//   callers check the balance before spending. Counts saturate at the 32-bit range.
// - Lives: clamped 0..5; ignored entirely on baby-sit levels and, for losses, while unlimited
//   lives run; a loss below 5 starts the regeneration timer; the wallet saves after every lives
//   change and every change of unlimited time.
// - Times are root seconds (ExtensionMethodUltimate::GetCurrentTimeSpanToRootDate), compared with a 0.001 s tolerance.
// The next
//   life is due 1800 s after the previous due time; lives earned while the game was closed are
//   caught up at load; at 5 lives the timer is stopped (0).
// - Unlimited lives: with a trusted clock a grant extends (or starts) the period; without one it
//   waits in pendingUnlimitedLivesSeconds and counts as active, and becomes a period starting at
//   the first normalisation with a trusted clock.
// - Multi-step changes that save (the kill-app life, crediting of pending rewards) commit as one
//   save, so a kill in between never credits or takes anything twice.
// - A stored record is kept in range on load: lives outside 0..5 are clamped and a time that is
//   not a finite number is cleared (logged); a next-life time more than one period (1800 s) ahead
//   of the trusted now is brought back to now + 1800 s (logged).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Fields.h"
#include "player/DataFragment.h"
#include "player/TreasureRewardType.h"

class ResourcesDataFragment : public DataFragment {
 public:
  struct Data {
    int32_t gold = 300;
    int32_t lives = 5;
    double unlimitedLivesUntilRootSeconds = 0;
    double pendingUnlimitedLivesSeconds = 0;
    double pendingRewardUnlimitedLives = 0;
    double nextLifeRegenAtRootSeconds = 0;
    bool isFirstTimeOutOfLives = false;
    bool isRewardFreeLive = false;
    bool shouldTakeLiveOnKillApp = false;
    int32_t lifeRegenQueue = 0;
    int32_t swapCarNum = 0;
    int32_t vipBusNum = 0;
    int32_t swapMinionNum = 0;
    int32_t pendingGold = 0;
    int32_t pendingLives = 0;
    int32_t pendingSwapCar = 0;
    int32_t pendingVipBus = 0;
    int32_t pendingSwapMinion = 0;
    VELORIM_FIELDS(Data, gold, lives, unlimitedLivesUntilRootSeconds, pendingUnlimitedLivesSeconds,
                   pendingRewardUnlimitedLives, nextLifeRegenAtRootSeconds, isFirstTimeOutOfLives, isRewardFreeLive,
                   shouldTakeLiveOnKillApp, lifeRegenQueue, swapCarNum, vipBusNum, swapMinionNum, pendingGold,
                   pendingLives, pendingSwapCar, pendingVipBus, pendingSwapMinion)
  };

  static constexpr int MAX_LIVES = 5;
  static constexpr int MAX_LEVEL_FOR_FREE_LIVE = 19;
  static constexpr double LifeRegenIntervalSeconds = 1800.0;
  static constexpr double kTimeTolerance = 0.001;

  static inline engine::Ref<ResourcesDataFragment> cur;
  /// Raised after every gold change, before it is reported (the top bar redraws its gold).
  static engine::Event<>& GoldChanged() {
    static engine::Event<> e;
    return e;
  }
  /// Raised where the wallet's lives or unlimited time changed (the top bar redraws its lives).
  static engine::Event<>& LivesChanged() {
    static engine::Event<> e;
    return e;
  }
  Data gameData;
  /// True when the last Load found no stored record (a new wallet): the boot routine gives the
  /// remote start resources to such a wallet only, once.
  bool isNewRecord = false;
  int32_t swapCarPrice = 0;
  int32_t vipBusPrice = 0;
  int32_t swapMinionPrice = 0;
  /// One name per booster: refresh, clear, sort.
  std::vector<std::string> boosterNames;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }

  // Properties.
  int Gold() const { return gameData.gold; }
  int Lives() const { return gameData.lives; }
  int SwapCarNum() const { return gameData.swapCarNum; }
  int VipBusNum() const { return gameData.vipBusNum; }
  int SwapMinionNum() const { return gameData.swapMinionNum; }
  bool IsFirstTimeOutOfLives() const { return gameData.isFirstTimeOutOfLives; }
  bool IsRewardFreeLive() const { return gameData.isRewardFreeLive; }
  int SwapCarPrice() const { return swapCarPrice; }
  int VipBusPrice() const { return vipBusPrice; }
  int SwapMinionPrice() const { return swapMinionPrice; }
  const std::vector<std::string>& BoosterNames() const { return boosterNames; }
  bool IsLivesEmpty() const { return gameData.lives <= 0; }
  bool IsLivesFull() const { return gameData.lives > 4; }
  bool IsUnlimitedLivesActive() const { return IsUnlimitedLivesActiveInternal(); }
  bool IsLivesExits() const { return gameData.lives > 0 || IsUnlimitedLivesActive(); }
  bool ShowGiveUserFreeLive() const;

  // Store operations.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  // Changes.
  void AddGold(int amount, const std::string& placement, bool isTruncatePending);
  void AddRefresh(int amount, const std::string& placement, bool isTruncatePending);
  void AddClear(int amount, const std::string& placement, bool isTruncatePending);
  void AddSort(int amount, const std::string& placement, bool isTruncatePending);
  void AddLives(int amount, const std::string& placement, bool isTruncatePending);
  void ActivateUnlimitedLivesForSeconds(double durationSeconds, bool isTruncatePending, bool resetTimer);
  /// How CreditReward credits: Now (reported at once), FromPending (the isTruncatePending form:
  /// at most the pending count of that kind, silently) or Pending (reported now, credited by ProcessPending).
  enum class Credit { Now, FromPending, Pending };
  /// One event prize of one kind with its placement, through the calls above: Gold, Refresh,
  /// Clear and Sort by their count; Live as `amount` minutes of unlimited lives (Pending: the
  /// reward unlimited seconds; FromPending: truncated against the pending unlimited seconds).
  /// The chests and gifts credit nothing here; false then.
  bool CreditReward(TreasureRewardType kind, int amount, const std::string& placement, Credit how);
  void PendingGold(int amount, const std::string& placement);
  void PendingSwapCar(int amount, const std::string& placement);
  void PendingVipBus(int amount, const std::string& placement);
  void PendingSwapMinion(int amount, const std::string& placement);
  void PendingUnlimitedLive(int64_t seconds, const std::string& placement);
  void PendingRewardUnlimitedLive(int64_t seconds, const std::string& placement);
  void ProcessPending();
  void ProcessPending(TreasureRewardType rewardType);
  void ProcessPendingWithoutGold();
  void ProcessPendingGold();
  void AddUnlimitedLives();
  void TickLifeRegen();
  bool TryGetLifeCooldownDisplay(std::string& cooldownText) const;

  // Steps (public for the screens and tests that drive them).
  void TakeLiveOnKillApp();
  void NormalizeUnlimitedLivesState(bool saveAfter);
  bool ApplyLifeRegenFromElapsedTime(bool saveAfter);
  void RegisterLifeLoss(int lostCount);
  void ApplyUnlimitedLivesDuration(double addSeconds, bool isTruncatePending, bool resetTimer);
  bool IsUnlimitedLivesActiveInternal() const;
  void ClearLifeRegenState();
  void ClearUnlimitedLives();
  static double GetNowRootSeconds();

 private:
  enum class Booster { Refresh, Clear, Sort };
  void AddBooster(Booster booster, int amount, const std::string& placement, bool isTruncatePending);
  void PendingBooster(Booster booster, int amount, const std::string& placement);
  void KeepInRange();
};
