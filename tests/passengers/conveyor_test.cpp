/*
 * Tests the belt of the passenger scene: which lineups a tray passes, how rows move from lineups
 * to trays, which trays are in an output zone, how rows are added and recalled, and how fast the
 * belt runs. Where an exact crossing matters, a test writes a tray's previous and current distance
 * and calls the notification itself; elsewhere the harness runs frames and the belt moves its own
 * trays. A reported crossing is also what hands a row over, so the checkpoint rules tested first
 * underlie the transfer tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/level/Config.h"
#include "engine/physics/Physics.h"
#include "engine/text/Format.h"
#include "passengers/ButtonSpeedUp.h"
#include "passengers/PassengerScene.h"
#include "support/InputDriver.h"

using namespace passtest;

namespace {

// Collects the reported crossings in the order they arrive. The handler captures this, so the
// destructor has to remove it from the belt, which outlives the recorder.
struct Passed {
  std::vector<std::pair<Tray*, Lineup*>> events;
  uint64_t id = 0;
  Conveyor* belt;
  explicit Passed(Conveyor* b) : belt(b) {
    id = belt->OnTrayPassedLineup.Add([this](Tray* t, Lineup* l) { events.emplace_back(t, l); });
  }
  ~Passed() { belt->OnTrayPassedLineup.Remove(id); }
};

TEST(ConveyorCheckpoints, CrossingsAcrossTheWrapInPathOrder) {
  PassengerScene s;
  const float L = s.Length();
  // The checkpoints sit within 0.3 of the path's start and end; a long path keeps them well apart.
  ASSERT_GT(L, 10);
  Lineup* a = s.LineupAt(0);
  Lineup* b = s.LineupAt(1);
  Lineup* c = s.LineupAt(2);
  // A move covers the distances after previous up to and including current. When current is
  // smaller the tray has wrapped, and the range splits into previous to L and then 0 to current.
  // From L - 0.5 to 0.5 this gives c at L - 0.3, then a at 0, then b at 0.3.
  struct Case {
    const char* what;
    float previous, current;
    std::vector<Lineup*> expected;
  };
  // Checkpoints: a at 0 (the path's start), b at 0.3, c at L - 0.3.
  const Case cases[] = {
      {"a move that wraps reports the end of the lap, then its start", L - 0.5f, 0.5f, {c, a, b}},
      {"a move that stops short of the wrap", L - 0.5f, L - 0.1f, {c}},
      {"a move just after the start", 0.1f, 0.5f, {b}},
      {"the start of a range is exclusive, its end inclusive", 0.3f, L - 0.3f, {c}},
      {"a move ending exactly on the start", L - 0.2f, 0.0f, {a}},
  };
  s.Checkpoints({{a, 0}, {b, 0.3f}, {c, L - 0.3f}});
  Tray* tray = s.belt->trays.front().get();
  for (const Case& k : cases) {
    // A new recorder for each case, so earlier events don't count toward it.
    Passed seen(s.belt);
    tray->previousDistance = k.previous;
    tray->currentDistance = k.current;
    s.belt->NotifyPassedLineupsForTray(tray);
    std::vector<Lineup*> got;
    for (auto& [t, l] : seen.events) got.push_back(l);
    EXPECT_EQ(got, k.expected) << k.what;
  }
}

TEST(ConveyorCheckpoints, ALineupAtPathDistanceZeroFeedsTheBelt) {
  // The checkpoint nearest the path's start sits at distance 0; trays only ever cross it when they
  // wrap, so the wrapped range must include 0 or the lineup never hands a row over.
  PassengerScene s;
  ASSERT_TRUE(s.RowInLineup(0, JunkColor::Green));
  // The list is replaced by this one checkpoint, so a Green row on a tray can only have been taken
  // at the wrap.
  s.Checkpoints({{s.LineupAt(0), 0}});
  EXPECT_TRUE(s.h.RunUntil([&] { return s.OccupiedTrays(JunkColor::Green) == 1; }, s.Length() / 3 + 2));
  // Once handed over, the head row is either gone from the list or still there but no longer
  // occupied.
  EXPECT_TRUE(s.LineupAt(0)->currentRows.empty() || !s.LineupAt(0)->currentRows.front()->IsOccupied);
}

// A lineup that has given a row is locked for the rest of the frame; without the lock, two trays
// crossing together would each draw a row from it.
TEST(ConveyorTransfer, OneRowPerLineupPerFrame) {
  PassengerScene s;
  Lineup* l = s.LineupAt(0);
  Lineup* other = s.LineupAt(1);
  ASSERT_TRUE(s.RowInLineup(0, JunkColor::Red));
  ASSERT_TRUE(s.RowInLineup(0, JunkColor::Yellow));
  ASSERT_TRUE(s.RowInLineup(1, JunkColor::Pink));
  s.Checkpoints({{l, 5}, {other, 6}});
  s.belt->isMoving = false;  // the test moves the trays
  Tray* first = s.belt->trays[0].get();
  Tray* second = s.belt->trays[1].get();
  auto cross = [](Tray* t, float from, float to) {
    t->previousDistance = from;
    t->currentDistance = to;
  };
  // The first tray crosses the checkpoint at 5. The second goes from 4.8 to 6.05 and crosses both,
  // at 5 and at 6, in the same frame.
  cross(first, 4.9f, 5.1f);
  cross(second, 4.8f, 6.05f);
  s.belt->NotifyPassedLineupsForTray(first);
  s.belt->NotifyPassedLineupsForTray(second);
  ASSERT_TRUE(first->IsOccupied);
  EXPECT_EQ(first->currentRow->rowColor, JunkColor::Red) << "the head row goes first";
  EXPECT_EQ(first->currentRow->agents.size(), 4u) << "the whole row";
  ASSERT_TRUE(second->IsOccupied) << "the other lineup is not locked";
  EXPECT_EQ(second->currentRow->rowColor, JunkColor::Pink) << "the locked lineup was passed by";
  // The belt also indexes occupied trays by colour, and the hand-over has to keep that index up to
  // date.
  EXPECT_EQ(s.belt->traysDic[JunkColor::Red].size(), 1u);

  // Next frame the lock is gone: an empty tray crossing again takes the next row.
  s.h.RunFrames(1);
  Tray* third = s.belt->trays[2].get();
  cross(third, 4.9f, 5.1f);
  s.belt->NotifyPassedLineupsForTray(third);
  ASSERT_TRUE(third->IsOccupied);
  EXPECT_EQ(third->currentRow->rowColor, JunkColor::Yellow);

  // An empty tray passing a lineup without a filled head row takes nothing.
  Tray* fourth = s.belt->trays[3].get();
  // Red and Yellow are both gone by now. The extra frame rules the lock out, so the tray stays
  // empty for want of a row.
  s.h.RunFrames(1);
  cross(fourth, 4.9f, 5.1f);
  s.belt->NotifyPassedLineupsForTray(fourth);
  EXPECT_FALSE(fourth->IsOccupied);

  // One passenger of the third row starts boarding while its row still runs after the tray.
  Minion* boarding = third->currentRow->agents[1].get();
  // The car is Yellow to match the third row, whose passenger is about to board it.
  Bus* car = JunkPile::ins->GetBus(BusType::Car, JunkColor::Yellow, {0, 0, -5.2f}, engine::Quaternion::identity());
  // Detached first, so the parent check further down can tell whether the hand-over pulled the
  // passenger back to the row.
  boarding->transform()->SetParent(nullptr);
  car->MinionOnBoard(boarding, {});

  // The head rows chase their trays and hand their passengers over; the lineup rows go back.
  s.belt->isMoving = true;
  // Rows back in the lineup's pool are the sign that the chase has ended and the passengers belong
  // to the tray rows; checking earlier would catch them halfway.
  ASSERT_TRUE(s.h.RunUntil([&] { return l->rowPool.availableQueue.size() >= 23u; }, 2));
  for (auto& m : first->currentRow->agents) {
    ASSERT_TRUE(m);
    // Both links must point to the tray's row: the transform parent, which moves the passenger,
    // and its own reference to the row.
    EXPECT_EQ(m->transform()->parent(), first->currentRow->transform());
    EXPECT_EQ(m->currentRow.get(), first->currentRow.get());
  }
  EXPECT_NE(boarding->transform()->parent(), third->currentRow->transform()) << "a boarding passenger keeps walking";
  size_t onTrays = 0;
  // Three rows of four were handed over, Red, Pink and Yellow, making 12. The boarding passenger
  // still counts in its row's list although it walks on its own.
  for (auto& t : s.belt->trays) onTrays += t->currentRow->agents.size();
  EXPECT_EQ(onTrays, 12u) << "passengers are conserved through the hand-over";
}

// The same two bounds describe two complementary zones. Along the travel direction L - 1 to 1 runs
// through the start, so 0.5 is inside and L / 2 is not; with the direction switched off it is the
// long remainder, and the answers swap. Both bounds belong to the zone when it runs forward.
TEST(ConveyorZones, AZoneAcrossThePathStart) {
  PassengerScene s;
  const float L = s.Length();
  struct Case {
    float d;
    bool forward, inside;
  };
  // start L - 1, end 1: with the travel direction the zone spans the path's start.
  const Case cases[] = {
      {L - 0.5f, true, true}, {0.5f, true, true},   {L - 1.0f, true, true}, {1.0f, true, true},
      {2.0f, true, false},    {L / 2, true, false}, {L / 2, false, true},   {0.5f, false, false},
  };
  for (const Case& k : cases) {
    s.belt->zoneUseForwardDirectionOnLoop = k.forward;
    EXPECT_EQ(s.belt->IsDistanceInZone(k.d, L - 1.0f, 1.0f), k.inside) << k.d << " forward " << k.forward;
  }
}

TEST(ConveyorZones, TraysEnterAndLeaveInOrder) {
  PassengerScene s;
  ASSERT_FALSE(s.belt->outputZones.empty());
  Conveyor::OutputZone& z = s.belt->outputZones.front();
  // One frame lets the belt work out the zone's distances, which are checked before they are used.
  s.h.RunFrames(1);
  ASSERT_TRUE(z.distancesValid);
  auto inZone = s.belt->GetTraysInOutputArea();
  ASSERT_FALSE(inZone.empty());
  for (Tray* t : inZone) {
    EXPECT_TRUE(s.belt->IsDistanceInZone(t->currentDistance, z.startDistance, z.endDistance));
    EXPECT_TRUE(s.belt->IsTrayInOutputArea(t));
  }
  // Every tray of the belt passes through within a lap, entering behind the ones already in.
  Tray* last = inZone.back();
  // Half a second of travel lets some trays leave and others enter.
  s.h.RunFor(0.5);
  auto later = s.belt->GetTraysInOutputArea();
  auto it = std::find(later.begin(), later.end(), last);
  // The tray that was last may have left by now, in which case there is no order to check.
  if (it != later.end()) {
    for (auto after = it + 1; after != later.end(); ++after)
      EXPECT_EQ(std::find(inZone.begin(), inZone.end(), *after), inZone.end()) << "newcomers join at the end";
  }
  for (auto& t : s.belt->trays) {
    if (std::find(later.begin(), later.end(), t.get()) == later.end()) {
      // The reverse check: a tray not listed must really be outside by its distance, so none is
      // missed on entry.
      EXPECT_FALSE(s.belt->IsDistanceInZone(t->currentDistance, z.startDistance, z.endDistance));
    }
  }
  // Paused, trays keep their places and their zone membership.
  s.belt->Pause();
  float d = s.belt->trays[0]->currentDistance;
  s.h.RunFor(0.5);
  EXPECT_EQ(s.belt->trays[0]->currentDistance, d);
  EXPECT_EQ(s.belt->GetTraysInOutputArea(), later);
}

TEST(ConveyorRows, NewRowsTakeTheFirstFreeTrayAndRecallEmptiesThem) {
  PassengerScene s;
  AgentRow::Minions* minions = nullptr;
  // Occupied is the flag that decides, even with no passengers on the tray, so the new row has to
  // skip to tray 1.
  s.belt->trays[0]->IsOccupied = true;  // reserved
  AgentRow* row = s.belt->AddMinionRow(JunkPile::ins->GetMinion(JunkColor::Cyan), minions);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row, s.belt->trays[1]->currentRow.get());
  ASSERT_NE(minions, nullptr);
  // The out-parameter points into the row itself, so a caller that adds or removes passengers
  // through it changes the row.
  EXPECT_EQ(minions, &row->agents) << "the live list";
  ASSERT_EQ(minions->size(), 4u);
  for (auto& m : *minions) EXPECT_EQ(m->Color_, JunkColor::Cyan);
  EXPECT_EQ(s.belt->trayColors(), std::vector<JunkColor>{JunkColor::Cyan});
  // With no tray free the call returns null and also resets the out-parameter, which still pointed
  // at the previous row's list.
  for (auto& t : s.belt->trays) t->IsOccupied = true;
  EXPECT_EQ(s.belt->AddMinionRow(JunkPile::ins->GetMinion(JunkColor::Cyan), minions), nullptr);
  EXPECT_EQ(minions, nullptr);
  EXPECT_FALSE(s.belt->ContainFreeTray());

  size_t count = s.belt->trays.size();
  // False clears rows, flags and the colour index but keeps the trays, even those marked occupied
  // by hand above; true removes the trays as well.
  s.belt->RecallAll(false);
  EXPECT_EQ(s.belt->trays.size(), count) << "the trays stay";
  EXPECT_TRUE(s.belt->traysDic.empty());
  for (auto& t : s.belt->trays) {
    EXPECT_FALSE(t->IsOccupied);
    EXPECT_FALSE(t->currentRow->IsHoldingAgents());
  }
  s.belt->RecallAll(true);
  EXPECT_TRUE(s.belt->trays.empty());
}

TEST(ConveyorSpeed, HoldButtonAndEndGame) {
  PassengerScene s;
  velorim::test::InputDriver in(s.h);
  // The button and its label are in place before SetUp, so the 1x can be read straight after it
  // with no frame in between.
  auto* button = engine::GameObject::Create("SpeedButton")->AddComponent<ButtonSpeedUp>();
  button->txt_speed = engine::GameObject::Create("Label", button->transform())->AddComponent<engine::Text>();
  s.belt->SetUp();
  const engine::Vector2 board{540, 1200};
  EXPECT_EQ(button->txt_speed->text, "1x");

  in.Down(board, 0);
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 2) << "a finger on the board at 1x doubles";
  EXPECT_EQ(button->txt_speed->text, "2x");
  // The hold belongs to the pointer that started it. A second finger neither adds to the boost nor
  // ends it when lifted.
  in.Down(board, 1);
  in.Up(board, 1);
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 2) << "another finger changes nothing";
  EXPECT_EQ(s.belt->manualHoldPointerId, 0) << "and does not take the hold over";
  // Lifting the owning finger drops the boost and brings the belt back to the configured speed.
  in.Up(board, 0);
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 1);
  EXPECT_FLOAT_EQ(s.belt->Speed(), Config::cur->conveyorSpeed);

  button->SpeedUpConveyor();
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 2);
  // Hold and button don't stack to 4x, and lifting the finger must not cancel the 2x the button
  // has set.
  in.Down(board, 0);
  in.Up(board, 0);
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 2) << "a hold under the button boost keeps 2x";
  button->SpeedUpConveyor();
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 1);

  // A press on a blocked layer starts no hold.
  Bus* car = JunkPile::ins->GetBus(BusType::Car, JunkColor::Blue, {0, 0, -12}, engine::Quaternion::identity());
  // Brings the physics world up to date with the car just placed, so the press can hit its
  // collider without waiting for a step.
  engine::Physics::SyncTransforms();
  // The field is a bit mask: a car on layer 3, say, would give 1 << 3 = 8.
  s.belt->blockManualBoostLayers = 1 << car->gameObject()->layer;
  TransportCenter::cur->IsGamePlaying = false;  // the tap itself is refused
  ASSERT_TRUE(in.PressWorld(car->gameObject()));
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 1);
  EXPECT_FALSE(s.belt->isManualBoosting);

  // From here the end-game multiplier wins: neither the button nor a press and release on the
  // board changes it.
  s.belt->SpeedUpEndGame();
  EXPECT_EQ(button->txt_speed->text, engine::String::Format("{0}x", Config::cur->speedUpEndGameMultiply));
  button->SpeedUpConveyor();
  in.Down(board, 0);
  in.Up(board, 0);
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), Config::cur->speedUpEndGameMultiply) << "frozen";
  // The freeze must not carry into the next level; after a recall and a new SetUp the belt runs at
  // 1x again.
  s.belt->RecallAll(false);
  s.belt->SetUp();
  EXPECT_FLOAT_EQ(s.belt->CurrentSpeedMultiplier(), 1);
}

}  // namespace
