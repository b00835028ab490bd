// The transport centre on the game scene: fitting, leaving, the end-of-game decision, the win,
// loss and revive hand-offs on the virtual clock, the booster gate and the level start.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "board/BoardScene.h"
#include "board/level/Config.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "passengers/AgentRow.h"
#include "passengers/Conveyor.h"
#include "passengers/LineupArea.h"
#include "passengers/Minion.h"
#include "passengers/Tray.h"
#include "player/ResourcesDataFragment.h"
#include "shell/LevelEndScreens.h"

using namespace boardtest;

namespace {

// A board with the transport centre already in play, plus shortcuts for vehicles in slots. Screens
// are not inspected directly: the log is captured and Opened looks for the screen's name in it.
// Vehicles from Car are neither registered nor parked until a test does so.
struct Centre : BoardScene {
  TransportCenter* tc = TransportCenter::cur.get();
  engine::LogCapture log;
  Centre() {
    tc->IsGamePlaying = true;
    tc->IsTransportPermitted = true;
    // LoseType is static and outlives the scene, so a loss in an earlier test would otherwise
    // still be readable here.
    CanvasLose::LoseType.clear();
  }
  Bus* Car(JunkColor color = JunkColor::Blue, engine::Vector3 pos = {0, 0, -12}) {
    return JunkPile::ins->GetBus(BusType::Car, color, pos, engine::Quaternion::identity());
  }
  /// A parked vehicle on duty in slot i.
  Bus* Parked(int i, JunkColor color) {
    Bus* b = Car(color, Slot(i)->transform()->position());
    Occupy(i, b);
    b->IsStayOnBusZone = false;
    tc->RegisterBusOnDuty(b, false);
    return b;
  }
  bool Opened(const char* screen) const { return log.Contains(screen); }
  /// Level 1 on the board, its rows on the belt.
  void LoadFirstLevel() {
    store->gameData.level = 0;
    // ASSERT_TRUE leaves only this function when it fails; the calling test carries on, so tests
    // check the belt or rows again themselves.
    ASSERT_TRUE(store->LoadLevel());
  }
  /// No passenger anywhere: belt, lineups and waiting colours emptied.
  void Drain() {
    // A copy of the queue, so removing minions from the lot does not disturb the loop.
    auto queue = lot->MinionsQueue();
    for (auto& m : queue) lot->PopMinion(m.get());
    Conveyor::cur->RecallAll(false);
    LineupArea::cur->RecallAll(false);
    lot->AwaitMinions.clear();
  }
};

TEST(TransportFitting, WholeRowsToTheFirstRegisteredVehicle) {
  Centre s;
  Bus* first = s.Parked(1, JunkColor::Blue);
  Bus* second = s.Parked(2, JunkColor::Blue);
  Bus* out = nullptr;
  ASSERT_TRUE(s.tc->GetFittingBus(JunkColor::Blue, 4, out));
  EXPECT_EQ(out, first) << "the first registered wins while it takes a whole row";
  // FakeCurrentNum is what the remaining seats are worked out from: with 3 left, 4 passengers do
  // not fit and the next vehicle is tried, while 3 still go to the first.
  first->FakeCurrentNum = first->Seats() - 3;
  ASSERT_TRUE(s.tc->GetFittingBus(JunkColor::Blue, 4, out));
  EXPECT_EQ(out, second) << "3 seats left: a row of 4 is never split";
  EXPECT_TRUE(s.tc->GetFittingBus(JunkColor::Blue, 3, out));
  EXPECT_EQ(out, first);
  EXPECT_FALSE(s.tc->GetFittingBus(JunkColor::Red, 1, out));
  // A failed search clears the result, so the vehicle found before cannot be mistaken for a match.
  EXPECT_EQ(out, nullptr);
  // Seats less this number would be -5; a negative result would confuse callers that compare it
  // with a row size.
  first->FakeCurrentNum = first->Seats() + 5;
  EXPECT_EQ(TransportCenter::GetRemainingSeatsForColor(first, JunkColor::Blue), 0) << "never below 0";

  // Registered at the front of its colour, a vehicle is tried first.
  Bus* front = s.Parked(3, JunkColor::Red);
  Bus* later = s.Car(JunkColor::Red);
  // True puts the vehicle ahead of one registered earlier, and unregistering it brings the earlier
  // one back.
  s.tc->RegisterBusOnDuty(later, true);
  ASSERT_TRUE(s.tc->GetFittingBus(JunkColor::Red, 4, out));
  EXPECT_EQ(out, later);
  s.tc->UnregisterBusOnDuty(later);
  ASSERT_TRUE(s.tc->GetFittingBus(JunkColor::Red, 4, out));
  EXPECT_EQ(out, front);
}

TEST(TransportFitting, DoubleDeckerSeatsPerColour) {
  Centre s;
  auto* go = engine::GameObject::Create("DoubleDecker");
  auto* dd = go->AddComponent<BusDoubleDecker>();
  // 12 rows of 4 make 48 seats. The colour of the first deck is offered only half of them, 24,
  // while that of the second deck sees the full 48 as long as nobody has boarded.
  dd->maxMinions = 12;
  dd->firstDeckColor = JunkColor::Red;
  dd->secondDeckColor = JunkColor::Green;
  EXPECT_EQ(TransportCenter::GetRemainingSeatsForColor(dd, JunkColor::Green), 48);
  EXPECT_EQ(TransportCenter::GetRemainingSeatsForColor(dd, JunkColor::Red), 24);
  EXPECT_EQ(TransportCenter::GetRemainingSeatsForColor(dd, JunkColor::Blue), 0);
  dd->secondDeckColor = JunkColor::Red;
  EXPECT_EQ(TransportCenter::GetRemainingSeatsForColor(dd, JunkColor::Red), 48) << "both decks of one colour";
  // With both decks Red the count runs over the whole vehicle: 48 - 30 = 18.
  dd->FakeCurrentNum = 30;
  EXPECT_EQ(TransportCenter::GetRemainingSeatsForColor(dd, JunkColor::Red), 18);
}

TEST(TransportFitting, ALeaderRowFitsItsLeaderVehicleOnce) {
  Centre s;
  Bus* plain = s.Parked(1, JunkColor::Red);
  Bus* leader = s.Parked(2, JunkColor::Red);
  // The plain vehicle was registered first and has the same base colour, so only this flag can
  // make the search pass it over.
  leader->IsLeaderBus = true;
  Bus* out = nullptr;
  ASSERT_TRUE(s.tc->GetFittingBus(JunkColor::LeaderRed, 4, out));
  EXPECT_EQ(out, leader) << "not the plain vehicle of the base colour";
  // From here on the vehicle refuses another leader row, although it still has free seats.
  leader->IsLeaderOnBoard = true;
  EXPECT_FALSE(s.tc->GetFittingBus(JunkColor::LeaderRed, 4, out));
  (void)plain;
}

TEST(TransportLeaving, OneVehicleEveryGapTheFirstIncluded) {
  Centre s;
  Bus* a = s.Parked(1, JunkColor::Blue);
  Bus* b = s.Parked(2, JunkColor::Red);
  s.tc->RequireLeavePermit(a);
  s.tc->RequireLeavePermit(b);
  // Asking to leave takes a vehicle off duty at once, so no more rows are sent to it while it
  // waits in its slot.
  EXPECT_TRUE(s.tc->BusOnDutyQueue.empty());
  EXPECT_TRUE(s.tc->IsBusLeaving);
  // The gap is about 0.72 s. The first departure must fall between 0.70 and 0.74 s, the second
  // between 1.42 and 1.46 s.
  s.h.RunFor(0.70);
  EXPECT_EQ(s.Slot(1)->AssignedBus.get(), a) << "the first one waits the gap too";
  s.h.RunFor(0.04);
  EXPECT_FALSE(s.Slot(1)->AssignedBus);
  EXPECT_EQ(s.Slot(2)->AssignedBus.get(), b);
  s.h.RunFor(0.68);
  EXPECT_EQ(s.Slot(2)->AssignedBus.get(), b);
  s.h.RunFor(0.04);
  EXPECT_FALSE(s.Slot(2)->AssignedBus);
  // The leaving state is cleared shortly after the last departure, not together with it.
  s.h.RunFrames(2);
  EXPECT_FALSE(s.tc->IsBusLeaving);
}

TEST(TransportWin, VictoryAfterTheLastDepartureAndTheReviewOnce) {
  for (bool review : {false, true}) {
    Centre s;
    s.lot->isSingleLine = true;
    // Level 5 without the stored key is the case that asks for a review; level 6 never does here.
    s.store->gameData.level = review ? 5 : 6;
    // Preferences are kept outside the scene, so a key left by another run would suppress the
    // review.
    engine::PlayerPrefs::DeleteKey("RATING_END_LEVEL");
    Bus* a = s.Parked(1, JunkColor::Blue);
    s.tc->RequireLeavePermit(a);
    // The win is decided while the vehicle is still waiting to leave. Play stops, but transport
    // stays permitted so that the departure can finish.
    s.tc->CheckEndGameStatus();  // nobody waits: won
    EXPECT_FALSE(s.tc->IsGamePlaying);
    EXPECT_TRUE(s.tc->IsTransportPermitted);
    s.tc->LoseHandle("OUT OF SLOT", false);  // ignored once the level ended
    EXPECT_TRUE(CanvasLose::LoseType.empty());
    s.h.RunUntil([&] { return !s.tc->IsBusLeaving; }, 2);  // departs at 0.72 s
    const double left = engine::Time::time;
    // Counted from the last departure: 2.48 s, or 3.12 s with the review. The checks sit about
    // 0.05 s on either side.
    const double due = left + 2.48 + (review ? 0.64 : 0);
    s.h.RunUntil([&] { return engine::Time::time >= due - 0.05; }, 5);
    EXPECT_FALSE(s.Opened("CanvasVictory"));
    s.h.RunFor(0.1);
    EXPECT_TRUE(s.Opened("CanvasVictory"));
    EXPECT_EQ(engine::PlayerPrefs::HasKey("RATING_END_LEVEL"), review);
    if (review) {
      EXPECT_EQ(engine::PlayerPrefs::GetInt("RATING_END_LEVEL"), 2710);
    }
  }
  // The review runs once per installation: with the key stored, level 5 wins in 2.48 s.
  Centre s;
  engine::PlayerPrefs::SetInt("RATING_END_LEVEL", 2710);
  s.lot->isSingleLine = true;
  s.store->gameData.level = 5;
  // No vehicle is leaving this time, so the 2.48 s run from this call: closed at 2.44 s, open by
  // 2.52 s.
  s.tc->CheckEndGameStatus();
  s.h.RunFor(2.44);
  EXPECT_FALSE(s.Opened("CanvasVictory"));

  s.h.RunFor(0.08);
  EXPECT_TRUE(s.Opened("CanvasVictory"));
  // Removed so that later tests start without the key.
  engine::PlayerPrefs::DeleteKey("RATING_END_LEVEL");
}

TEST(TransportLoss, LoseScreenAfterTheDelayAndTheArrivals) {
  Centre s;
  Bus* driving = s.Car();
  // The slot counts as taken while IsBusArrive is still false, and that is what holds the lose
  // screen back.
  s.Slot(1)->PreParkTheBus(driving);  // reserved, still driving in
  s.tc->LoseHandle("AMBULANCE NOT ARRIVE IN TIME", false);
  EXPECT_FALSE(s.tc->IsGamePlaying);
  // A loss withdraws the transport permission as well, whereas a win keeps it.
  EXPECT_FALSE(s.tc->IsTransportPermitted);
  EXPECT_EQ(CanvasLose::LoseType, "AMBULANCE NOT ARRIVE IN TIME");
  s.tc->LoseHandle("OUT OF SLOT", false);
  EXPECT_EQ(CanvasLose::LoseType, "AMBULANCE NOT ARRIVE IN TIME") << "a level is lost once";
  // Well past the delay of about 0.4 s measured below, so only the missing arrival can be holding
  // the screen.
  s.h.RunFor(1.0);
  EXPECT_FALSE(s.Opened("CanvasLose")) << "waits for the vehicle driving in";
  s.Slot(1)->IsBusArrive = true;
  s.h.RunFrames(1);
  EXPECT_FALSE(s.Opened("CanvasLose")) << "one more frame";
  s.h.RunFrames(2);
  EXPECT_TRUE(s.Opened("CanvasLose"));

  Centre t;
  // Nothing is driving in here, so the delay alone counts: the screen opens between 0.36 and 0.42
  // s.
  t.tc->LoseHandle("OUT OF SLOT", true);
  t.h.RunFor(0.36);
  EXPECT_FALSE(t.Opened("CanvasLose"));
  t.h.RunFor(0.06);
  EXPECT_TRUE(t.Opened("CanvasLose"));
}

TEST(TransportBoosterGate, EveryClauseCloses) {
  // Conditions are broken one at a time and restored before the next, so that a closed gate has a
  // single cause.
  Centre s;
  EXPECT_TRUE(s.tc->IsTimeForBooster());
  s.tc->IsGamePlaying = false;
  EXPECT_FALSE(s.tc->IsTimeForBooster());
  s.tc->IsGamePlaying = true;
  s.tc->CurrentTransportingRow = 1;
  EXPECT_FALSE(s.tc->IsTimeForBooster());
  s.tc->CurrentTransportingRow = 0;
  BusStation::cur->CurrentVipBus = s.Car();
  EXPECT_FALSE(s.tc->IsTimeForBooster());
  BusStation::cur->CurrentVipBus = nullptr;
  s.Slot(2)->PreParkTheBus(s.Car());
  EXPECT_FALSE(s.tc->IsTimeForBooster()) << "a vehicle still driving in";
  // A reserved slot closes the gate only until its vehicle arrives; a parked one does not.
  s.Slot(2)->IsBusArrive = true;
  EXPECT_TRUE(s.tc->IsTimeForBooster());
  Conveyor::cur->isSpeedUpEndGame = true;
  EXPECT_FALSE(s.tc->IsTimeForBooster());
  Conveyor::cur->isSpeedUpEndGame = false;

  // Nothing on duty to sort for: leaders waiting only for their leader, and the special kinds that
  // carry no sortable rows.
  EXPECT_TRUE(s.tc->IsNoCarOnDuty());
  Bus* police = s.Parked(3, JunkColor::PoliceCar);
  Bus* leader = s.Parked(4, JunkColor::Red);
  leader->IsLeaderBus = true;
  // One seat is left and it belongs to the leader, so no ordinary row could use it and the vehicle
  // does not count. With the leader on board the same seat is open to a normal row.
  leader->CurrentMinionNum = leader->Seats() - 1;
  EXPECT_TRUE(s.tc->IsNoCarOnDuty());
  leader->IsLeaderOnBoard = true;
  EXPECT_FALSE(s.tc->IsNoCarOnDuty());
  (void)police;
}

TEST(TransportRevive, ResumesAndDrivesAStuckTowedVehicleIn) {
  for (bool towedStuck : {false, true}) {
    Centre s;
    EventCounter revived(VoidEventType::OnRevive);
    Bus* towed = nullptr;
    if (towedStuck) {
      // Fills the four ordinary slots, so the pair can get only the one that is freed below.
      for (int i = 1; i <= 4; ++i) s.Occupy(i, s.Car());
      Bus* tower = s.Car(JunkColor::Blue, {0, 0, -12});
      towed = s.Car(JunkColor::Red, {0, 0, -14});
      // The link has to be set in both directions: the tower knows what follows it, the towed
      // vehicle what pulls it.
      tower->xeFollow = towed;
      towed->xeKeo = tower;
      // Makes room for the tower alone. The towed vehicle then reaches the line, finds no slot, is
      // remembered in xeMacKet and loses the level.
      s.Slot(1)->ReleaseBus();
      tower->OnPressed();
      ASSERT_TRUE(s.h.RunUntil([&] { return towed->checkedCanPark; }, 5));
      ASSERT_EQ(s.tc->xeMacKet.get(), towed);
      EXPECT_EQ(CanvasLose::LoseType, "OUT OF SLOT") << "stuck at the enter line without a slot";
      EXPECT_FALSE(s.tc->IsGamePlaying);
    } else {
      s.tc->LoseHandle("OUT OF SLOT", false);
    }
    ASSERT_TRUE(s.Slot(5)->IsAdsSlot);
    s.tc->ReviveTransport();
    EXPECT_EQ(s.store->IsUsedAnyBooster, true);
    EXPECT_EQ(s.Slot(5)->IsAdsSlot, !towedStuck) << "an ads slot opens only for a stuck towed vehicle";
    // Transport is permitted again at once, but play resumes later, so the test waits for
    // IsGamePlaying separately.
    EXPECT_TRUE(s.tc->IsTransportPermitted);
    ASSERT_TRUE(s.h.RunUntil([&] { return s.tc->IsGamePlaying; }, 10));
    EXPECT_EQ(revived.count, 1);
    // Cleared by the revive, or a later one would try to park the same vehicle again.
    EXPECT_FALSE(s.tc->xeMacKet);
    if (towed) {
      EXPECT_EQ(s.Slot(5)->AssignedBus.get(), towed);
      EXPECT_TRUE(s.Slot(5)->IsBusArrive) << "parked before play resumes";
    }
  }
}

// The colours of the rows on the map and of the waiting colours, less what later calls still owe.
std::map<JunkColor, int> ColourBook(const ParkingLot& lot, const std::vector<JunkColor>& onMap) {
  std::map<JunkColor, int> book;
  for (JunkColor c : onMap) book[c]++;
  for (JunkColor c : lot.AwaitMinions) book[c]++;
  // Rows still owed have been added to the map ahead of time, so they are subtracted. Three extra
  // Red rows with a penalty of 3 Red leave the book unchanged.
  for (const auto& owed : BusStation::cur->PenaltyColorData) book[owed.color] -= owed.num;
  // Maps compare entry by entry, so a colour standing at 0 would differ from one that is absent.
  std::erase_if(book, [](const auto& kv) { return kv.second == 0; });
  return book;
}

TEST(TransportRevive, SortsTheRowsForTheVehiclesOnDutyFreeOfCharge) {
  for (bool onDuty : {true, false}) {
    SCOPED_TRACE(onDuty ? "a Red car on duty misses its rows" : "no vehicle on duty");
    Centre s;
    s.LoadFirstLevel();
    s.Drain();
    auto* wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
    // The balances set below must be those of the wallet in use, otherwise the checks for a free
    // sort would prove nothing.
    ASSERT_EQ(ResourcesDataFragment::cur.get(), wallet);
    // Gold and stored sorts are both above 0, so a charge on either would be visible.
    wallet->gameData.gold = 500;
    wallet->gameData.swapMinionNum = 2;
    // Only one of the five rows is Red while the car wants four. The sort must turn three more Red
    // and settle the difference in the waiting colours or the penalties. By the rows alone the
    // book starts at Blue 2, Green 1, Red 1, Yellow 1.
    s.lot->AddMinionToQueue({JunkColor::Blue, JunkColor::Green, JunkColor::Red, JunkColor::Blue, JunkColor::Yellow},
                            true);
    Bus* red = onDuty ? s.Parked(1, JunkColor::Red) : nullptr;
    std::vector<JunkColor> onMap;
    for (AgentRow* row : s.lot->GetMinionRowOnMap()) onMap.push_back(row->rowColor);
    ASSERT_EQ(onMap.size(), 5u);
    const auto before = ColourBook(*s.lot, onMap);
    // A list left from before would end the wait for the sort too early.
    BusStation::cur->SortTargets.clear();
    s.tc->LoseHandle("OUT OF SLOT", false);

    s.tc->ReviveTransport();
    if (!onDuty) {
      ASSERT_TRUE(s.h.RunUntil([&] { return s.tc->IsGamePlaying; }, 5));
      // Play has already resumed, and the extra half second would let a late sort show itself.
      s.h.RunFor(0.5);
      EXPECT_TRUE(BusStation::cur->SortTargets.empty()) << "nothing to sort for";
      EXPECT_TRUE(s.tc->IsGamePlaying);
      continue;
    }
    ASSERT_TRUE(s.h.RunUntil([] { return !BusStation::cur->SortTargets.empty(); }, 5)) << "the sort plays";
    // Copied at once, as the station's own list may change while the frames below run.
    const std::vector<JunkColor> targets = BusStation::cur->SortTargets;
    ASSERT_EQ(targets.size(), onMap.size()) << "every row on the map stays";
    EXPECT_EQ(std::count(targets.begin(), targets.begin() + 4, JunkColor::Red), 4) << "the car's four rows first";
    EXPECT_EQ(ColourBook(*s.lot, targets), before) << "no colour lost or made up";
    EXPECT_FALSE(s.tc->IsGamePlaying) << "out of play while the rows are recoloured";
    ASSERT_TRUE(s.h.RunUntil([&] { return s.tc->IsGamePlaying; }, 5));
    EXPECT_EQ(wallet->Gold(), 500) << "free: no gold";
    EXPECT_EQ(wallet->SwapMinionNum(), 2) << "free: no sort spent";
    // Shows that the recoloured rows are really usable: a passenger must get into the car, not
    // just change colour.
    EXPECT_TRUE(s.h.RunUntil([red] { return !red || red->CurrentMinionNum > 0; }, 10)) << "the car boards";
  }
}

TEST(TransportLevelStart, RefreshTutorialNeedsThirtyGroundVehicles) {
  Centre s;
  s.store->gameData.level = Config::SwapCarTutLevel();
  s.store->gameData.isSwapCarTutShowed = false;
  BusStation::cur->groundBus.clear();
  Bus* only = s.Car(JunkColor::Blue);
  // One ground vehicle is too few, so the tutorial logs a warning and leaves the vehicle's colour
  // and taken state alone.
  BusStation::cur->groundBus.emplace_back(only);
  s.tc->CheckTutScenario();
  EXPECT_TRUE(s.log.Contains(engine::LogLevel::Warning, "refresh tutorial"));
  EXPECT_EQ(only->color, JunkColor::Blue);
  EXPECT_FALSE(only->IsBusTaken);
}

TEST(TransportEndGame, DecisionTable) {
  // Base: level 1's rows fill every tray; slots 1-4 hold arrived vehicles of a colour no tray
  // carries, with empty seats; slot 0 (VIP) is empty and slots 5-7 are locked ads slots: lost.
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and get what they need as arguments.
    // The vector starts with slot 1: b[2] stands in slot 3 and b[3] in slot 4.
    void (*change)(Centre&, std::vector<Bus*>&, JunkColor riding);
    bool lost;
  };
  const Case cases[] = {
      {"nothing fits (VIP slot empty, ads slots locked)", [](Centre&, std::vector<Bus*>&, JunkColor) {}, true},
      {"a free tray",
       [](Centre&, std::vector<Bus*>&, JunkColor) {
         // A single free tray keeps the level going, because another row can still come onto the
         // belt.
         Tray* t = Conveyor::cur->trays.front().get();
         Conveyor::cur->RemoveTrayToColorDic(t);
         t->Release();
       },
       false},
      {"a vehicle still driving in", [](Centre& s, std::vector<Bus*>&, JunkColor) { s.Slot(2)->IsBusArrive = false; },
       false},
      {"a full vehicle", [](Centre&, std::vector<Bus*>& b, JunkColor) { b[2]->CurrentMinionNum = b[2]->Seats(); },
       false},
      {"a vehicle whose rows are all handed over",
       [](Centre&, std::vector<Bus*>& b, JunkColor) {
         // Seats are all promised while the last 4 passengers are still on their way, so the
         // vehicle will fill and free its slot: not a loss.
         b[2]->FakeCurrentNum = b[2]->Seats();
         b[2]->CurrentMinionNum = b[2]->Seats() - 4;
       },
       false},
      {"a parked colour rides a tray", [](Centre&, std::vector<Bus*>& b, JunkColor riding) { b[3]->color = riding; },
       false},
      {"a free slot", [](Centre& s, std::vector<Bus*>&, JunkColor) { s.Slot(4)->ReleaseBus(); }, false},
      {"the VIP slot with a vehicle that fits nothing",
       [](Centre& s, std::vector<Bus*>&, JunkColor) { s.Occupy(0, s.Car(JunkColor::Cyan)); }, true},
      {"the VIP slot with a vehicle that fits",
       [](Centre& s, std::vector<Bus*>&, JunkColor riding) { s.Occupy(0, s.Car(riding)); }, false},
  };
  for (const Case& c : cases) {
    Centre s;
    s.LoadFirstLevel();
    ASSERT_FALSE(Conveyor::cur->ContainFreeTray()) << "level 1 fills the belt";
    std::vector<JunkColor> riding = Conveyor::cur->trayColors();
    ASSERT_FALSE(riding.empty());
    // The base case counts as lost only if no tray carries Green, since the four parked vehicles
    // are Green.
    ASSERT_EQ(std::count(riding.begin(), riding.end(), JunkColor::Green), 0);
    std::vector<Bus*> parked;
    for (int i = 1; i <= 4; ++i) {
      parked.push_back(s.Car(JunkColor::Green));
      s.Occupy(i, parked.back());
    }
    c.change(s, parked, riding.front());
    s.tc->CheckEndGameStatus();
    EXPECT_EQ(!s.tc->IsGamePlaying, c.lost) << c.name;
    // A win would end play too, so the reason is compared as well: it must stay empty unless the
    // level was lost.
    EXPECT_EQ(CanvasLose::LoseType, c.lost ? "OUT OF SLOT" : "") << c.name;
  }
}

TEST(TransportLevelStart, ResetsAndNineCalls) {
  Centre s;
  s.LoadFirstLevel();
  s.Drain();
  BusStation* st = BusStation::cur.get();
  // Twelve one-row vehicles, one called per call: the nine level-start calls take nine of them.
  Config::cur->minionsPerCall = 0;
  st->activeBus.clear();
  // With a limit of 0 the walk takes the first vehicle, as 0 is not past 0, and stops at 1 row.
  // One call therefore takes exactly one vehicle.
  for (int i = 0; i < 12; ++i) {
    Bus* b = s.Car(JunkColor::Blue, {-3.0f + 0.5f * static_cast<float>(i), 0, -16});
    b->maxMinions = 1;
    b->Weight = 0;
    b->IsBusTaken = false;
    st->activeBus.emplace_back(b);
  }
  // State the last level left behind.
  st->AwaitForFetchDataBus.push_back({4, JunkColor::Red, {}});
  st->PenaltyColorData.push_back({2, JunkColor::Red});
  st->AwaitBusDatas.push_back({1, JunkColor::Red});
  st->CurrentVipBus = s.Car();
  st->IsVipBus = true;
  st->MovedBus = 7;
  st->HighWeightCount = 3;
  Bus* left = s.Parked(1, JunkColor::Red);
  // This vehicle would drive off after about 0.72 s if the old leave queue survived the level
  // start.
  s.tc->RequireLeavePermit(left);
  s.Parked(2, JunkColor::Red);
  s.tc->xeMacKet = s.Car();
  s.tc->barrierIndex = 2;
  s.tc->isPaused = true;
  s.tc->CurrentTransportingRow = 2;
  s.tc->IsGamePlaying = false;
  s.tc->IsTransportPermitted = false;

  s.tc->InitializeMap();
  // Put back right after use, since other calls count on 21 and Config::cur is shared through a
  // static pointer.
  Config::cur->minionsPerCall = 21;
  EXPECT_TRUE(s.tc->IsGamePlaying && s.tc->IsTransportPermitted);
  EXPECT_TRUE(s.tc->BusOnDutyQueue.empty() && s.tc->busOnDutyByColor.empty());
  EXPECT_TRUE(s.tc->BusLeaveQueue.empty());
  EXPECT_FALSE(s.tc->IsBusLeaving || s.tc->isPaused || s.tc->IsMinionTransporting);
  EXPECT_EQ(s.tc->CurrentTransportingRow, 0);
  EXPECT_FALSE(s.tc->xeMacKet);
  EXPECT_EQ(s.tc->barrierIndex, 0);
  EXPECT_TRUE(st->AwaitForFetchDataBus.empty() && st->PenaltyColorData.empty() && st->AwaitBusDatas.empty());
  EXPECT_FALSE(st->CurrentVipBus);
  EXPECT_FALSE(st->IsVipBus);
  EXPECT_EQ(st->MovedBus, 0);
  EXPECT_EQ(st->HighWeightCount, 3) << "carries across levels";
  int taken = 0;
  for (auto& b : st->activeBus) taken += b->IsBusTaken ? 1 : 0;
  // Nine of the twelve vehicles are taken, so the number of calls is what ended it and not a lack
  // of vehicles.
  EXPECT_EQ(taken, 9);
  EXPECT_EQ(s.lot->MinionsQueue().size(), 9u * 4u) << "nine rows on the belt";
  // Longer than the leaving gap, so a departure left over from the old queue would have happened
  // by now.
  s.h.RunFor(1.0);
  EXPECT_EQ(s.Slot(1)->AssignedBus.get(), left) << "the old leave queue was dropped";
}

TEST(TransportHeavyRows, FedAtOnceWhenNothingWaits) {
  Centre s;
  s.LoadFirstLevel();
  s.Drain();
  BusStation* st = BusStation::cur.get();
  st->activeBus.clear();
  Bus* heavy = s.Car(JunkColor::Red);
  heavy->IsBusTaken = false;
  heavy->Weight = 7;
  st->activeBus.emplace_back(heavy);
  // Due at a count of 10, for a weight of 6 and one vehicle: the Red car with weight 7 qualifies.
  st->highWeightConfig = {10, 6, 1};
  st->HighWeightCount = 10;
  // The empty queue is the point of this test. With passengers waiting, early rows may stay among
  // the waiting colours; with none, nothing would prompt the next feed, so they must go to the
  // belt at once.
  ASSERT_TRUE(s.lot->MinionsQueue().empty());
  st->CheckHighWeightPoint();
  EXPECT_TRUE(heavy->IsBusTaken);
  EXPECT_TRUE(s.lot->AwaitMinions.empty()) << "nothing left waiting for a call that never comes";
  // The queue counts passengers, not rows, hence the factor of 4.
  EXPECT_EQ(s.lot->MinionsQueue().size(), static_cast<size_t>(heavy->maxMinions * 4));
  auto colours = Conveyor::cur->trayColors();
  // The rows have to ride on trays too, not merely stand in the queue.
  EXPECT_NE(std::find(colours.begin(), colours.end(), JunkColor::Red), colours.end());
}

}  // namespace
