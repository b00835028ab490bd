// PuzzleBreakDataFragment: pieces, shapes, puzzle completion, chests, the asset's pictures, the
// board's analytics and the load repairs of the record.
#include <algorithm>
#include <set>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/text/DateTime.h"
#include "features/PuzzleBreakDataFragment.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"

namespace {

int Level() { return LevelDataFragment::cur ? LevelDataFragment::cur->gameData.level : 0; }

// Getters return these by reference for a type outside the five, so they must outlive the call.
const std::vector<std::string> kNoSprites;
const PuzzlePiecePositionHolder kNoPositions;

}  // namespace

int PuzzleBreakDataFragment::PieceCountOf(PuzzleBreakType type) {
  static constexpr int kPieces[] = {9, 16, 25, 36};
  const int t = static_cast<int>(type);
  // Chest_5 and out-of-range values share the 49, so a caller that needs a real puzzle must check
  // the type itself.
  return t >= 0 && t < 4 ? kPieces[t] : 49;
}

std::string PuzzleBreakDataFragment::TypeName(PuzzleBreakType type) {
  const int t = static_cast<int>(type);
  return t >= 0 && t < PUZZLE_COUNT ? "Chest_" + std::to_string(t + 1) : std::string();
}

// Runs at the end of Load and works from the outside in: the flags, type and piece number are put
// in range first, then the lists, and last the completed puzzle, which can be judged only on lists
// that are already valid.
bool PuzzleBreakDataFragment::RepairSavedState() {
  bool repaired = false;
  Data& d = gameData;
  if (d.claimState.size() != PUZZLE_COUNT) {
    engine::Debug::LogWarningFormat("puzzle break: {} chest flags stored, kept as five", d.claimState.size());
    d.claimState.resize(PUZZLE_COUNT, false);
    repaired = true;
  }
  const int type = static_cast<int>(d.currentPuzzleType);
  if (type < 0 || type >= PUZZLE_COUNT) {
    // Clamps to the nearer end, so -1 becomes Chest_1 and 7 becomes Chest_5. This must precede
    // RepairPieceLists, whose shape count depends on the type.
    d.currentPuzzleType = type < 0 ? PuzzleBreakType::Chest_1 : PuzzleBreakType::Chest_5;
    engine::Debug::LogWarningFormat("puzzle break: stored puzzle {} is not one of the five, read as {}", type,
                                    TypeName(d.currentPuzzleType));
    repaired = true;
  }
  if (d.puzzlePieceNum < 0) {
    engine::Debug::LogWarningFormat("puzzle break: {} pieces stored, read as 0", d.puzzlePieceNum);
    d.puzzlePieceNum = 0;
    repaired = true;
  }
  // The call stands on the left so that it runs even when something was repaired before.
  repaired = RepairPieceLists() || repaired;
  const auto placed = static_cast<int>(d.placedPuzzlePieceIndexes.size());
  // The last puzzle is left out because it is meant to stay with all its shapes placed.
  if (!IsLastPuzzle() && placed == PieceCountOf(d.currentPuzzleType)) {
    engine::Debug::LogWarningFormat("puzzle break: {} saved complete before it advanced, advanced now",
                                    TypeName(d.currentPuzzleType));
    HandleDonePuzzle();
    repaired = true;
  }
  return repaired;
}

// Rebuilds the three lists in order of priority: placed, hand, pool. With 9 shapes, placed {0, 0,
// 12}, hand {0, 4, 5, 6} and pool {1} become placed {0}, hand {4, 5, 6} and pool {1, 2, 3, 7, 8}.
bool PuzzleBreakDataFragment::RepairPieceLists() {
  Data& d = gameData;
  const int n = PieceCountOf(d.currentPuzzleType);
  // Shared by all passes, so the first list to take a shape owns it and later copies drop out.
  std::set<int> seen;
  // The limit is tested before the shape is marked as seen; a fourth hand shape therefore stays
  // unseen and can still go to the pool.
  auto keep = [&](const std::vector<int32_t>& list, size_t limit) {
    std::vector<int32_t> out;
    for (int32_t shape : list)
      if (shape >= 0 && shape < n && out.size() < limit && seen.insert(shape).second) out.push_back(shape);
    return out;
  };
  std::vector<int32_t> placed = keep(d.placedPuzzlePieceIndexes, static_cast<size_t>(n));
  std::vector<int32_t> hand = keep(d.handPuzzlePieceIndexes, MAX_HAND_COUNT);
  std::vector<int32_t> pool;
  for (int32_t shape : d.pieceIndexPoolList)  // the pool keeps its order; missing shapes join it
    if (shape >= 0 && shape < n && seen.insert(shape).second) pool.push_back(shape);
  // Whatever no list held is added here, so the three sizes always sum to n.
  for (int shape = 0; shape < n; ++shape)
    if (seen.insert(shape).second) pool.push_back(shape);
  // The passes keep the stored order, so a sound record compares equal and is neither logged nor
  // changed.
  if (placed == d.placedPuzzlePieceIndexes && hand == d.handPuzzlePieceIndexes && pool == d.pieceIndexPoolList)
    return false;
  engine::Debug::LogWarningFormat(
      "puzzle break: stored shapes of {} (placed {}, hand {}, pool {}) do not split its {} shapes, repaired to {}, "
      "{}, {}",
      TypeName(d.currentPuzzleType), d.placedPuzzlePieceIndexes.size(), d.handPuzzlePieceIndexes.size(),
      d.pieceIndexPoolList.size(), n, placed.size(), hand.size(), pool.size());
  // Moved only after the warning has read the old and new sizes.
  d.placedPuzzlePieceIndexes = std::move(placed);
  d.handPuzzlePieceIndexes = std::move(hand);
  d.pieceIndexPoolList = std::move(pool);
  return true;
}

void PuzzleBreakDataFragment::AddPuzzlePiece() {
  // The bound avoids signed overflow; at the maximum the piece is not counted, yet the flag below
  // is still set.
  if (gameData.puzzlePieceNum < INT32_MAX) ++gameData.puzzlePieceNum;
  IsJustAddPiece = true;
}

void PuzzleBreakDataFragment::ConsumePuzzlePiece() {
  gameData.puzzlePieceNum = std::max(0, gameData.puzzlePieceNum - 1);
}

bool PuzzleBreakDataFragment::AddNewPuzzlePieceToHand(int& pieceIndex) {
  pieceIndex = 0;
  // Both conditions are tested before the draw, because a shape drawn for a full hand would be
  // lost from all lists.
  if (static_cast<int>(gameData.handPuzzlePieceIndexes.size()) >= MAX_HAND_COUNT || !IsPoolHasAnyPiece()) return false;
  if (!GetIndexFromPool(pieceIndex)) return false;
  gameData.handPuzzlePieceIndexes.push_back(pieceIndex);
  return true;
}

// Expects a shape from the hand. One still in the pool would end up in two lists, since only the
// hand is searched. The index is passed by value, so it may come straight from a hand element.
void PuzzleBreakDataFragment::PostPlacePuzzlePiece(int index) {
  gameData.placedPuzzlePieceIndexes.push_back(index);
  auto& hand = gameData.handPuzzlePieceIndexes;
  if (auto it = std::find(hand.begin(), hand.end(), index); it != hand.end()) hand.erase(it);
}

bool PuzzleBreakDataFragment::IsFinishCurrentPuzzle() const {
  // The picture count equals PieceCountOf for a loaded asset, because CheckAsset refuses any
  // other.
  return gameData.placedPuzzlePieceIndexes.size() == GetPuzzleSpriteList(gameData.currentPuzzleType).size();
}

bool PuzzleBreakDataFragment::IsFinishPuzzleType(PuzzleBreakType type) const {
  // No puzzle follows Chest_5, so its end shows only in its placed list. The others count as
  // finished once the current type has moved past them: with Chest_3 current, Chest_1 and Chest_2
  // are finished, while Chest_3 is not, even with all shapes placed, until HandleDonePuzzle runs.
  if (type == PuzzleBreakType::Chest_5) return IsLastPuzzle() && IsFinishCurrentPuzzle();
  return static_cast<int>(type) < static_cast<int>(gameData.currentPuzzleType);
}

// Moves the type alone; the lists still describe the former puzzle until InitPuzzle runs.
void PuzzleBreakDataFragment::IncreasePuzzleType() {
  const int next = std::min(static_cast<int>(gameData.currentPuzzleType) + 1, PUZZLE_COUNT - 1);
  gameData.currentPuzzleType = static_cast<PuzzleBreakType>(next);
}

void PuzzleBreakDataFragment::HandleDonePuzzle() {
  // Read before the type moves: going from Chest_4 to Chest_5 would otherwise look like the last
  // puzzle and skip its setup.
  const bool wasLast = IsLastPuzzle();
  IncreasePuzzleType();
  // For Chest_5 the full placed list is kept, as IsFinishPuzzleType reads it to keep the chest
  // claimable.
  if (!wasLast) InitPuzzle();
}

bool PuzzleBreakDataFragment::IsAnyChestHaventClaimYet() const {
  for (int t = 0; t < PUZZLE_COUNT; ++t)
    if (IsFinishPuzzleType(static_cast<PuzzleBreakType>(t)) && !IsPuzzleClaimed(static_cast<PuzzleBreakType>(t)))
      return true;
  return false;
}

bool PuzzleBreakDataFragment::IsPuzzleClaimed(PuzzleBreakType type) const {
  // A negative type turns into a huge unsigned value, so the one comparison below covers both ends
  // and reads as not claimed.
  const auto t = static_cast<size_t>(type);
  return t < gameData.claimState.size() && gameData.claimState[t];
}

void PuzzleBreakDataFragment::MarkClaimedChest(PuzzleBreakType type) {
  const auto t = static_cast<size_t>(type);
  if (t < gameData.claimState.size()) gameData.claimState[t] = true;
}

// The names are matched as text in HandleChestPrize; a new one needs its own branch there, or it
// is reported by OnClaimReward but not credited.
std::vector<std::pair<std::string, int>> PuzzleBreakDataFragment::ChestPrize(PuzzleBreakType type) {
  switch (type) {
    case PuzzleBreakType::Chest_1:
      return {{"REFRESH", 1}};
    case PuzzleBreakType::Chest_2:
      return {{"REFRESH", 1}, {"SORT", 1}};
    case PuzzleBreakType::Chest_3:
      return {{"CLEAR", 2}};
    case PuzzleBreakType::Chest_4:
      return {{"TICKET", 250}, {"REFRESH", 2}};
    case PuzzleBreakType::Chest_5:
      return {{"TICKET", 500}, {"REFRESH", 1}, {"CLEAR", 1}, {"SORT", 1}};
  }
  return {};
}

// Does not look at the claim flag, so each call credits the prize again; a caller asks
// IsPuzzleClaimed first.
void PuzzleBreakDataFragment::HandleChestPrize(PuzzleBreakType type) {
  const auto prize = ChestPrize(type);
  // ChestPrize is empty only for a type outside the five, which ends here before anything is
  // marked.
  if (prize.empty()) return;
  if (ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get()) {
    static const std::string kPlacement = "PUZZLE_BREAK";
    for (const auto& [reward, amount] : prize) {
      if (reward == "TICKET") wallet->AddGold(amount, kPlacement, false);
      if (reward == "REFRESH") wallet->AddRefresh(amount, kPlacement, false);
      if (reward == "CLEAR") wallet->AddClear(amount, kPlacement, false);
      if (reward == "SORT") wallet->AddSort(amount, kPlacement, false);
    }
  } else {
    engine::Debug::LogError("puzzle break: no wallet, the chest prize of " + TypeName(type) + " is not credited");
  }
  MarkClaimedChest(type);
}

const std::vector<std::string>& PuzzleBreakDataFragment::GetPuzzleSpriteList(PuzzleBreakType type) const {
  switch (type) {
    case PuzzleBreakType::Chest_1:
      return puzzleSprites_1;
    case PuzzleBreakType::Chest_2:
      return puzzleSprites_2;
    case PuzzleBreakType::Chest_3:
      return puzzleSprites_3;
    case PuzzleBreakType::Chest_4:
      return puzzleSprites_4;
    case PuzzleBreakType::Chest_5:
      return puzzleSprites_5;
  }
  // Reached only by a value cast from outside the enum.
  return kNoSprites;
}

const PuzzlePiecePositionHolder& PuzzleBreakDataFragment::ImagePositions(PuzzleBreakType type) const {
  switch (type) {
    case PuzzleBreakType::Chest_1:
      return puzzleImageLocalPos_1;
    case PuzzleBreakType::Chest_2:
      return puzzleImageLocalPos_2;
    case PuzzleBreakType::Chest_3:
      return puzzleImageLocalPos_3;
    case PuzzleBreakType::Chest_4:
      return puzzleImageLocalPos_4;
    case PuzzleBreakType::Chest_5:
      return puzzleImageLocalPos_5;
  }
  return kNoPositions;
}

std::string PuzzleBreakDataFragment::GetPuzzlePieceSprite(int index) const {
  const auto& list = GetPuzzleSpriteList(gameData.currentPuzzleType);
  // The empty name covers a negative index, one past the end and a type without pictures.
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
}

engine::Vector2 PuzzleBreakDataFragment::GetCurrentImageLocalPosition(int index) const {
  return GetImageLocalPosition(gameData.currentPuzzleType, index);
}

engine::Vector2 PuzzleBreakDataFragment::GetImageLocalPosition(PuzzleBreakType type, int index) const {
  const auto& list = ImagePositions(type).anchorPositionList;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : engine::Vector2{};
}

void PuzzleBreakDataFragment::OnOpenCanvas() {
  // Set before the analytics check, because OnCloseCanvas needs it for the duration even without
  // Firebase.
  startEpochInSeconds = engine::DateTime::UtcNow().ToUnixTimeSeconds();
  static const char* const kSizes[] = {"3x3", "4x4", "5x5", "6x6"};
  const int type = static_cast<int>(gameData.currentPuzzleType);
  const std::string size = type >= 0 && type < 4 ? kSizes[type] : "7x7";
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->puzzle_break_start(TypeName(gameData.currentPuzzleType), type, size,
                                             static_cast<int>(gameData.placedPuzzlePieceIndexes.size()),
                                             std::to_string(gameData.attemptNum));
}

void PuzzleBreakDataFragment::OnCloseCanvas() {
  const int64_t end = engine::DateTime::UtcNow().ToUnixTimeSeconds();
  const int64_t duration = end - startEpochInSeconds;
  // Counted before the return below, so attempts add up without analytics too. A visit of exactly
  // 10 seconds does not count, one of 11 does.
  if (duration > 10) ++gameData.attemptNum;
  if (!FirebaseManager::Ins) return;
  // Shapes not yet placed are those in hand and pool: with 5 of 16 placed, 11 remain.
  const auto remaining = gameData.handPuzzlePieceIndexes.size() + gameData.pieceIndexPoolList.size();
  FirebaseManager::Ins->puzzle_break_complete(TypeName(gameData.currentPuzzleType),
                                              static_cast<int>(gameData.currentPuzzleType), static_cast<int>(remaining),
                                              duration);
  FirebaseManager::Ins->puzzle_break_impression(Level() + 1, startEpochInSeconds, end);
}

void PuzzleBreakDataFragment::OnClaimReward(PuzzleBreakType type) {
  if (!FirebaseManager::Ins) return;
  // Reads the same table as the crediting, one event per entry: Chest_3 sends one, Chest_5 four.
  for (const auto& [reward, amount] : ChestPrize(type))
    FirebaseManager::Ins->puzzle_break_reward(TypeName(gameData.currentPuzzleType),
                                              static_cast<int>(gameData.currentPuzzleType), reward, amount);
}

bool PuzzleBreakDataFragment::IsTryToShowBegin() {
  engine::TimeSpan left;
  // The event check stands first on purpose: it also updates the unlock, which the short circuit
  // would skip for a player who has seen the intro if the two were swapped.
  return CheckEventAvailable(left) && !gameData.isEverShowTut;
}
