/*
 * Follows rows of passengers from their filling to their walk after a tray. An AgentRow grows one
 * passenger into a row as long as its stand points and reports arrival through a callback. A
 * Lineup hands out its head row, shifts the rest forward and offers an empty row at the back when
 * there is room. A row taken from the head leaves the lineup's list but can still be chasing a
 * tray, so RecallAll has to reach it too. Durations are measured on the harness clock.
 */
#include <gtest/gtest.h>

#include "board/level/Config.h"
#include "engine/time/Time.h"
#include "passengers/PassengerScene.h"

using namespace passtest;

namespace {

TEST(Rows, OnePassengerBecomesAFullRowOfItsColour) {
  PassengerScene s;
  // The row length comes from the number of stand points, not from a fixed 4, so a single-point
  // row is tried as well.
  for (int points : {4, 1}) {
    auto* g = engine::GameObject::Create("Row");
    auto* row = g->AddComponent<AgentRow>();
    for (int i = 0; i < points; ++i) {
      auto* p = engine::GameObject::Create("P", g->transform());
      // The parent stays at the origin, so these local offsets are also the world positions
      // compared below.
      p->transform()->SetLocalPosition({0.2f * static_cast<float>(i), 0, 0});
      row->agentStandPos.push_back(p->transform());
    }
    Minion* first = JunkPile::ins->GetMinion(JunkColor::Orange);
    // Init points this at the row's own list rather than filling a copy, as the address comparison
    // shows.
    AgentRow::Minions* minions = nullptr;
    row->Init(first, minions);
    ASSERT_EQ(minions, &row->agents);
    ASSERT_EQ(row->agents.size(), static_cast<size_t>(points));
    EXPECT_EQ(row->agents[0].get(), first) << "the given passenger stands first";
    for (size_t i = 0; i < row->agents.size(); ++i) {
      EXPECT_EQ(row->agents[i]->Color_, JunkColor::Orange);
      EXPECT_NEAR(row->agents[i]->transform()->position().x, 0.2f * static_cast<float>(i), 1e-5f);
    }
    EXPECT_EQ(row->rowColor, JunkColor::Orange);
    row->ChangeColor(JunkColor::Cyan);
    for (auto& m : row->agents) EXPECT_EQ(m->Color_, JunkColor::Cyan);
    row->Release();
    row->ChangeColor(JunkColor::Black);
    EXPECT_EQ(row->rowColor, JunkColor::Black) << "an empty row changes colour too";
  }
}

TEST(Rows, StraightMoveDurations) {
  PassengerScene s;
  struct Case {
    const char* what;
    float distance, speed, seconds;
  };
  // Distance over speed is bounded on both sides: 50 / 1 is cut to 10 s and 0 / 3 is raised to
  // 0.01 s. Zero speed would divide by zero and takes a fixed 0.3 s instead.
  const Case cases[] = {
      {"no speed", 2, 0, 0.3f},
      {"far and slow: at most 10 s", 50, 1, 10},
      {"already there: 0.01 s", 0, 3, 0.01f},
      {"distance over speed", 3, 2, 1.5f},
  };
  for (const Case& k : cases) {
    auto* row = engine::GameObject::Create("Row")->AddComponent<AgentRow>();
    auto* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({k.distance, 0, 0});
    bool done = false;
    row->MoveTo(target->transform(), k.speed, [&done] { done = true; });
    // Brackets the arrival: for 1.5 s the first check falls at 1.33 s and the second at 1.53 s.
    s.h.RunFor(k.seconds * 0.9 - 0.02);
    EXPECT_FALSE(done) << k.what;
    s.h.RunFor(k.seconds * 0.1 + 0.05);
    EXPECT_TRUE(done) << k.what;
    EXPECT_NEAR(row->transform()->position().x, k.distance, 1e-4f) << k.what;
  }
}

TEST(Lineups, FillingTakingTheHeadAndRecall) {
  PassengerScene s;
  Lineup* l = s.LineupAt(0);
  ASSERT_EQ(l->cachedTrays.size(), 8u);
  // Even places get Blue and odd ones Red, so the head is Blue and the row behind it Red.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(s.RowInLineup(0, i % 2 ? JunkColor::Red : JunkColor::Blue));
  AgentRow::Minions* minions = nullptr;
  EXPECT_EQ(l->InitMinionRow(JunkPile::ins->GetMinion(JunkColor::Red), minions), nullptr) << "full";
  EXPECT_EQ(minions, nullptr);
  EXPECT_FALSE(l->IsEmptyRow());
  l->AddRowToLast();
  EXPECT_EQ(l->currentRows.size(), 8u) << "no room at the back while rows equal slots";

  // Remembered before the head is taken, since taking it moves this row to the front of the list.
  WaitingRow* second = l->currentRows[1].get();
  WaitingRow* head = l->TryTakeHeadAgentRow();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->rowColor, JunkColor::Blue);
  EXPECT_EQ(l->currentRows.size(), 7u);
  EXPECT_EQ(l->currentRows.front().get(), second);
  EXPECT_EQ(second->agents.front()->currentAnim, Minion::ANIM_RUN) << "the followers walk up";
  // One spacing at the shift speed, and faster on a faster belt.
  const float seconds = l->traySpacing / Config::cur->shiftRowSpeed;
  s.h.RunFor(seconds + 0.05);
  EXPECT_LT(engine::Vector3::Distance(second->transform()->position(), l->cachedTrays[0]->transform()->position()),
            0.01f);
  EXPECT_EQ(second->agents.front()->currentAnim, Minion::ANIM_IDLE);
  // Hands the taken head back. The pool comparison further down expects it among the available
  // rows.
  l->RemoveRow(head);
  l->AddRowToLast();
  EXPECT_EQ(l->currentRows.size(), 8u);
  EXPECT_TRUE(l->IsEmptyRow()) << "room shows as the empty row at the back";
  EXPECT_EQ(s.area->GetLineupHaveEmptyRow(), l);

  // The row is out of currentRows from here on, so clearing that list alone would leave it
  // running.
  WaitingRow* chasing = l->TryTakeHeadAgentRow();
  ASSERT_NE(chasing, nullptr);
  chasing->FollowTray(s.belt->trays[5].get(), l, 0.01f, {});
  EXPECT_TRUE(chasing->IsChasing());
  l->RecallAll(false);
  EXPECT_FALSE(chasing->IsChasing()) << "a head row running after its tray is recalled too";
  EXPECT_TRUE(chasing->agents.empty());
  EXPECT_TRUE(l->currentRows.empty());
  EXPECT_EQ(l->cachedTrays.size(), 8u);
  EXPECT_EQ(l->rowPool.availableQueue.size(), l->rowPool.listAll.size()) << "every row back in the pool";
  EXPECT_TRUE(l->IsEmptyRow());
  // With true the trays go as well; the call with false above kept all 8.
  l->RecallAll(true);
  EXPECT_TRUE(l->cachedTrays.empty());
}

TEST(Lineups, AChaseEndsByItsBudgetOrWhenClose) {
  PassengerScene s;
  // A moving tray would change the gap during the chase, and the times below are worked out from a
  // fixed one.
  s.belt->Pause();
  Tray* tray = s.belt->trays[0].get();
  for (bool far : {true, false}) {
    ASSERT_TRUE(s.RowInLineup(0, JunkColor::Green));
    WaitingRow* row = s.LineupAt(0)->currentRows.back().get();
    engine::Vector3 at = tray->transform()->position();
    // 5 units is too far to close within the budget, while 0.2 is reached well before it runs out.
    row->transform()->SetPosition(at + engine::Vector3{far ? 5.0f : 0.2f, 0, 0});
    bool attached = false;
    double started = engine::Time::time;
    row->FollowTray(tray, s.LineupAt(0), 0.01f, [&attached] { attached = true; });
    ASSERT_TRUE(s.h.RunUntil([&] { return attached; }, 2));
    double took = engine::Time::time - started;
    if (far) {
      EXPECT_NEAR(took, 0.5, 0.04) << "the budget forces the attach after half a second";
    } else {
      // Walking the whole 0.2 is the upper bound, as the attach comes already within 0.06; the
      // 0.05 on top leaves room for whole frames.
      EXPECT_LT(took, 0.2f / Config::cur->followTraySpeed + 0.05) << "attached once within 0.06";
    }
    EXPECT_FALSE(row->IsChasing());
  }
}

}  // namespace
