/*
 * Decides when the event, its pack and its buy-all sale are on offer, and builds, loads, checks
 * and resets the record behind them. FromJson takes the store asset only if CheckAsset passes, so
 * the puzzle code can count on matching piece and picture numbers. Load then fills gameData, and
 * the other methods work on that one record in memory; a change lasts only once Save writes it.
 * Time comes from UnbiasedTime, and each clock is a stored date compared with now. The sale
 * methods depend on each other: CheckBuyAllSaleDate arms the date, CheckBuyAllSale opens and
 * rearms the window, MarkTimeAfterBuyAllSale pushes it away.
 */
#include "features/PuzzleBreakDataFragment.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UnbiasedTime.h"

namespace {

// Far enough in the past that CheckEventPackAvailable's wait counts as over on a fresh record.
const engine::DateTime kResetDate{2022, 1, 1};

// Without a level store this reads 0, which fails both unlock levels in CheckEventAvailable.
int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

}  // namespace

bool PuzzleBreakDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  if (!engine::FillAssetFields(j, *this)) return false;
  // The textures are not among the VELORIM_FIELDS, so they are built by hand here, before
  // CheckAsset counts them. An entry that is not a string is skipped, which leaves the list short
  // and gets the asset refused.
  boardTextures.clear();
  if (auto it = j.find("boardTextures"); it != j.end() && it->is_array())
    for (const auto& name : *it)
      if (name.is_string())
        boardTextures.emplace_back(
            engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA32, name.get<std::string>()));
  if (std::string problem = CheckAsset(); !problem.empty()) {
    engine::Debug::LogErrorFormat("PuzzleBreakDataFragment: asset refused: {}", problem);
    return false;
  }
  return true;
}

std::string PuzzleBreakDataFragment::CheckAsset() const {
  for (int t = 0; t < PUZZLE_COUNT; ++t) {
    const auto type = static_cast<PuzzleBreakType>(t);
    const size_t want = static_cast<size_t>(PieceCountOf(type));
    const size_t pictures = GetPuzzleSpriteList(type).size();
    if (pictures != want)
      return TypeName(type) + " has " + std::to_string(pictures) + " piece pictures, not " + std::to_string(want);
    const size_t positions = ImagePositions(type).anchorPositionList.size();
    if (positions != want)
      return TypeName(type) + " has " + std::to_string(positions) + " picture positions, not " + std::to_string(want);
  }
  if (boardSprites.size() != PUZZLE_COUNT || boardStartSprites.size() != PUZZLE_COUNT ||
      boardTextures.size() != PUZZLE_COUNT)
    return "the board pictures and textures are not five each";
  return {};
}

void PuzzleBreakDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
  // The order matters from here: the date is restored first, a record of another edition is then
  // dropped whole, and only a record that stays needs the repairs.
  RestoreDateFromTwin(gameData.baseOpenTimeLong, gameData.baseOpenTime, "puzzle break", "baseOpenTime");
  CheckResetState();
  RepairSavedState();
}

void PuzzleBreakDataFragment::Save() {
  // The twin is refreshed on each save, since Load restores baseOpenTime from it.
  gameData.baseOpenTimeLong = gameData.baseOpenTime.ToBinary();
  SaveData(gameData, key);
}

void PuzzleBreakDataFragment::ResetData() {
  // This also sets tutDate back to 0, so on Load a fresh record still passes through the reset in
  // CheckResetState and gets its sale fields there.
  gameData = Data();
  gameData.baseOpenTime = kResetDate;
  gameData.baseOpenTimeLong = kResetDate.ToBinary();
  gameData.buyPackTime = kResetDate;
  gameData.claimState = engine::ArrayField<bool>(5, false);
  InitPuzzle();
}

void PuzzleBreakDataFragment::CheckResetState() {
  if (gameData.tutDate == TUT_RESET_DATE) return;
  // Must come before the assignments below, because it replaces the whole record.
  ResetData();
  gameData.isEverShowTut = false;
  gameData.isEverShowTutInCanvas = false;
  // With the date at the maximum, now minus the date is negative, so no sale can open until
  // CheckBuyAllSaleDate sets a real one.
  gameData.buyAllSaleDate = engine::DateTime::MaxValue;
  gameData.isBuyAllSaleShowed = false;
  gameData.isNeedToResetBuyAllSaleDate = true;
  gameData.tutDate = TUT_RESET_DATE;
}

void PuzzleBreakDataFragment::InitPuzzle() {
  // These counts must agree with PieceCountOf, which RepairPieceLists uses to judge the same
  // lists.
  static constexpr int kPieces[] = {9, 16, 25, 36};
  const int type = static_cast<int>(gameData.currentPuzzleType);
  const int n = type >= 0 && type < 4 ? kPieces[type] : 49;
  gameData.pieceIndexPoolList.clear();
  for (int i = 0; i < n; ++i) gameData.pieceIndexPoolList.push_back(i);
  gameData.handPuzzlePieceIndexes.clear();
  if (gameData.currentPuzzleType == PuzzleBreakType::Chest_1) {
    for (int shape : {0, 4, 5}) {
      gameData.handPuzzlePieceIndexes.push_back(shape);
      // Taking the shape out of the pool keeps it in one list only: the first puzzle starts with 3
      // in hand and 6 in the pool.
      std::erase(gameData.pieceIndexPoolList, shape);
    }
  } else {
    for (int i = 0; i < MAX_HAND_COUNT; ++i) {
      int shape = 0;
      if (GetIndexFromPool(shape)) gameData.handPuzzlePieceIndexes.push_back(shape);
    }
  }
  gameData.placedPuzzlePieceIndexes.clear();
}

bool PuzzleBreakDataFragment::GetIndexFromPool(int& index) {
  // 0 is also a valid shape, so a caller must go by the return value.
  index = 0;
  auto& pool = gameData.pieceIndexPoolList;
  if (pool.empty()) return false;
  index = ExtensionMethodUltimate::GetRandom(pool);
  pool.erase(std::find(pool.begin(), pool.end(), index));
  return true;
}

bool PuzzleBreakDataFragment::CheckEventAvailable(engine::TimeSpan& timeLeft) {
  if (!engine::PlayerPrefs::HasKey(UNLOCK_KEY)) {
    engine::PlayerPrefs::SetInt(UNLOCK_KEY, 2710);
    // Decided once: level 24 stays locked and 25 unlocks. After that only the level 40 rule below
    // can unlock, and it never locks again.
    gameData.isUnlock = Level() > 24;
  }
  gameData.isUnlock = gameData.isUnlock || Level() >= 40;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  if (gameData.isUnlock && startDate.Ticks() <= now.Ticks() && now.Ticks() <= endDate.Ticks()) {
    // Exactly at endDate this is zero while the result is true, so zero alone does not mean the
    // event is over.
    timeLeft = endDate - now;
    return true;
  }
  timeLeft = engine::TimeSpan::Zero;
  return false;
}

bool PuzzleBreakDataFragment::CheckEventPackAvailable() {
  engine::TimeSpan left;
  if (!CheckEventAvailable(left)) return false;
  // 259200 seconds are 3 x 24 x 3600, three days; at exactly three days the pack is still held
  // back.
  return (UnbiasedTime::TrueDateTime() - gameData.buyPackTime).TotalSeconds() > 259200;
}

void PuzzleBreakDataFragment::MarkEventPackBuyTime() { gameData.buyPackTime = UnbiasedTime::TrueDateTime(); }

void PuzzleBreakDataFragment::CheckBuyAllSaleDate() {
  if (!gameData.isNeedToResetBuyAllSaleDate) return;
  // Clearing the flag makes this a one-time step, so later calls do not push the sale further
  // away.
  gameData.isNeedToResetBuyAllSaleDate = false;
  gameData.buyAllSaleDate = UnbiasedTime::TrueDateTime() + weekSpan;
}

bool PuzzleBreakDataFragment::CheckBuyAllSale(engine::TimeSpan& timeLeft) {
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  engine::TimeSpan d = now - gameData.buyAllSaleDate;
  auto yes = [](bool b) { return b ? std::string("True") : std::string("False"); };
  engine::Debug::Log("PUZZLE " + gameData.buyAllSaleDate.ToString() + "   " + now.ToString() + "    " + d.ToString() +
                     "    " + yes(d > engine::TimeSpan::Zero) + "    " + yes(d <= daySpan) + "    " + yes(d > daySpan));
  // The window starts when the player first sees it, not when the date passed. If the date passed
  // three days ago, it moves to one second before now, d becomes 1 s and 23:59:59 is left. The
  // flag stops later calls from restarting it.
  if (!gameData.isBuyAllSaleShowed && d > engine::TimeSpan::Zero) {
    gameData.isBuyAllSaleShowed = true;
    gameData.buyAllSaleDate = now - engine::TimeSpan::FromSeconds(1);
    d = now - gameData.buyAllSaleDate;
  }
  if (d >= engine::TimeSpan::Zero && d <= daySpan) {
    timeLeft = daySpan - d;
    return true;
  }
  timeLeft = engine::TimeSpan::Zero;
  // Reached only by a sale already shown, as an unshown one was restarted above. Clearing the flag
  // lets the next date open a full window again; while d is negative nothing changes.
  if (d > daySpan) {
    gameData.buyAllSaleDate = now + weekSpan;
    gameData.isBuyAllSaleShowed = false;
  }
  return false;
}

void PuzzleBreakDataFragment::MarkTimeAfterBuyAllSale() {
  // A date ahead of now makes d negative in CheckBuyAllSale, which also closes a running sale at
  // once.
  gameData.buyAllSaleDate = UnbiasedTime::TrueDateTime() + engine::TimeSpan::FromDays(10);
}
