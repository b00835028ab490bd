/*
 * Follows passenger rows from the station's colour list onto the belt's trays, then into the
 * lineups, and finally into the waiting queue when there is no room. PassengerScene supplies 20
 * trays and three lineups of 8 rows, and most expected numbers come from these capacities. Special
 * rows, held-back colours and heavy rows change which colour goes next. The lot keeps separate
 * lists of passengers, rows and waiting colours, so the tests check several of them after one
 * step. The fire truck tests count the events that such a row raises.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "passengers/PassengerScene.h"

using namespace passtest;

namespace {

// Repeats red, blue, green, so neighbouring rows differ in colour and a row out of order shows up.
// Four rows give red, blue, green, red.
std::vector<JunkColor> Colours(int n) {
  static const JunkColor kCycle[] = {JunkColor::Red, JunkColor::Blue, JunkColor::Green};
  std::vector<JunkColor> out;
  for (int i = 0; i < n; ++i) out.push_back(kCycle[i % 3]);
  return out;
}

/// A special kind due at the next row.
void DueNow(SpecialSchedule& s, bool& present) {
  // The schedule is due when its target equals the running row count, so the target is set to the
  // present count. The single entry in showIndexes leaves nothing further to schedule once it has
  // been used.
  present = true;
  s.showIndexes = {s.countIndex};
  s.pointer = 0;
  s.target = s.countIndex;
  s.bound = 1;
}

// Skips empty places as well as rows that exist but are not occupied yet, so the result can be
// lower than the sizes of currentRows suggest.
int OccupiedLineupRows(const LineupArea* area) {
  int n = 0;
  for (auto& l : area->lineUps)
    for (auto& r : l->currentRows)
      if (r && r->IsOccupied) ++n;
  return n;
}

TEST(FeedRows, RowsOfFourOnTraysThenLineupsThenWaiting) {
  // The same 34 colours run through both modes. 20 go onto trays, and the other 14 either wait or
  // fill the lineups as 8 and 6.
  for (bool fillLineups : {false, true}) {
    PassengerScene s;
    ASSERT_EQ(s.belt->trays.size(), 20u);
    s.lot->AddMinionToQueue(Colours(34), fillLineups);
    // 20 trays of four passengers give the positions 0 to 79, whether or not the lineups are
    // filled.
    EXPECT_EQ(s.lot->minionStandPosMaxIndex, 79);
    int onTrays = 0;
    for (auto& t : s.belt->trays) onTrays += t->IsOccupied ? 1 : 0;
    EXPECT_EQ(onTrays, 20);
    if (!fillLineups) {
      EXPECT_EQ(s.lot->AwaitMinions.size(), 14u) << "beyond the capacity the colours wait";
      EXPECT_EQ(s.lot->MinionsQueue().size(), 80u);
      continue;
    }
    EXPECT_TRUE(s.lot->AwaitMinions.empty());
    EXPECT_EQ(OccupiedLineupRows(s.area), 14);
    EXPECT_EQ(s.LineupAt(0)->currentRows.size(), 8u) << "the highest priority lineup fills first";
    EXPECT_EQ(s.LineupAt(1)->currentRows.size(), 6u);
    EXPECT_EQ(s.lot->MinionsQueue().size(), 34u * 4);
    // Rows are never split: four passengers of the row's colour, each listed once.
    auto rows = s.lot->GetMinionRowOnMap();
    ASSERT_EQ(rows.size(), 34u);
    std::vector<JunkColor> order;
    for (AgentRow* r : rows) {
      ASSERT_EQ(r->agents.size(), 4u);
      for (auto& m : r->agents) {
        EXPECT_EQ(m->Color_, r->rowColor);
        EXPECT_EQ(m->currentRow.get(), r);
      }
      order.push_back(r->rowColor);
    }
    EXPECT_EQ(order, Colours(34)) << "the station's order, trays first";
    EXPECT_EQ(s.lot->MinionRowQueue.size(), 34u);
    EXPECT_EQ(s.lot->rowList.size(), 34u);
    EXPECT_EQ(s.lot->PriorityRowQueue().size(), 28u) << "rows on trays and in the first lineup";
    // The lineups count with their full capacity of three times 8 rows, not with the 14 rows
    // standing in them.
    EXPECT_EQ(s.lot->GetStandPosNum(), 20 + 24);
  }
}

TEST(FeedRows, ASpecialRowWithoutRoomWaitsAtTheFront) {
  PassengerScene s;
  // 20 + 24 = 44 rows fill every place, so a special row that falls due now cannot be placed.
  s.lot->AddMinionToQueue(Colours(20 + 24 + 2), true);  // trays, lineups and two waiting
  ASSERT_EQ(s.lot->AwaitMinions.size(), 2u);
  ASSERT_FALSE(s.area->IsEmptyRow());

  DueNow(s.lot->police, s.lot->IsPoliceCarPresent);
  EXPECT_FALSE(s.lot->EnqueueAwaitingMinions(0));
  EXPECT_EQ(s.lot->police.target, SpecialSchedule::kNoTarget) << "its schedule moved on";
  ASSERT_EQ(s.lot->AwaitMinions.size(), 3u);
  EXPECT_EQ(s.lot->AwaitMinions.front(), JunkColor::PoliceCar) << "kept for the next chance";

  // The ambulance comes as a block of six rows, so the queue grows from 3 to 9. The block goes in
  // front of the police row, which moves to index 6.
  DueNow(s.lot->ambulance, s.lot->IsAmbulancePresent);
  EXPECT_FALSE(s.lot->EnqueueAwaitingMinions(0));
  ASSERT_EQ(s.lot->AwaitMinions.size(), 9u);
  EXPECT_EQ(std::count(s.lot->AwaitMinions.begin(), s.lot->AwaitMinions.begin() + 6, JunkColor::Ambulance), 6)
      << "the whole block";
  EXPECT_EQ(s.lot->AwaitMinions[6], JunkColor::PoliceCar);

  // A head row moves onto a tray: the lineup gets room at its back and the waiting ambulance row
  // goes there first.
  Lineup* l = s.LineupAt(0);
  WaitingRow* head = l->TryTakeHeadAgentRow();
  ASSERT_NE(head, nullptr);
  l->RemoveRow(head);
  // One freed place takes exactly one row, so the queue drops from 9 to 8 and the remaining five
  // ambulance rows stay in front.
  s.lot->FillMinionToLineup(l);
  ASSERT_EQ(l->currentRows.size(), 8u);
  EXPECT_EQ(l->currentRows.back()->rowColor, JunkColor::Ambulance);
  EXPECT_TRUE(l->currentRows.back()->IsOccupied);
  EXPECT_EQ(s.lot->AwaitMinions.size(), 8u);
}

TEST(FeedRows, AmbulanceBlockWithRoomForTwoRows) {
  PassengerScene s;
  // 18 rows leave two of the 20 trays free, so the six ambulance rows split into two on trays and
  // four waiting.
  s.lot->AddMinionToQueue(Colours(18), false);
  DueNow(s.lot->ambulance, s.lot->IsAmbulancePresent);
  s.lot->AddMinionToQueue({JunkColor::Yellow}, false);
  EXPECT_EQ(s.OccupiedTrays(JunkColor::Ambulance), 2);
  const std::deque<JunkColor> expected{JunkColor::Ambulance, JunkColor::Ambulance, JunkColor::Ambulance,
                                       JunkColor::Ambulance, JunkColor::Yellow};
  EXPECT_EQ(s.lot->AwaitMinions, expected) << "the rest of the block in front; the colour was not consumed";
}

TEST(FeedRows, TheTriggerSetsHeldBackColoursAside) {
  PassengerScene s;
  Bus* red = JunkPile::ins->GetBus(BusType::Car, JunkColor::Red, {0, 0, -12}, engine::Quaternion::identity());
  s.lot->SetIsCanTriggerDifficultyAdjuster(true);
  // The bus is put into the cache directly, so this test does not depend on the conditions of
  // CheckTriggerDifficultyBus.
  s.lot->_cachedTriggerBuses[JunkColor::Red].emplace_back(red);
  s.lot->AwaitMinions = {JunkColor::Red, JunkColor::Red, JunkColor::Blue};
  // Both reds are skipped because a red bus is held back, and blue, the first allowed colour, gets
  // the row. The skipped colours move to BackfillAwaitMinions, so they are not lost.
  ASSERT_TRUE(s.lot->EnqueueAwaitingMinions(0));
  Lineup* l = s.LineupAt(0);
  ASSERT_EQ(l->currentRows.size(), 1u);
  EXPECT_EQ(l->currentRows[0]->rowColor, JunkColor::Blue);
  EXPECT_EQ(s.lot->BackfillAwaitMinions, (std::deque<JunkColor>{JunkColor::Red, JunkColor::Red}));
  EXPECT_TRUE(s.lot->AwaitMinions.empty());
  // Nothing waits and the station has nothing more: the held-back colour is used.
  ASSERT_TRUE(s.lot->EnqueueAwaitingMinions(0));
  EXPECT_EQ(l->currentRows[1]->rowColor, JunkColor::Red);
  EXPECT_EQ(s.lot->BackfillAwaitMinions.size(), 1u);
}

TEST(FeedRows, HeavyRowsAtTheFrontAreFedAtOnce) {
  PassengerScene s;
  // 19 rows leave one tray free. Of the three purple rows one takes it and the other two go into
  // the first lineup.
  s.lot->AddMinionToQueue(Colours(19), false);
  s.lot->AddMinionToAwaitQueue({3, JunkColor::Purple});
  s.lot->FeedFromAwaitQueue();
  EXPECT_EQ(s.OccupiedTrays(JunkColor::Purple), 1) << "the last free tray";
  EXPECT_TRUE(s.lot->AwaitMinions.empty());
  ASSERT_EQ(s.LineupAt(0)->currentRows.size(), 2u) << "the rest into the lineups";
  EXPECT_EQ(s.LineupAt(0)->currentRows[0]->rowColor, JunkColor::Purple);
}

TEST(FeedRows, SentPassengersAndRowsLeaveTheLists) {
  PassengerScene s;
  // Ten rows of four make 40 passengers to send; sending one row leaves 36.
  s.lot->FetchMinionsNUm(10);
  s.lot->AddMinionToQueue({JunkColor::Red, JunkColor::Blue}, false);
  AgentRow* row = s.belt->trays[0]->currentRow.get();
  // PopMinion must leave row->agents as it is: this loop walks that list, and the first passenger
  // is read from it again below.
  for (auto& m : row->agents) s.lot->PopMinion(m.get());
  EXPECT_EQ(s.lot->MinionsLeft(), 36);
  EXPECT_EQ(s.lot->MinionsQueue().size(), 4u);
  s.lot->PopMinion(row->agents[0].get());
  EXPECT_EQ(s.lot->MinionsLeft(), 36) << "a passenger sent twice counts once";
  // Sending the passengers does not remove their row. The row lists shrink only through this call,
  // from two rows to one.
  s.lot->PopMinionRow(row);
  EXPECT_EQ(s.lot->MinionRowQueue.size(), 1u);
  EXPECT_EQ(s.lot->rowList.size(), 1u);
  EXPECT_EQ(s.lot->PriorityRowQueue().size(), 1u);

  // Switched off only after the checks above, because from here on the lot accepts no rows.
  s.lot->isSingleLine = false;
  s.lot->AddMinionToQueue({JunkColor::Red}, true);
  EXPECT_EQ(s.lot->MinionsQueue().size(), 4u) << "no feed on multi-line layouts";
  EXPECT_TRUE(s.lot->IsAllLineEmpty());
}

TEST(FeedFireTruck, TriggeredOnceUntilShutDown) {
  PassengerScene s;
  boardtest::EventCounter trigger(VoidEventType::TriggerFiretruck);
  boardtest::EventCounter shut(VoidEventType::ShutDownFiretruck);
  s.lot->IsSpecialCarPresent = true;
  // A red row comes first to show that the presence of the special car alone does not raise the
  // event; a fire truck row is needed as well.
  s.lot->CheckNewSpecialRowAdded(JunkColor::Red);
  s.lot->CheckForSpecial();
  EXPECT_EQ(trigger.count, 0);
  s.lot->AddMinionToQueue({JunkColor::FireTruck}, false);
  // Two checks and a newly added row all find the same fire truck row, yet the event is raised
  // once.
  s.lot->CheckForSpecial();
  s.lot->CheckForSpecial();
  s.lot->CheckNewSpecialRowAdded(JunkColor::FireTruck);
  EXPECT_EQ(trigger.count, 1);
  s.lot->ShutDownFireTruck();
  s.lot->ShutDownFireTruck();
  EXPECT_EQ(shut.count, 1);
  s.lot->CheckNewSpecialRowAdded(JunkColor::FireTruck);
  EXPECT_EQ(trigger.count, 1) << "shut down until the fire truck leaves";
}

TEST(FeedFireTruck, AVehicleLeavingItsPlaceLooksForAFireTruckRow) {
  PassengerScene s;
  boardtest::EventCounter trigger(VoidEventType::TriggerFiretruck);
  s.lot->IsSpecialCarPresent = true;
  // Feeding the row does not raise the event by itself; something has to look for it afterwards.
  s.lot->AddMinionToQueue({JunkColor::FireTruck}, false);
  EXPECT_EQ(trigger.count, 0);
  Bus* b = JunkPile::ins->GetBus(BusType::Car, JunkColor::Red, {0, 0, -12}, engine::Quaternion::identity());
  // The vehicle that leaves is an ordinary red Car: any departure from the park zone makes the lot
  // look again, not only that of a fire truck.
  b->OnMoveOutOfParkZone();
  EXPECT_EQ(trigger.count, 1);
}

}  // namespace

namespace {

TEST(FeedRows, AVehicleOnDutyIsHeldBackWhileItsColourIsShortInThePriorityQueue) {
  PassengerScene s;
  Bus* red = JunkPile::ins->GetBus(BusType::Car, JunkColor::Red, {0, 0, -12}, engine::Quaternion::identity());
  Bus* school = JunkPile::ins->GetSpecialBus(JunkColor::School, {2, 0, -12}, engine::Quaternion::identity());
  ASSERT_TRUE(red && school);
  // Both buses are entered as on duty, and since no rows were fed, the priority queue holds
  // nothing for either colour. Only the rule for the colour can then tell the red bus from the
  // school bus.
  TransportCenter::cur->busOnDutyByColor[JunkColor::Red] = {red};
  TransportCenter::cur->busOnDutyByColor[JunkColor::School] = {school};
  s.lot->CheckTriggerDifficultyBus(red);
  EXPECT_TRUE(s.lot->_cachedTriggerBuses.empty()) << "a level that may not trigger holds nothing back";
  s.lot->SetIsCanTriggerDifficultyAdjuster(true);
  // Called twice on purpose: the cache does not filter repeats, so code that reads it must cope
  // with the same bus appearing more than once.
  s.lot->CheckTriggerDifficultyBus(red);
  s.lot->CheckTriggerDifficultyBus(red);
  s.lot->CheckTriggerDifficultyBus(school);
  ASSERT_EQ(s.lot->_cachedTriggerBuses.size(), 1u) << "school vehicles are never held back";
  EXPECT_EQ(s.lot->_cachedTriggerBuses[JunkColor::Red].size(), 2u) << "the same vehicle may be listed again";
  red->CurrentRowNum = red->maxMinions;  // nothing more wanted
  // Emptied first, because the entries from the earlier calls would otherwise still be there and
  // hide whether the full bus was skipped.
  s.lot->_cachedTriggerBuses.clear();
  s.lot->CheckTriggerDifficultyBus(red);
  EXPECT_TRUE(s.lot->_cachedTriggerBuses.empty());
}

}  // namespace
