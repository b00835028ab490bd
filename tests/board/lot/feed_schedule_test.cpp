/*
 * Drives the lot's special-row schedules row by row and checks which rows come out special and in
 * what colour. The schedule tests write position lists into the active level, raise the matching
 * presence flags, call the lot's setters and then ask about the rows through Run. That order
 * matters, because the setters take the lists as they stand at the call. The last test leaves the
 * schedules alone and checks the queues of waiting colours.
 */
#include <gtest/gtest.h>

#include "board/BoardScene.h"
#include "board/level/BusLevelSO.h"
#include "engine/core/Debug.h"

using namespace boardtest;

namespace {

struct Schedules : BoardScene {
  BusLevelSO* level = nullptr;
  Schedules() {
    store->gameData.level = 0;
    EXPECT_TRUE(store->LoadLevel());
    level = BusLevelSO::active.get();
    // A fixed total makes the cap on positions a known number, 40 - 2 = 38.
    level->totalMinionNum = 40;
  }
  /// The special rows of the first `rows` rows, as (row index, colour).
  std::vector<std::pair<int, JunkColor>> Run(int rows) {
    std::vector<std::pair<int, JunkColor>> out;
    for (int r = 0; r < rows; ++r) {
      JunkColor c{};
      // Asking is stateful: it moves the schedules' counts on, so a row is asked about once and in
      // order.
      if (lot->ConsultSpecialOrder(c)) out.emplace_back(r, c);
    }
    return out;
  }
};

TEST(FeedSchedules, PolicePositionsAndCap) {
  Schedules s;
  s.level->policeCarIndex = {3};
  s.lot->IsPoliceCarPresent = true;
  s.lot->SetPoliceIndex();
  auto rows = s.Run(40);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], std::make_pair(3, JunkColor::PoliceCar)) << "the 4th row";
  EXPECT_EQ(s.lot->police.target, SpecialSchedule::kNoTarget);

  // 45 lies beyond the cap and comes back as 38.
  s.level->policeCarIndex = {10, 45};
  s.lot->SetPoliceIndex();
  EXPECT_EQ(s.lot->police.showIndexes.back(), 38) << "capped at totalMinionNum - 2";
}

TEST(FeedSchedules, SpecialOrderAndAmbulanceBlocks) {
  Schedules s;
  s.level->policeCarIndex = {2};
  s.level->militaryIndex = {2};
  s.level->ambulanceIndex = {5};
  s.lot->IsPoliceCarPresent = s.lot->IsMilitaryPresent = s.lot->IsAmbulancePresent = true;
  s.lot->SetPoliceIndex();
  s.lot->SetMilitaryIndex();
  s.lot->SetAmbulanceIndex();
  // The ambulance counts 0 to 4 on rows 0, 1, 4, 5 and 6 and fires on row 7 with its count at 5.
  // Run(8) ends on that very row, so the count read afterwards includes the firing step and
  // nothing later.
  auto rows = s.Run(8);
  // Police and military both due at 2: police first, military on the next row (its count did not
  // advance). The ambulance counts only the rows it is asked about (not 2 and 3), so its count
  // reaches 5 at row 7.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::make_pair(2, JunkColor::PoliceCar));
  EXPECT_EQ(rows[1], std::make_pair(3, JunkColor::Military));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].second, JunkColor::Ambulance);
  EXPECT_EQ(rows[2].first, 7);
  EXPECT_EQ(s.lot->ambulance.countIndex, 5 + 6) << "a firing ambulance step counts its block of 6";
}

TEST(FeedSchedules, LeaderRowsCarryTheirColourAndAMissingColourIsSkipped) {
  Schedules s;
  s.level->leaderBusIndex = {0};
  // Two positions share one leader vehicle: row 1 takes its colour, while row 3 finds none, logs a
  // warning and stays an ordinary row.
  s.level->leaderMinionIndex = {1, 3};
  s.lot->IsLeaderBusPresent = true;
  s.lot->SetLeaderBusIndex();
  ASSERT_EQ(s.lot->leaderMinionColors.size(), 1u);
  engine::LogCapture log;
  auto rows = s.Run(6);
  ASSERT_EQ(rows.size(), 1u) << "the second position has no leader vehicle";
  EXPECT_EQ(rows[0].first, 1);
  EXPECT_EQ(rows[0].second, s.lot->leaderMinionColors[0]);
  EXPECT_GE(static_cast<int>(rows[0].second), 100);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no leader colour"));
}

TEST(FeedSchedules, WaitingColours) {
  BoardScene s;
  s.lot->AwaitMinions = {JunkColor::Blue, JunkColor::Green};
  // The pair is a count and a colour; the three reds go in ahead of the colours already waiting.
  s.lot->AddMinionToAwaitQueue({3, JunkColor::Red});
  EXPECT_EQ(s.lot->AwaitMinions,
            (std::deque<JunkColor>{JunkColor::Red, JunkColor::Red, JunkColor::Red, JunkColor::Blue, JunkColor::Green}));
  std::deque<int> q{1, 2, 1, 3};
  ParkingLot::Remove(q, 1);
  EXPECT_EQ(q, (std::deque<int>{2, 3}));
  s.lot->BackfillAwaitMinions = {JunkColor::Pink, JunkColor::Brown};
  s.lot->RefillColorFromBackFill();
  EXPECT_EQ(s.lot->AwaitMinions.back(), JunkColor::Brown);
  // Five were waiting and two came from the backfill, which joins at the back in its own order.
  EXPECT_EQ(s.lot->AwaitMinions.size(), 7u);
  EXPECT_TRUE(s.lot->BackfillAwaitMinions.empty());
  s.lot->ResetAll();
  EXPECT_TRUE(s.lot->AwaitMinions.empty());
}

}  // namespace
