// The jigsaw event's store: the event window and its unlock, the shapes' pool and hand, puzzle
// completion and the chests, the board's visit analytics, the pack and sale clocks, the edition
// reset and the repairs of a stored record at load.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/PuzzleBreakDataFragment.h"
#include "player/PlayerFixture.h"

namespace {

using player_test::Session;
using player_test::TempFolder;
using T = PuzzleBreakType;

// Calls the event's store directly, where the board, the pop-ups and the chests would, in a booted
// session with its data loaded. SetUp puts the player at level 30 and clears the analytics, so a
// test counts only the events it causes. Shapes go from the pool to the hand and then to the
// placed list; PlaceAll drives that cycle to its end, and ExpectPartition checks that no shape is
// lost or doubled on the way. The clock tests set the device time before each check, and the
// repair tests change the record, save it and load it again.
struct PuzzleBreakStore : ::testing::Test {
  TempFolder dir;
  std::unique_ptr<Session> s;
  PuzzleBreakDataFragment* puzzle = nullptr;

  void SetUp() override {
    s = std::make_unique<Session>(dir.path());
    s->BootAndLoad();
    puzzle = engine::Resources::Load<PuzzleBreakDataFragment>("features/PuzzleBreakDataFragment");
    ASSERT_TRUE(puzzle);
    puzzle->Load();
    // Level 30 is past 24 but below 40, so it unlocks the event at a first check and not at a
    // later one.
    s->level->gameData.level = 30;
    s->analytics().ClearRecords();
  }
  PuzzleBreakDataFragment::Data& d() { return puzzle->gameData; }
  /// Places every shape of the current puzzle, drawing the hand as the board does.
  void PlaceAll() {
    // The hand is refilled after each placement while the pool lasts, so it runs empty only after
    // the pool has, and by then every shape is placed.
    while (!d().handPuzzlePieceIndexes.empty()) {
      puzzle->PostPlacePuzzlePiece(d().handPuzzlePieceIndexes.front());
      int drawn = 0;
      puzzle->AddNewPuzzlePieceToHand(drawn);
    }
  }
  /// Every shape of the current puzzle is in exactly one list.
  void ExpectPartition() {
    // A multiset keeps repeats, so a shape held in two lists shows a count of 2. With the total
    // fixed at n, finding each index from 0 to n - 1 once also rules out foreign indexes.
    std::multiset<int> all(d().pieceIndexPoolList.begin(), d().pieceIndexPoolList.end());
    all.insert(d().handPuzzlePieceIndexes.begin(), d().handPuzzlePieceIndexes.end());
    all.insert(d().placedPuzzlePieceIndexes.begin(), d().placedPuzzlePieceIndexes.end());
    const int n = PuzzleBreakDataFragment::PieceCountOf(d().currentPuzzleType);
    ASSERT_EQ(static_cast<int>(all.size()), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(all.count(i), 1u) << "shape " << i;
  }
};

TEST_F(PuzzleBreakStore, TheWindowIncludesBothDatesForAnUnlockedPlayer) {
  // The window runs from 13 March 00:00:00 to 29 March 00:00:00, and both instants belong to it.
  // The first leaves 16 days, the last leaves 0 and is still open, and one second later it is
  // closed.
  struct Case {
    int month, day, hour, minute, second;
    bool open;
    double daysLeft;
  } cases[] = {
      {3, 12, 23, 59, 59, false, 0}, {3, 13, 0, 0, 0, true, 16}, {3, 29, 0, 0, 0, true, 0}, {3, 29, 0, 0, 1, false, 0}};
  for (const Case& c : cases) {
    s->h->SetDeviceUtc(2026, c.month, c.day, c.hour, c.minute, c.second);
    // The 99 days are a marker: a closed event has to write 0 over them, not leave the argument as
    // it was.
    engine::TimeSpan left = engine::TimeSpan::FromDays(99);
    EXPECT_EQ(puzzle->CheckEventAvailable(left), c.open) << c.day << " " << c.hour << ":" << c.second;
    EXPECT_DOUBLE_EQ(left.TotalDays(), c.daysLeft);
  }
}

TEST_F(PuzzleBreakStore, TheFirstCheckDecidesTheUnlockElseLevelFortyDoes) {
  s->h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);
  engine::TimeSpan left;
  s->level->gameData.level = 20;
  EXPECT_FALSE(puzzle->CheckEventAvailable(left));
  // The key is written even though the player was refused, which makes the first check a single
  // chance: level 30 comes too late for it afterwards.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PuzzleBreakDataFragment::UNLOCK_KEY), 2710);
  s->level->gameData.level = 30;
  EXPECT_FALSE(puzzle->CheckEventAvailable(left)) << "past 24 counts only at the first check";
  s->level->gameData.level = 40;
  EXPECT_TRUE(puzzle->CheckEventAvailable(left));
  s->level->gameData.level = 0;
  EXPECT_TRUE(puzzle->CheckEventAvailable(left)) << "once unlocked it stays unlocked";

  // The key and the flag have to go together to get a first check again. With the flag still set,
  // the player would simply count as unlocked.
  engine::PlayerPrefs::DeleteKey(PuzzleBreakDataFragment::UNLOCK_KEY);
  d().isUnlock = false;
  s->level->gameData.level = 30;
  EXPECT_TRUE(puzzle->CheckEventAvailable(left)) << "a first check past level 24";
}

TEST_F(PuzzleBreakStore, PuzzlesAdvanceInTurnAndTheLastOneStaysFinished) {
  EXPECT_EQ(d().handPuzzlePieceIndexes, (std::vector<int32_t>{0, 4, 5})) << "the tutorial's hand";
  // With 0, 4 and 5 in the hand, these six make up the nine shapes of the first puzzle.
  EXPECT_EQ(d().pieceIndexPoolList, (std::vector<int32_t>{1, 2, 3, 6, 7, 8}));
  EXPECT_FALSE(puzzle->IsAnyChestHaventClaimYet());
  PlaceAll();
  ASSERT_TRUE(puzzle->IsFinishCurrentPuzzle());
  puzzle->HandleDonePuzzle();
  EXPECT_EQ(d().currentPuzzleType, T::Chest_2);
  // 13 in the pool and 3 in the hand make 16 shapes, so the second puzzle is dealt in full as soon
  // as the first is done.
  EXPECT_EQ(d().pieceIndexPoolList.size(), 13u);
  EXPECT_EQ(d().handPuzzlePieceIndexes.size(), 3u);
  EXPECT_TRUE(d().placedPuzzlePieceIndexes.empty());
  ExpectPartition();
  EXPECT_TRUE(puzzle->IsFinishPuzzleType(T::Chest_1));
  EXPECT_TRUE(puzzle->IsAnyChestHaventClaimYet());
  puzzle->HandleChestPrize(T::Chest_1);
  EXPECT_FALSE(puzzle->IsAnyChestHaventClaimYet());

  // Three more rounds take the type from Chest_2 through Chest_3 and Chest_4 to Chest_5.
  for (int i = 0; i < 3; ++i) {
    PlaceAll();
    puzzle->HandleDonePuzzle();
  }
  ASSERT_EQ(d().currentPuzzleType, T::Chest_5);
  // No later type follows to show that Chest_5 is done, so reaching it is not enough: it counts as
  // finished once its 49 shapes are placed.
  EXPECT_FALSE(puzzle->IsFinishPuzzleType(T::Chest_5));
  PlaceAll();
  EXPECT_EQ(d().placedPuzzlePieceIndexes.size(), 49u);
  puzzle->HandleDonePuzzle();
  EXPECT_EQ(d().currentPuzzleType, T::Chest_5);
  EXPECT_EQ(d().placedPuzzlePieceIndexes.size(), 49u) << "the last puzzle is kept, not set up again";
  EXPECT_TRUE(puzzle->IsFinishPuzzleType(T::Chest_5));
  // Starts at 7 to show that a draw from an empty pool writes 0 as well as returning false.
  int drawn = 7;
  EXPECT_FALSE(puzzle->AddNewPuzzlePieceToHand(drawn));
  EXPECT_EQ(drawn, 0);
}

TEST_F(PuzzleBreakStore, PiecesNeverGoBelowZero) {
  // A fresh record holds no pieces, so consuming one must leave the count at 0 instead of taking
  // it to -1.
  puzzle->ConsumePuzzlePiece();
  EXPECT_EQ(d().puzzlePieceNum, 0);
  EXPECT_FALSE(puzzle->IsAnyPieceLeft());
  puzzle->AddPuzzlePiece();
  EXPECT_TRUE(puzzle->IsJustAddPiece);
  EXPECT_TRUE(puzzle->IsAnyPieceLeft());
}

TEST_F(PuzzleBreakStore, EachChestCreditsItsPrizeOnceAndLogsEachLine) {
  struct Case {
    T chest;
    int gold, refresh, clear, sort;
    std::vector<std::string> rewards;
  } cases[] = {
      {T::Chest_1, 0, 1, 0, 0, {"REFRESH"}},
      {T::Chest_2, 0, 1, 0, 1, {"REFRESH", "SORT"}},
      {T::Chest_3, 0, 0, 2, 0, {"CLEAR"}},
      {T::Chest_4, 250, 2, 0, 0, {"TICKET", "REFRESH"}},
      {T::Chest_5, 500, 1, 1, 1, {"TICKET", "REFRESH", "CLEAR", "SORT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(PuzzleBreakDataFragment::TypeName(c.chest));
    s->analytics().ClearRecords();
    const auto& w = s->wallet->gameData;
    // The wallet carries over from chest to chest, so each prize is measured as a difference from
    // these values.
    const int gold = w.gold, refresh = w.swapCarNum, clear = w.vipBusNum, sort = w.swapMinionNum;
    puzzle->HandleChestPrize(c.chest);
    // The two calls together must credit the prize once: for Chest_4 the gold rises by 250, not by
    // 500.
    puzzle->OnClaimReward(c.chest);
    EXPECT_EQ(w.gold - gold, c.gold);
    EXPECT_EQ(w.swapCarNum - refresh, c.refresh);
    EXPECT_EQ(w.vipBusNum - clear, c.clear);
    EXPECT_EQ(w.swapMinionNum - sort, c.sort);
    EXPECT_TRUE(puzzle->IsPuzzleClaimed(c.chest));
    std::vector<std::string> logged;
    for (const auto& e : s->analytics().EventsNamed("puzzle_break_reward"))
      for (const auto& p : e.parameters)
        if (p.name == "reward" && p.text()) logged.push_back(*p.text());
    // Compares whole lists, so the order of the logged lines counts as well as their number.
    EXPECT_EQ(logged, c.rewards);
    // Earnings logged for the prize must name the event as their source, whichever chest paid
    // them.
    for (const auto& e : s->analytics().EventsNamed("earn_virtual_currency"))
      for (const auto& p : e.parameters)
        if (p.name == "source" && p.text()) {
          EXPECT_EQ(*p.text(), "PUZZLE_BREAK");
        }
  }
  const int gold = s->wallet->Gold();
  // The five chests take the values 0 to 4, so 5 lies just past the last one and must pay nothing.
  puzzle->HandleChestPrize(static_cast<T>(5));
  EXPECT_EQ(s->wallet->Gold(), gold) << "no sixth chest";
}

TEST_F(PuzzleBreakStore, ThePackRestsSeventyTwoHoursAfterABuyAll) {
  s->h->SetDeviceUtc(2026, 3, 14, 10, 0, 0);
  EXPECT_TRUE(puzzle->CheckEventPackAvailable());
  // Stamps 14 March 10:00. The rest ends only when more than 72 h have passed, so 17 March
  // 10:00:00 is still refused and 10:00:01 is accepted.
  puzzle->MarkEventPackBuyTime();
  s->h->SetDeviceUtc(2026, 3, 17, 10, 0, 0);
  EXPECT_FALSE(puzzle->CheckEventPackAvailable()) << "exactly 72 h";
  s->h->SetDeviceUtc(2026, 3, 17, 10, 0, 1);
  EXPECT_TRUE(puzzle->CheckEventPackAvailable());
  // The 72 h are long over here, so this refusal comes from the event's end at 29 March 00:00:00.
  s->h->SetDeviceUtc(2026, 3, 29, 0, 0, 1);
  EXPECT_FALSE(puzzle->CheckEventPackAvailable()) << "the event is over";
}

TEST_F(PuzzleBreakStore, TheBuyAllSaleStartsAWeekAfterTheFirstPopupAndRecursWeekly) {
  engine::TimeSpan left;
  s->h->SetDeviceUtc(2026, 3, 16, 10, 0, 0);  // a Monday: the pack pop-up opens for the first time
  EXPECT_FALSE(puzzle->CheckBuyAllSale(left));
  // Opening the pop-up plans the first sale one week ahead, for 23 March 10:00, which is why the
  // check at 09:59 still fails.
  puzzle->CheckBuyAllSaleDate();
  s->h->SetDeviceUtc(2026, 3, 23, 9, 59, 0);
  EXPECT_FALSE(puzzle->CheckBuyAllSale(left));
  s->h->SetDeviceUtc(2026, 3, 23, 12, 0, 0);  // first check after the next Monday 10:00
  EXPECT_TRUE(puzzle->CheckBuyAllSale(left));
  EXPECT_DOUBLE_EQ(left.TotalSeconds(), 86399) << "the sale starts at this check";
  // Counted from 12:00:00 on the 23rd, 86399 s end at 11:59:59 on the 24th, and that last second
  // still belongs to the sale.
  s->h->SetDeviceUtc(2026, 3, 24, 11, 59, 59);
  EXPECT_TRUE(puzzle->CheckBuyAllSale(left));
  // The check that finds the sale over also plans the next one, counting from its own time and not
  // from the end of the sale.
  s->h->SetDeviceUtc(2026, 3, 24, 13, 0, 0);
  EXPECT_FALSE(puzzle->CheckBuyAllSale(left));
  EXPECT_EQ(d().buyAllSaleDate.Ticks(), engine::DateTime(2026, 3, 31, 13, 0, 0).Ticks()) << "7 days after this check";
  EXPECT_FALSE(d().isBuyAllSaleShowed);
}

TEST_F(PuzzleBreakStore, OnlyVisitsOverTenSecondsCountAsAttempts) {
  // The two visits fall on either side of the ten-second limit. The second starts from the count
  // the first one left, so only the difference is compared.
  for (int seconds : {8, 11}) {
    s->h->SetDeviceUtc(2026, 3, 20, 12, 0, 0);
    const int before = d().attemptNum;
    puzzle->OnOpenCanvas();
    s->h->SetDeviceUtc(2026, 3, 20, 12, 0, seconds);
    puzzle->OnCloseCanvas();
    EXPECT_EQ(d().attemptNum - before, seconds > 10 ? 1 : 0) << seconds << " s";
  }
  const auto starts = s->analytics().EventsNamed("puzzle_break_start");
  // The short visit logs its start, completion and impression as well; it is left out of the
  // attempt count alone.
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(s->analytics().EventsNamed("puzzle_break_complete").size(), 2u);
  EXPECT_EQ(s->analytics().EventsNamed("puzzle_break_impression").size(), 2u);
}

TEST_F(PuzzleBreakStore, ARecordOfAnotherEditionIsResetAtLoad) {
  d().puzzlePieceNum = 12;
  d().claimState[0] = true;
  d().currentPuzzleType = T::Chest_3;
  // Deals the shapes of Chest_3, so the stored lists fit the stored type and the reset is caused
  // by the edition alone.
  puzzle->InitPuzzle();
  d().isEverShowTutInCanvas = true;
  // Any value other than TUT_RESET_DATE marks the record as belonging to another edition, and Load
  // then starts it over.
  d().tutDate = 1012025;
  puzzle->Save();
  puzzle->Load();
  EXPECT_EQ(d().puzzlePieceNum, 0);
  EXPECT_FALSE(d().claimState[0]);
  EXPECT_EQ(d().currentPuzzleType, T::Chest_1);
  EXPECT_FALSE(d().isEverShowTutInCanvas);
  EXPECT_TRUE(d().isNeedToResetBuyAllSaleDate);
  // Load also stamps the current edition, so the next load finds a match and keeps the three
  // pieces.
  EXPECT_EQ(d().tutDate, PuzzleBreakDataFragment::TUT_RESET_DATE);
  d().puzzlePieceNum = 3;
  puzzle->Save();
  puzzle->Load();
  EXPECT_EQ(d().puzzlePieceNum, 3) << "a record of this edition is kept";
}

TEST_F(PuzzleBreakStore, ARecordSavedBetweenTheLastPlacementAndTheAdvanceAdvancesAtLoad) {
  PlaceAll();  // the app dies in the placing animation, before the puzzle advances
  puzzle->Save();
  engine::LogCapture log;
  // The stored type is still Chest_1 with all of its shapes placed, so Load itself has to make the
  // advance that HandleDonePuzzle did not get to make.
  puzzle->Load();
  EXPECT_TRUE(log.Contains("advanced now"));
  EXPECT_EQ(d().currentPuzzleType, T::Chest_2);
  ExpectPartition();
  EXPECT_FALSE(puzzle->IsFinishPuzzleType(T::Chest_5)) << "chest 5 needs the fifth puzzle";
  EXPECT_TRUE(puzzle->IsAnyChestHaventClaimYet()) << "chest 1 is claimable";
  EXPECT_FALSE(puzzle->IsPuzzleClaimed(T::Chest_5));
}

TEST_F(PuzzleBreakStore, StoredListsThatDoNotSplitThePuzzleAreRepairedAtLoad) {
  d().currentPuzzleType = T::Chest_2;
  puzzle->InitPuzzle();
  // The hand differs from run to run, so this shape may happen to be 3; the expected size further
  // down allows for that.
  const int inHand = d().handPuzzlePieceIndexes[0];
  d().placedPuzzlePieceIndexes = {3, 3, 99, -1, inHand};  // a duplicate, two strangers, a hand shape
  d().pieceIndexPoolList.push_back(d().handPuzzlePieceIndexes[1]);
  // Three entries instead of five: the repair has to keep these and add the missing ones as false,
  // so that no unclaimed chest turns into a claimed one.
  d().claimState = engine::ArrayField<bool>(3, true);
  d().puzzlePieceNum = -4;
  puzzle->Save();
  engine::LogCapture log;
  puzzle->Load();
  EXPECT_TRUE(log.Contains("do not split"));
  ExpectPartition();
  // 3 is kept once, and 99 and -1 are dropped. A shape found both placed and in the hand counts as
  // placed, so 3 and inHand remain, or a single entry when they are the same shape.
  EXPECT_EQ(d().placedPuzzlePieceIndexes.size(), inHand == 3 ? 1u : 2u);
  EXPECT_EQ(d().currentPuzzleType, T::Chest_2);
  ASSERT_EQ(d().claimState.size(), 5u);
  EXPECT_TRUE(d().claimState[2]);
  EXPECT_FALSE(d().claimState[3]);
  EXPECT_EQ(d().puzzlePieceNum, 0);
}

}  // namespace
