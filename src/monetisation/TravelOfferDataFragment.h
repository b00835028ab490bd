#pragma once
// TravelOfferDataFragment: the travel offer's saved state (a paid milestone ladder that opens twice
// a month for five days). A feature store (static cur, set when its asset loads); its record is
// saved as JSON under the store's key. Its designer values (the asset) are the ladder
// `levelRequirementList` (level wins needed per milestone) and the four gold lists, one per price
// step.
//
// Contract:
// - Windows: CheckTime runs the schedule on the trusted local clock. Each month has two windows of
//   TIME_SPACE_FIVE_DAY seconds, from 00:00 of its first and of its third Friday. The month test
//   compares month numbers only (a saved eventTime of the same month of another year counts as
//   this month's); the move to the third Friday waits until 10 s after the first window ended.
//   The first check inside a window resets the offer once (logged "Reset event"): wins, claims and
//   the bought flag clear, and an unbought window moves the price step one down. Nothing happens
//   while the offer is locked (below the unlock level, never reached before).
// - Price steps (saleIndex): 0, 1, 2 pick their own product and label, every other step (-1
//   included) the last; the gold list is goldList_60 for -1 and 0, then 70, 80, and 90 from 3 on.
// - Claims: HandleOnClaim(i) marks milestone i claimed and pays its gold to the wallet at once
//   ("TRAVEL_OFFER_SALE_<step>_PRIZE_<i>"). Every list is read with an index clamped to that
//   list's own range: a saved claim list of another length, or a gold list shorter than the
//   claim list, never reads past its end; an empty list reads as no prize (0 gold) and an empty
//   ladder as a target never reached.
// - Load: the stored record (a stored claim list replaces the ten default entries, never appended
//   to them), or a fresh one. A stored claim list of another length than ten is brought to ten
//   entries, claimed flags kept in place (logged), so an empty list cannot open every prize again.
// - The asset is checked when it loads: an empty ladder, or a gold list shorter than the claim
//   list, is logged as an error (CheckDesignerData also answers it, for the asset tests).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

class TravelOfferDataFragment : public DataFragment {
 public:
  /// Length of a window, in seconds.
  static constexpr int TIME_SPACE_FIVE_DAY = 432000;
  /// Milestones of a claim list.
  static constexpr int CLAIM_COUNT = 10;

  struct Data {
    bool isUnlock = false;
    engine::DateTime eventTime = engine::DateTime::MinValue;
    bool isNeedToResetEvent = false;
    int32_t levelPassed = 0;
    int32_t saleIndex = -1;
    bool isPackBought = false;
    engine::ArrayField<bool> claimFlag = engine::ArrayField<bool>(CLAIM_COUNT, false);
    int32_t lastAutoShowLevelPoint = 0;
    VELORIM_FIELDS(Data, isUnlock, eventTime, isNeedToResetEvent, levelPassed, saleIndex, isPackBought, claimFlag,
                   lastAutoShowLevelPoint)
  };

  static inline engine::Ref<TravelOfferDataFragment> cur;
  Data gameData;

  // Designer values.
  std::vector<int32_t> levelRequirementList;
  std::vector<int32_t> goldList_60;
  std::vector<int32_t> goldList_70;
  std::vector<int32_t> goldList_80;
  std::vector<int32_t> goldList_90;
  VELORIM_FIELDS(TravelOfferDataFragment, levelRequirementList, goldList_60, goldList_70, goldList_80, goldList_90)

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  /// The stored record, or a fresh one when none is stored (or it does not read).
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// Empty when the designer values are usable; else what is wrong with them.
  std::string CheckDesignerData() const;

  /// The offer is unlocked: once reached, the unlock level index of the configuration holders
  /// (65 without one); the result is kept in isUnlock, so it never reverts.
  bool IsUnlock();
  /// Whether a window is open now, with the time left (zero when closed); runs the schedule first.
  bool CheckTime(engine::TimeSpan& timeLeft);
  bool CheckTime() {
    engine::TimeSpan ignored;
    return CheckTime(ignored);
  }
  /// A won level: counted only while a window is open.
  void MarkLevelPassed();
  /// Some milestone is unclaimed and reached (whether or not the pack was bought).
  bool IsAnyClaimablePrize() const;
  bool IsClaimAllPrize() const;
  bool IsClaimOnIndex(int i) const;
  int GetTargetOnMilestone(int i) const;
  std::pair<int, int> GetCurAndTargetOnMilestone(int i) const {
    return {gameData.levelPassed, GetTargetOnMilestone(i)};
  }
  /// The gold list of the price step.
  const std::vector<int32_t>& GetGoldSet() const;
  int GetGoldBaseOnIndex(int i) const;
  int GetTotalGold() const;
  /// Claims milestone i and returns the gold paid.
  int HandleOnClaim(int i);
  /// The pack of the current window was bought (the travel-offer grant).
  void OnPackBought() { gameData.isPackBought = true; }
  void MarkBoughtFlag() { gameData.isPackBought = true; }
  /// The first point equal to the wins that is not the last auto-open point: the ladder once
  /// bought, else AutoPopLevelPoint(); it becomes the last point.
  bool IsNeedToAutoPop();

  int LevelPassed() const { return gameData.levelPassed; }
  bool IsPackBought() const { return gameData.isPackBought; }
  int MaxMilestoneIndex() const { return static_cast<int>(levelRequirementList.size()) - 1; }
  /// The product of the price step.
  std::string IAPPackId() const;
  /// The sale label of the price step.
  std::string SalePercent() const;
  /// The auto-open points before buying (a new list on every read).
  std::vector<int32_t> AutoPopLevelPoint() const { return {1, 10, 20, 30, 40, 50}; }
  /// saleIndex capped at 3.
  int SaleIndex() const { return gameData.saleIndex > 3 ? 3 : gameData.saleIndex; }
  void ModifyLevelPassed(int n) { gameData.levelPassed = n; }
  void ModifySaleIndex(int n) { gameData.saleIndex = n; }

 private:
  void ResetOffer();
};
