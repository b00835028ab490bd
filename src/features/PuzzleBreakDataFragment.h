#pragma once
// PuzzleBreakDataFragment: the seasonal jigsaw event's saved store (static cur, set when its asset
// loads; JSON under its key). It keeps the pieces the player owns, the five puzzles assembled in
// turn (3x3 .. 7x7 shapes, each shape in exactly one of pool, hand and placed list), the chests
// they open, the board's analytics, the event window with its unlock and the pack and buy-all sale
// clocks the offer screens ask. The board (CanvasPuzzleBreak) drives it; the store asset holds
// the pictures of each puzzle.
//
// - Event window: 2026-03-13 00:00 to 2026-03-29 00:00 local trusted time, both ends included,
//   for an unlocked player. The unlock is decided once by the level at the first check (past
//   level 24, marked under "PuzzleBreakDataFragment_unlock_key"), else at level 40.
// - Pieces: one for each level won while the event runs (the victory screen), and the cheat
//   panel's; one spent per shape placed, never below 0.
// - Pack: offered while the event runs, except within 3 days of a purchase of all packs.
// - Buy-all sale: 24 hours, first 7 days after the pack pop-up first opened, then 7 days after each
//   sale ended (10 days after a purchase of all packs).
// - claimState is a fixed list of five: a stored list replaces it, never appends to it.
// - Puzzles: a completed puzzle advances to the next (Chest_5 stays, all shapes placed) and makes
//   its chest claimable once. Chest_5 counts as finished only while it is the current puzzle.
// - Load repairs (each logged): a claim list not of five, a puzzle type out of range, a negative
//   piece count, lists that do not partition the current puzzle's shapes (valid placed shapes
//   are kept, then valid hand shapes up to three, the rest goes back to the pool), and a puzzle
//   before Chest_5 saved with every shape placed (the app died before it advanced): it advances.
// - The asset is refused unless puzzle i has 9, 16, 25, 36, 49 pictures and as many positions,
//   and each per-puzzle list holds five entries.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/json/MathFields.h"
#include "engine/math/Vector.h"
#include "engine/media/Rendering.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "player/DataFragment.h"

enum class PuzzleBreakType { Chest_1 = 0, Chest_2 = 1, Chest_3 = 2, Chest_4 = 3, Chest_5 = 4 };

/// Per piece index, an anchored position (a picture's offset inside its shape, or a shape's slot).
struct PuzzlePiecePositionHolder {
  std::vector<engine::Vector2> anchorPositionList;
  VELORIM_FIELDS(PuzzlePiecePositionHolder, anchorPositionList)
};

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
  static constexpr int PUZZLE_COUNT = 5;
  /// The shapes of puzzle type (Chest_1 .. Chest_4: 9, 16, 25, 36; any other value 49).
  static int PieceCountOf(PuzzleBreakType type);
  /// "Chest_1" .. "Chest_5" (the analytics' puzzle id); "" out of range.
  static std::string TypeName(PuzzleBreakType type);

  std::vector<std::string> puzzleSprites_1, puzzleSprites_2, puzzleSprites_3, puzzleSprites_4, puzzleSprites_5;
  PuzzlePiecePositionHolder puzzleImageLocalPos_1, puzzleImageLocalPos_2, puzzleImageLocalPos_3, puzzleImageLocalPos_4,
      puzzleImageLocalPos_5;
  std::vector<std::string> boardSprites, boardStartSprites;
  /// Made from the asset's texture names when it loads.
  std::vector<engine::Ref<engine::Texture>> boardTextures;
  VELORIM_FIELDS(PuzzleBreakDataFragment, puzzleSprites_1, puzzleSprites_2, puzzleSprites_3, puzzleSprites_4,
                 puzzleSprites_5, puzzleImageLocalPos_1, puzzleImageLocalPos_2, puzzleImageLocalPos_3,
                 puzzleImageLocalPos_4, puzzleImageLocalPos_5, boardSprites, boardStartSprites)

  Data gameData;
  bool IsJustAddPiece = false;
  /// Unix seconds (device UTC) when the board last opened.
  int64_t startEpochInSeconds = 0;

  /// The key, the pictures and the textures; false (the asset is refused) when CheckAsset finds a fault.
  bool FromJson(const nlohmann::json& j) override;
  /// "" when every puzzle has its pictures and positions, else what is wrong.
  std::string CheckAsset() const;
  void OnLoaded() override { cur = this; }
  /// The stored record (reset when none or unreadable), the date from its twin, the edition reset,
  /// then the load repairs.
  void Load() override;
  void Save() override;
  /// A fresh record: the two dates at 2022-01-01, five unclaimed chests, the first puzzle set up.
  void ResetData() override;
  /// A record of another edition is reset and its buy-all sale waits for the first pop-up.
  void CheckResetState();
  /// The current puzzle's pool, hand and placed list from scratch (the first puzzle's hand is the
  /// tutorial's shapes 0, 4 and 5).
  void InitPuzzle();
  /// Brings a stored record into shape (see the header); true when something was repaired.
  bool RepairSavedState();
  /// A random shape taken out of the pool; false with 0 when the pool is empty.
  bool GetIndexFromPool(int& index);

  // Pieces and shapes.
  void AddPuzzlePiece();
  /// One piece spent, never below 0.
  void ConsumePuzzlePiece();
  bool IsAnyPieceLeft() const { return gameData.puzzlePieceNum > 0; }
  bool IsHandFul() const { return gameData.handPuzzlePieceIndexes.size() > 2; }
  bool IsPoolHasAnyPiece() const { return !gameData.pieceIndexPoolList.empty(); }
  /// A pool shape appended to the hand; false with 0 when the hand is full or the pool empty.
  bool AddNewPuzzlePieceToHand(int& pieceIndex);
  /// The shape leaves the hand for the placed list.
  void PostPlacePuzzlePiece(int index);

  // Puzzles and chests.
  bool IsFinishCurrentPuzzle() const;
  bool IsFinishPuzzleType(PuzzleBreakType type) const;
  /// The next puzzle set up (Chest_5 stays as it is).
  void HandleDonePuzzle();
  void IncreasePuzzleType();
  bool IsLastPuzzle() const { return gameData.currentPuzzleType == PuzzleBreakType::Chest_5; }
  bool IsAnyChestHaventClaimYet() const;
  bool IsPuzzleClaimed(PuzzleBreakType type) const;
  void MarkClaimedChest(PuzzleBreakType type);
  /// Chest type's prize credited to the wallet ("PUZZLE_BREAK"), then the chest marked claimed;
  /// a type outside the five grants and marks nothing.
  void HandleChestPrize(PuzzleBreakType type);
  /// The prize of a chest, in crediting order: (reward name, amount), gold named "TICKET".
  static std::vector<std::pair<std::string, int>> ChestPrize(PuzzleBreakType type);

  // Pictures of the store asset (an index out of range gives "" or the zero position).
  const std::vector<std::string>& GetPuzzleSpriteList(PuzzleBreakType type) const;
  std::string GetPuzzlePieceSprite(int index) const;
  engine::Vector2 GetCurrentImageLocalPosition(int index) const;
  engine::Vector2 GetImageLocalPosition(PuzzleBreakType type, int index) const;
  const std::vector<std::string>& GetBoardSprites() const { return boardSprites; }
  const std::vector<engine::Ref<engine::Texture>>& GetBoardTextures() const { return boardTextures; }

  // The board's analytics.
  void OnOpenCanvas();
  void OnCloseCanvas();
  void OnClaimReward(PuzzleBreakType type);

  /// The event runs and the intro was never shown.
  bool IsTryToShowBegin();
  void CheckLunarAsset() {}

  bool CheckEventAvailable(engine::TimeSpan& timeLeft);
  bool CheckEventPackAvailable();
  void MarkEventPackBuyTime();
  void CheckBuyAllSaleDate();
  bool CheckBuyAllSale(engine::TimeSpan& timeLeft);
  void MarkTimeAfterBuyAllSale();
  static bool IsLunarNewYearYet() { return false; }

 private:
  const PuzzlePiecePositionHolder& ImagePositions(PuzzleBreakType type) const;
  /// Makes pool, hand and placed list a partition of the current puzzle's shapes.
  bool RepairPieceLists();
};
