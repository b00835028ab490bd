// The shell's small pieces on their own: the blocker's timed holds, the transition's tips, the
// store review, the camera controller, the top bar's gold gain and the per-level counters.
#include <gtest/gtest.h>

#include "board/level/BusLevelSO.h"
#include "engine/core/Core.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/store/StoreReview.h"
#include "player/LivesRect.h"
#include "player/ResourcesDataFragment.h"
#include "shell/CameraCon.h"
#include "shell/CanvasBlockage.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasTransit.h"
#include "shell/GrandManager.h"
#include "support/Harness.h"

using engine::GameObject;

namespace {

// Builds a screen without its prefab: the component sits on a bare rect object that also serves as
// its canvas object.
template <class T>
T* MakeScreen(const char* name) {
  GameObject* g = GameObject::CreateWith<engine::RectTransform>(name);
  auto* s = g->AddComponent<T>();
  s->canvasObj = g;
  return s;
}

}  // namespace

// Holds overlap, and a counter of running ones decides when the blocker closes. The hold without a
// task ends first, at 0.5 s, and must not close it under the other two.
TEST(CanvasBlockage, HoldsRunTheirTasksAndTheLastOneClosesTheBlocker) {
  velorim::test::Harness h;
  auto* blocker = MakeScreen<CanvasBlockage>("Blocker");
  blocker->Open();
  std::vector<std::string> ran;
  blocker->FuckingBlockTilTime(1.32f, [&] { ran.push_back("short"); });
  blocker->FuckingBlockTilTime(1.72f, [&] { ran.push_back("long"); });
  blocker->FuckingBlockTilTime(0.5f, nullptr);  // no task: still counted
  // At 1.4 s the 1.32 s hold has run its task and the 1.72 s hold keeps the blocker up. At 1.8 s
  // that one ends too, the count reaches 0 and the blocker closes.
  h.RunFor(1.4);
  EXPECT_EQ(ran, (std::vector<std::string>{"short"}));
  EXPECT_TRUE(blocker->IsOpening());
  h.RunFor(0.4);
  EXPECT_EQ(ran, (std::vector<std::string>{"short", "long"}));
  EXPECT_FALSE(blocker->IsOpening());
  EXPECT_EQ(blocker->runningCor, 0);

  // Time scale 0 stops a hold; a close from outside drops it and its task.
  blocker->Open();
  engine::Time::timeScale = 0.0f;
  blocker->FuckingBlockTilTime(1.32f, [&] { ran.push_back("paused"); });
  // Two seconds pass on the real clock, more than the 1.32 s hold, but no game time does. The 0.5
  // s run afterwards leaves it unfinished when the close arrives.
  h.RunFor(2.0);
  EXPECT_TRUE(blocker->IsOpening());
  engine::Time::timeScale = 1.0f;
  h.RunFor(0.5);
  blocker->Close();
  h.RunFor(2.0);
  EXPECT_EQ(ran.size(), 2u) << "a hold stopped by a close never runs its task";
  blocker->Open();
  blocker->FuckingBlockTilTime(0.3f, nullptr);
  // A count of 1 shows that the dropped hold is no longer counted. Had it been, the blocker would
  // stay open after this one ends.
  EXPECT_EQ(blocker->runningCor, 1);
  h.RunFor(0.4);
  EXPECT_FALSE(blocker->IsOpening());
}

TEST(CanvasTransit, TipsByLevelAndTheDelayedTransitOnRealTime) {
  velorim::test::Harness h;
  auto* transit = MakeScreen<CanvasTransit>("Transit");
  auto visible = [&] {
    int shown = -1, count = 0;
    for (size_t k = 0; k < transit->tutorials.size(); ++k)
      if (transit->tutorials[k]->activeSelf()) shown = static_cast<int>(k), ++count;
    // Gives the index only when exactly one tip is visible. No tip gives -1 and two give -3, so
    // every wrong state is negative and falls below the lowest allowed index.
    return count == 1 ? shown : -count - 1;
  };
  // Where low equals high the tip is fixed by the level: level 5 shows tip 1 and level 10 shows
  // tip 2, or tip 1 when only two exist. The other levels may show any tip in the range.
  struct Case {
    int level;
    int tips;
    int low, high;  // the tip shown lies in [low, high]
  } cases[] = {{0, 4, 0, 0},  {4, 4, 0, 0},  {5, 3, 1, 1},  {7, 4, 0, 1},  {10, 4, 2, 2},
               {10, 2, 1, 1}, {12, 4, 0, 2}, {15, 4, 3, 3}, {20, 2, 0, 1}, {20, 4, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.tips << " tips");
    transit->tutorials.clear();
    for (int k = 0; k < c.tips; ++k) transit->tutorials.push_back(GameObject::Create("Tip"));
    transit->SelectTut(c.level);
    int shown = visible();
    EXPECT_GE(shown, c.low);
    EXPECT_LE(shown, c.high);
  }

  transit->tutorials.clear();
  transit->Open();
  bool ran = false;
  engine::Time::timeScale = 0.0f;
  // The delay of 1.42 s lies between the two checks at 1.3 s and 1.5 s, and the transit closes
  // itself once the action has run.
  transit->MakeDelayTransit([&] { ran = true; }, 1.42f);
  h.RunFor(1.3);
  EXPECT_FALSE(ran);
  h.RunFor(0.2);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(transit->IsOpening());
  engine::Time::timeScale = 1.0f;

  EXPECT_EQ(CanvasTransit::UCLN(12, 18), 6);
  EXPECT_EQ(CanvasTransit::UCLN(7, 7), 7);
  // Zero means that no answer was found, so a caller has to rule it out before dividing by the
  // result. A zero argument gives 0 as well, not the other number.
  EXPECT_EQ(CanvasTransit::UCLN(1000, 1), 0) << "more than 101 steps";
  EXPECT_EQ(CanvasTransit::UCLN(5, 0), 0);
}

// The reviewing flag must come down in every case, or the manager would stay in its reviewing
// state after a failed step. A failed request also never reaches the launch.
TEST(StoreReview, TheReviewFlowEndsSilentlyWhateverFails) {
  using platform::ReviewErrorCode;
  struct Case {
    const char* what;
    ReviewErrorCode request, launch;
    std::vector<std::string> calls;
  } cases[] = {
      {"both steps succeed", ReviewErrorCode::NoError, ReviewErrorCode::NoError, {"request", "launch 1"}},
      {"the request fails", ReviewErrorCode::ErrorRequestingFlow, ReviewErrorCode::NoError, {"request"}},
      {"the launch fails", ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, {"request", "launch 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velorim::test::Harness h;
    auto* store = platform::StoreReview::Local();
    // The outcomes are set before the review is called, so both steps meet the result chosen for
    // this case.
    store->requestOutcome = c.request;
    store->launchOutcome = c.launch;
    auto* gm = GameObject::Create("GrandManager")->AddComponent<GrandManager>();
    ASSERT_EQ(GrandManager::ins.get(), gm);
    h.RunFrames(1);  // the manager's start (which clears the flag) has run
    gm->CallReview();
    EXPECT_TRUE(gm->isReviewing);
    h.RunFor(0.3);
    EXPECT_TRUE(gm->isReviewing);
    ASSERT_TRUE(h.RunUntil([&] { return !gm->isReviewing; }, 3.0));
    EXPECT_EQ(store->Calls(), c.calls);
  }
}

TEST(CameraCon, ViewsRestPointsAndShakes) {
  velorim::test::Harness h;
  // Set before the camera controller exists, because its base size is derived from the screen
  // shape.
  engine::Screen::SetResolution(1080, 2340);
  GameObject* g = GameObject::Create("Main Camera");
  auto* cam = g->AddComponent<engine::Camera>();
  auto* con = g->AddComponent<CameraCon>();
  h.RunFrames(1);
  EXPECT_EQ(con->cam.get(), cam);
  // A taller screen gets a larger view: 2340 / 1080 is 2.1667, so 10.5 * 2.1667 / 1.7777778 gives
  // about 12.797. At a ratio of 1.7777778 the size would be 10.5.
  EXPECT_NEAR(con->rootOrthoSize, 10.5f * (2340.0f / 1080.0f) / 1.7777778f, 1e-3f);
  con->SwitchOrthographic();
  EXPECT_TRUE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->farClipPlane, 50.0f);
  con->SwitchPerspective();
  EXPECT_FALSE(cam->orthographic);
  EXPECT_FLOAT_EQ(cam->farClipPlane, 80.0f);
  con->SetRestPoint({1, 17, -18}, {60, 0, 0});
  EXPECT_EQ(g->transform()->position(), engine::Vector3(1, 17, -18));
  EXPECT_NEAR(g->transform()->eulerAngles().x, 60.0f, 1e-3f);

  con->ShakeCam(10);
  EXPECT_EQ(con->curMaxStrength, 10);
  con->ShakeCam(5);  // weaker than the running shake: ignored
  EXPECT_EQ(con->curMaxStrength, 10);
  // The finished shake resets the stored strength to 0. If it stayed at 10, every weaker shake
  // after it would be ignored.
  h.RunFor(0.9);
  EXPECT_EQ(con->curMaxStrength, 0);
  con->ContinuesShakeCam(8);
  h.RunFor(2.0);
  EXPECT_EQ(con->curMaxStrength, 8) << "endless";
  // An endless shake has no end of its own, so killing the tween has to do the same reset.
  con->curShakeTween.Kill();
  EXPECT_EQ(con->curMaxStrength, 0);

  // Following a target on the way, the camera ends exactly at the rest point's pose.
  GameObject* target = GameObject::Create("Target");
  target->transform()->SetPosition({5, 0, 5});
  GameObject* rest = GameObject::Create("Rest");
  rest->transform()->SetPositionAndRotation({0, 20, -20}, engine::Quaternion::Euler(55, 0, 0));
  con->MoveCamFollow(target->transform(), rest->transform(), 1.0f, engine::Ease::Linear, engine::Ease::Linear);
  h.RunFor(0.5);
  EXPECT_GT(engine::Vector3::Distance(g->transform()->position(), rest->transform()->position()), 1.0f);
  // The two runs add up to 1.1 s, just past the 1 s move, so the camera must have arrived.
  h.RunFor(0.6);
  EXPECT_LT(engine::Vector3::Distance(g->transform()->position(), rest->transform()->position()), 1e-3f);
  EXPECT_NEAR(engine::Quaternion::Angle(g->transform()->rotation(), rest->transform()->rotation()), 0.0f, 0.5f);
}

TEST(CanvasFloatingStuff, TheGoldGainCreditsNinePartsOfThePendingGoldAtMost) {
  velorim::test::Harness h;
  engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* wallet = engine::Resources::Load<ResourcesDataFragment>("player/ResourcesDataFragment");
  ASSERT_TRUE(wallet);
  // The wallet is a loaded asset edited in place, so it is reset before its numbers are used.
  wallet->ResetData();
  auto* bar = MakeScreen<CanvasFloatingStuff>("TopBar");
  bar->goldText = GameObject::CreateWith<engine::RectTransform>("Gold")->AddComponent<engine::Text>();
  // Gold is split into nine parts by whole division and the last part takes the remainder: 100
  // gives eight parts of 11 and one of 12, while 5 gives eight of 0 and one of 5.
  struct Case {
    int amount;
    int part, last;
  } cases[] = {{100, 11, 12}, {5, 0, 5}, {9, 1, 1}};
  for (const Case& c : cases) {
    bar->PopGoldNoff(0, 0, c.amount);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(bar->goldPerGain[k], c.part) << c.amount;
    EXPECT_EQ(bar->goldPerGain[8], c.last) << c.amount;
  }

  // 100 pending; a second animation starts after three particles: only what is pending is credited.
  wallet->gameData.gold = 0;
  wallet->PendingGold(100, "TEST");
  bar->PopGoldNoff(0, 0, 100);
  for (int k = 0; k < 3; ++k) bar->PopGainGoldEffect();
  // Three particles of 11 have been credited, which leaves 67 pending.
  EXPECT_EQ(wallet->Gold(), 33);
  bar->PopGoldNoff(0, 0, 100);
  // Six particles of 11 bring the wallet to 99 with 1 pending, the seventh is cut down to that 1,
  // and the remaining five find nothing left.
  for (int k = 0; k < 12; ++k) bar->PopGainGoldEffect();  // extra particles credit nothing
  EXPECT_EQ(wallet->Gold(), 100);
  EXPECT_EQ(wallet->gameData.pendingGold, 0);
  EXPECT_EQ(bar->goldText->text, "100");
}

TEST(GrandManager, CountersAndTheVehiclesLeftOfTheActiveLevel) {
  velorim::test::Harness h;
  auto* gm = GameObject::Create("GrandManager")->AddComponent<GrandManager>();
  gm->AddMinionAndBusOut(4, 1);
  gm->AddMinionAndBusOut(6, 1);
  // Without a level the totals count as 0, so the remaining numbers are the negated sums: 4 + 6
  // passengers and 1 + 1 vehicles.
  EXPECT_EQ(gm->GetMinionAndBusOutNum(), std::make_tuple(10, 2, -10, -2)) << "no active level";

  auto* level = engine::Resources::Keep(std::make_unique<Game::Scripts::Bus::BusLevelSO>());
  level->totalMinionNum = 40;
  level->busPosDatas.resize(6);
  level->busSlideDataList.resize(2);
  level->tunnelDataPacks.resize(2);
  level->tunnelDataPacks[0].datas.resize(3);
  Game::Scripts::Bus::BusLevelSO::active = level;
  // The level holds 6 + 2 + 3 = 11 vehicles, the second tunnel being empty. With 10 passengers and
  // 2 vehicles out, 30 and 9 remain.
  EXPECT_EQ(gm->GetMinionAndBusOutNum(), std::make_tuple(10, 2, 30, 9));

  // Nonzero values first, so that the reset on level entry can be seen; the win counter gets its
  // own value because it must be kept.
  gm->LoseNumInOneGo = gm->RefreshUsedNum = gm->ReviveWithTicketNum = gm->AdsRewardWatchedIngameNum = 3;
  gm->WinConcurrentNum = 2;
  gm->IntoLevelHandle();
  EXPECT_EQ(gm->GetMinionAndBusOutNum(), std::make_tuple(0, 0, 40, 11));
  EXPECT_EQ(gm->LoseNumInOneGo + gm->RefreshUsedNum + gm->ReviveWithTicketNum + gm->AdsRewardWatchedIngameNum, 0);
  EXPECT_EQ(gm->WinConcurrentNum, 2) << "pacing counters survive";
  EXPECT_TRUE(gm->IsGame);
  gm->IntoHome();
  // Going home when already at home must not clear the mark that the player came from a level.
  gm->IntoHome();
  EXPECT_TRUE(gm->IsHome);
  EXPECT_TRUE(gm->IsBackFromGame);
}
