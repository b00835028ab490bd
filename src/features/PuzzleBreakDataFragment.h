#pragma once
// PuzzleBreakDataFragment: the seasonal jigsaw event's saved store (static cur, set when its asset
// loads; JSON under its key). This unit holds the saved record with its edition reset, the first
// puzzle's set-up, the event window with its unlock, and the pack and buy-all sale clocks the offer
// screens ask; the board's pieces, chests and analytics belong to the board.
//
// - Event window: 2026-03-13 00:00 to 2026-03-29 00:00 local trusted time, both ends included,
//   for an unlocked player. The unlock is decided once by the level at the first check (past
//   level 24, marked under "PuzzleBreakDataFragment_unlock_key"), else at level 40.
// - Pack: offered while the event runs, except within 3 days of a purchase of all packs.
// - Buy-all sale: 24 hours, first 7 days after the pack pop-up first opened, then 7 days after each
//   sale ended (10 days after a purchase of all packs).
// - claimState is a fixed list of five: a stored list replaces it, never appends to it.
#include <cstdint>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

enum class PuzzleBreakType { Chest_1 = 0, Chest_2 = 1, Chest_3 = 2, Chest_4 = 3, Chest_5 = 4 };

class PuzzleBreakDataFragment : public DataFragment {
 public:
  static constexpr int MAX_HAND_COUNT = 3;
  static constexpr int TUT_RESET_DATE = 3122026;
  static constexpr const char* UNLOCK_KEY = "PuzzleBreakDataFragment_unlock_key";
  static inline const engine::DateTime startDate{2026, 3, 13};
  static inline const engine::DateTime endDate{2026, 3, 29};
  static inline const engine::TimeSpan weekSpan = engine::TimeSpan::FromDays(7);
  static inline const engine::TimeSpan daySpan = engine::TimeSpan::FromHours(24);

  struct Data {
    engine::DateTime baseOpenTime;
    int64_t baseOpenTimeLong = 0;
    bool isUnlock = false;
    engine::DateTime buyPackTime;
    PuzzleBreakType currentPuzzleType = PuzzleBreakType::Chest_1;
    engine::ArrayField<bool> claimState;
    int32_t puzzlePieceNum = 0;
    std::vector<int32_t> handPuzzlePieceIndexes;
    std::vector<int32_t> placedPuzzlePieceIndexes;
    std::vector<int32_t> pieceIndexPoolList;
    bool isEverShowTut = false;
    bool isEverShowTutInCanvas = false;
    int32_t tutDate = 0;
    engine::DateTime buyAllSaleDate;
    bool isBuyAllSaleShowed = false;
    bool isNeedToResetBuyAllSaleDate = false;
    int32_t attemptNum = 0;
    VELORIM_FIELDS(Data, baseOpenTime, baseOpenTimeLong, isUnlock, buyPackTime, currentPuzzleType, claimState,
                   puzzlePieceNum, handPuzzlePieceIndexes, placedPuzzlePieceIndexes, pieceIndexPoolList, isEverShowTut,
                   isEverShowTutInCanvas, tutDate, buyAllSaleDate, isBuyAllSaleShowed, isNeedToResetBuyAllSaleDate,
                   attemptNum)
  };

  static inline engine::Ref<PuzzleBreakDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record (reset when none or unreadable), the date from its twin, the edition reset.
  void Load() override;
  void Save() override;
  /// A fresh record: the two dates at 2022-01-01, five unclaimed chests, the first puzzle set up.
  void ResetData() override;
  /// A record of another edition is reset and its buy-all sale waits for the first pop-up.
  void CheckResetState();
  /// The current puzzle's pool, hand and placed list from scratch (the first puzzle's hand is the
  /// tutorial's shapes 0, 4 and 5).
  void InitPuzzle();
  /// A random shape taken out of the pool; false with 0 when the pool is empty.
  bool GetIndexFromPool(int& index);

  bool CheckEventAvailable(engine::TimeSpan& timeLeft);
  bool CheckEventPackAvailable();
  void MarkEventPackBuyTime();
  void CheckBuyAllSaleDate();
  bool CheckBuyAllSale(engine::TimeSpan& timeLeft);
  void MarkTimeAfterBuyAllSale();
  static bool IsLunarNewYearYet() { return false; }
};
