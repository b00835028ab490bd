/*
 * Exercises the parking slots and the lot's state around them: the search for a free slot,
 * unlocking, blinking, counters, scenery and the choice of camera point. Most slot tests begin
 * with ResetAll, which puts the lot in the state of a new level, with slots 5-7 locked as ads
 * slots and the VIP slot 0 reading as taken. From there they occupy, unlock or release slots and
 * read back flags and visible objects. Level number, passes and screen shape come from objects
 * outside the lot, so they are set before the call that reads them.
 */
#include <gtest/gtest.h>

#include "board/BoardScene.h"
#include "board/level/BusLevelSO.h"
#include "engine/core/Debug.h"
#include "engine/render/Screen.h"
#include "monetisation/AdsManager.h"
#include "monetisation/VipPassDataFragment.h"

using namespace boardtest;

namespace {

TEST(ParkSlots, FreeSlotSearch) {
  BoardScene s;
  struct Case {
    const char* what;
    std::vector<int> taken;
    std::vector<int> unlocked;
    bool allTaken;
    int handedOut;
  };
  // A locked slot is not free even when it is empty, so with 1-4 occupied the lot counts as full
  // until 5 is unlocked.
  const Case cases[] = {
      {"fresh level: slot 1", {}, {}, false, 1},
      {"1 and 3 free: the lowest", {2, 4}, {}, false, 1},
      {"1-4 taken, 5-7 locked: none, slot 0", {1, 2, 3, 4}, {}, true, 0},
      {"1-4 taken, 5 unlocked", {1, 2, 3, 4}, {5}, false, 5},
      {"everything taken", {1, 2, 3, 4, 5, 6, 7}, {5, 6, 7}, true, 0},
  };
  for (const Case& c : cases) {
    s.lot->ResetAll();
    for (int u : c.unlocked) s.Slot(u)->UnlockSlot(false);
    for (int t : c.taken) s.Occupy(t);
    // Callers must go by the return value. When nothing is free the pointer is still set, to the
    // VIP slot 0, so testing it for null would not reveal a full lot.
    ParkSlot* slot = nullptr;
    EXPECT_EQ(s.lot->IsAllSlotTaken(slot), c.allTaken) << c.what;
    EXPECT_EQ(slot, s.Slot(c.handedOut)) << c.what;
  }
  EXPECT_EQ(s.lot->GetVipSlot(), s.Slot(0));
}

TEST(ParkSlots, UnlockingAdsSlotsAndArrivals) {
  BoardScene s;
  s.lot->ResetAll();
  EXPECT_TRUE(s.Slot(5)->adsObject->activeSelf());
  // One call opens one slot, the lowest that is still locked: 5 first, then 6, then 7.
  s.lot->UnlockPossibleAdsParkSlot();
  EXPECT_FALSE(s.Slot(5)->IsAdsSlot);
  EXPECT_FALSE(s.Slot(5)->adsObject->activeSelf());
  EXPECT_TRUE(s.Slot(5)->normalLineObject->activeSelf());
  // The VIP marking stays off because this slot was opened without a pass.
  EXPECT_FALSE(s.Slot(5)->vipObject->activeSelf());
  s.lot->UnlockPossibleAdsParkSlot();
  EXPECT_FALSE(s.Slot(6)->IsAdsSlot) << "with 5 open, 6 opens";
  EXPECT_TRUE(s.lot->IsAnyAdsSlotLeft());
  s.Slot(7)->gameObject()->SetActive(false);
  s.lot->UnlockPossibleAdsParkSlot();
  EXPECT_FALSE(s.Slot(7)->IsAdsSlot);
  EXPECT_TRUE(s.Slot(7)->gameObject()->activeSelf()) << "a hidden slot is shown first";
  EXPECT_FALSE(s.lot->IsAnyAdsSlotLeft());
  s.lot->UnlockPossibleAdsParkSlot();  // nothing left: no effect

  // A vehicle driving in keeps IsAllBusArrive false; the idle VIP slot and ads slots never do.
  s.lot->ResetAll();
  EXPECT_TRUE(s.lot->IsAllBusArrive());
  // A null vehicle is enough here: the call alone marks the slot as waiting for an arrival, and
  // the test then reports the arrival by hand.
  s.Slot(2)->PreParkTheBus(nullptr);
  EXPECT_FALSE(s.lot->IsAllBusArrive());
  s.Slot(2)->IsBusArrive = true;
  EXPECT_TRUE(s.lot->IsAllBusArrive());

  // The next level starts with 5-7 locked again.
  s.lot->ResetAll();
  for (int i = 5; i <= 7; ++i) EXPECT_TRUE(s.Slot(i)->IsAdsSlot) << i;
  // Reading as both taken and arrived keeps the idle VIP slot out of the free-slot search and
  // stops it from holding back IsAllBusArrive.
  EXPECT_TRUE(s.Slot(0)->IsSlotTaken && s.Slot(0)->IsBusArrive) << "the VIP slot reads taken";
}

// Releasing slot 0 runs the end-game test, which clears IsGamePlaying on a win. While a row is
// boarding the test is skipped and the flag survives, so after the release IsGamePlaying equals
// the value that `transporting` was given. A new scene for each pass keeps a win in one from
// reaching the other.
TEST(ParkSlots, ReleasingTheVipSlotRunsTheEndGameTestUnlessARowBoards) {
  for (bool transporting : {true, false}) {
    BoardScene s;
    s.lot->ResetAll();
    s.lot->isSingleLine = true;  // nothing waits: the end-game test declares the win
    TransportCenter::cur->IsGamePlaying = true;
    TransportCenter::cur->IsMinionTransporting = transporting;
    s.Slot(0)->ReleaseBus();
    EXPECT_EQ(TransportCenter::cur->IsGamePlaying, transporting) << "won only while no row boards";
    EXPECT_TRUE(s.Slot(0)->IsSlotTaken && s.Slot(0)->IsBusArrive) << "the VIP slot reads taken again";
    EXPECT_FALSE(s.Slot(0)->AssignedBus);
  }
}

TEST(ParkSlots, VipPassesOpenSlotsAtEveryLevelStart) {
  BoardScene s;
  auto* passes = engine::Resources::Load<VipPassDataFragment>("monetisation/VipPassDataFragment");
  ASSERT_NE(passes, nullptr);
  struct Case {
    bool p3, p7, p15;
    bool open5, open6;
  };
  // What counts is how many passes are active, not which ones: one opens slot 5, two open 5 and 6,
  // and a third adds nothing.
  const Case cases[] = {{false, false, false, false, false},
                        {false, true, false, true, false},
                        {true, false, true, true, true},
                        {true, true, true, true, true}};
  for (const Case& c : cases) {
    passes->gameData.isVip_3_Active = c.p3;
    passes->gameData.isVip_7_Active = c.p7;
    passes->gameData.isVip_15_Active = c.p15;
    // The passes are read during the reset, so the flags have to be set before it.
    s.lot->ResetAll();
    int n = c.p3 + c.p7 + c.p15;
    EXPECT_EQ(!s.Slot(5)->IsAdsSlot, c.open5) << n << " passes";
    // A slot opened by a pass remembers that, which sets it apart from one opened by
    // UnlockPossibleAdsParkSlot and gives it the VIP marking in place of the normal line.
    EXPECT_EQ(s.Slot(5)->IsUnlockByVipPass, c.open5) << n;
    EXPECT_EQ(!s.Slot(6)->IsAdsSlot, c.open6) << n;
    EXPECT_TRUE(s.Slot(7)->IsAdsSlot) << "never opened by passes";
    if (c.open5) {
      EXPECT_TRUE(s.Slot(5)->vipObject->activeSelf());
      EXPECT_FALSE(s.Slot(5)->normalLineObject->activeSelf());
    }
  }
  // A pass bought during play opens its slot at once.
  passes->gameData = {};
  s.lot->ResetAll();
  // Activated after the reset, so slot 5 can only have been opened by the call that follows.
  passes->gameData.isVip_15_Active = true;
  s.lot->UnlockSlotAfterBuyingVipPack();
  EXPECT_TRUE(s.Slot(5)->IsUnlockByVipPass);
}

TEST(ParkSlots, LastFreeSlotBlinks) {
  BoardScene s;
  // Level 3 lies in the range where the notice is given at every check; the table in the next test
  // shows the limits.
  s.store->gameData.level = 3;
  s.lot->ResetAll();
  // With 1-3 occupied and 5-7 locked, slot 4 is the one free slot left.
  for (int i : {1, 2, 3}) s.Occupy(i);
  EXPECT_TRUE(s.lot->CheckIfNeedToNotifyOneSpaceLeft());
  EXPECT_TRUE(s.Slot(4)->isBlink);
  EXPECT_TRUE(s.Slot(4)->IsBlinkRunning());
  for (int i : {1, 2, 3}) EXPECT_FALSE(s.Slot(i)->isBlink);

  // The blink drives the slot's own material 0 -> 1 -> 0 in 1.04 s.
  engine::Material* mat = s.Slot(4)->blinkMat.get();
  // With a shared material, blinking one slot would make the others blink too.
  ASSERT_NE(mat, s.Slot(3)->blinkMat.get()) << "each slot blinks on its own copy";
  ASSERT_EQ(s.Slot(4)->rend->sharedMaterials.at(1).get(), mat);
  // 0.52 s is half of the 1.04 s cycle, where the value peaks.
  s.h.RunFor(0.52);
  EXPECT_GT(mat->GetFloat(ParkSlot::BLINK_PER), 0.9f);

  // A second free slot stops it: the current blink finishes, then the routine ends.
  s.Slot(3)->ReleaseBus();
  EXPECT_FALSE(s.Slot(4)->isBlink);
  s.h.RunFor(0.6);
  EXPECT_FALSE(s.Slot(4)->IsBlinkRunning());
  EXPECT_NEAR(mat->GetFloat(ParkSlot::BLINK_PER), 0, 1e-3f);

  // Starting twice runs one routine; an ads slot never blinks; DeleteBlink stops at once at 0.
  s.Slot(4)->StartBlink();
  s.Slot(4)->StartBlink();
  // 0.3 s stops in the middle of the rise, so the exact 0 read below has to be written by
  // DeleteBlink.
  s.h.RunFor(0.3);
  s.Slot(4)->DeleteBlink();
  EXPECT_FALSE(s.Slot(4)->IsBlinkRunning());
  EXPECT_EQ(mat->GetFloat(ParkSlot::BLINK_PER), 0);
  // Slot 6 is still locked since the reset, which makes it an ads slot.
  s.Slot(6)->StartBlink();
  EXPECT_FALSE(s.Slot(6)->isBlink);

  // A slot hidden while blinking blinks again once shown and asked.
  s.Slot(4)->StartBlink();
  // Hiding the slot cuts its blink short, and what is left of that blink must not keep StartBlink
  // from beginning a new one. The value is checked as well as the running state, to show that the
  // new routine really drives the material.
  s.Slot(4)->gameObject()->SetActive(false);
  s.Slot(4)->gameObject()->SetActive(true);
  s.Slot(4)->StartBlink();
  EXPECT_TRUE(s.Slot(4)->IsBlinkRunning());
  s.h.RunFor(0.52);
  EXPECT_GT(mat->GetFloat(ParkSlot::BLINK_PER), 0.9f);
}

// Two checks in a row without a reset show how often the notice is given. Levels 0-4 repeat it,
// levels 5-14 give it once and level 15 not at all; the cases sit on both sides of these limits.
// ResetAll re-arms the single notice: level 14 gets it although level 5 has just used it up.
TEST(ParkSlots, OneSpaceLeftDecisionByLevel) {
  BoardScene s;
  struct Case {
    int level;
    bool first, second;
  };
  for (const Case& c : {Case{0, true, true}, Case{4, true, true}, Case{5, true, false}, Case{14, true, false},
                        Case{15, false, false}}) {
    s.store->gameData.level = c.level;
    s.lot->ResetAll();
    for (int i : {1, 2, 3}) s.Occupy(i);
    EXPECT_EQ(s.lot->CheckIfNeedToNotifyOneSpaceLeft(), c.first) << c.level;
    EXPECT_EQ(s.lot->CheckIfNeedToNotifyOneSpaceLeft(), c.second) << c.level;
  }
}

TEST(ParkingLotCounters, BarrierLightsAndCountersFollowTheLine) {
  BoardScene s;
  std::vector<engine::Ref<engine::GameObject>> lights, texts;
  for (int i = 0; i < 6; ++i) {
    lights.emplace_back(engine::GameObject::Create("Light" + std::to_string(i)));
    texts.emplace_back(engine::GameObject::Create("Text" + std::to_string(i)));
  }
  s.lot->barrierLightObjects = lights;
  s.lot->barrierTextObjects = texts;
  for (int i = 0; i < 3; ++i)
    s.lot->barrierCountTexts.emplace_back(
        engine::GameObject::Create("Count" + std::to_string(i))->AddComponent<engine::Text>());
  // The third line makes the line index wrap at 3.
  s.lot->isThirdLineOpen = true;
  s.lot->SetLight(4);  // 4 mod 3: the second line
  s.lot->SetMinionCountText(7, 4);
  for (int j = 0; j < 3; ++j) {
    EXPECT_EQ(lights[2 * j]->activeSelf(), j == 1) << j;
    EXPECT_EQ(lights[2 * j + 1]->activeSelf(), j != 1) << j;
    EXPECT_EQ(texts[2 * j]->activeSelf(), j == 1) << j;
    EXPECT_EQ(texts[2 * j + 1]->activeSelf(), j != 1) << j;
  }
  EXPECT_EQ(s.lot->barrierCountTexts[1]->text, "7");
  s.lot->SetMinionCountText(0, 1);
  EXPECT_FALSE(texts[2]->activeSelf());
  EXPECT_TRUE(texts[3]->activeSelf()) << "a spent counter shows its alternative";
}

TEST(ParkingLotCounters, CompletePercentAndPassengerLabel) {
  BoardScene s;
  s.lot->minionCountText = engine::GameObject::Create("Left")->AddComponent<engine::Text>();
  s.lot->isSingleLine = true;
  s.lot->FetchMinionsNUm(0);
  // Zero passengers is a case of its own, since a share of nothing has no value; it reads as
  // finished.
  EXPECT_EQ(s.lot->GetCompletePercent(), 1) << "a level without passengers is complete";
  s.lot->FetchMinionsNUm(10);
  EXPECT_EQ(s.lot->GetCompletePercent(), 0);
  // The label shows four for each unit passed in, so 10 reads as 40.
  EXPECT_EQ(s.lot->minionCountText->text, "40");
}

TEST(ParkingLotSchedules, APresentKindWithoutPositionsGetsNoTarget) {
  BoardScene s;
  s.store->gameData.level = 0;
  ASSERT_TRUE(s.store->LoadLevel());
  ASSERT_TRUE(BusLevelSO::active);
  BusLevelSO::active->policeCarIndex.clear();
  // Capturing starts after the level has loaded, so the single warning counted below comes from
  // the schedule setup.
  engine::LogCapture log;
  s.lot->IsPoliceCarPresent = true;
  s.lot->SetPoliceIndex();
  EXPECT_EQ(s.lot->police.target, SpecialSchedule::kNoTarget);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "police"));
}

}  // namespace

namespace {

// Runs SetupMap three times on the same lot with different layouts. Each run has to hide what the
// last one showed as well as show its own parts: the counters switched on for three lines must be
// off again for two.
TEST(ParkingLotCounters, SetupMapShowsTheLayoutsScenery) {
  BoardScene s;
  auto obj = [](const char* n) { return engine::Ref<engine::GameObject>(engine::GameObject::Create(n)); };
  s.lot->singleLineObject = obj("Single");
  s.lot->multiLineObject = obj("Multi");
  s.lot->subSingleLineObject = obj("Sub");
  s.lot->stopBoardObject = obj("Stop");
  s.lot->showLevelTextObject = obj("LevelLabel");
  s.lot->currentLevelText = engine::GameObject::Create("LevelText")->AddComponent<engine::Text>();
  for (int i = 0; i < 3; ++i) {
    s.lot->barrierObjects.push_back(obj("Barrier"));
    s.lot->barrierCountObjects.push_back(obj("Count"));
  }
  // Levels are stored from 0 and shown from 1, so 6 appears as "7".
  s.store->gameData.level = 6;

  s.lot->isSingleLine = true;
  // A leftover entry is planted so that the check below can tell that SetupMap empties this cache.
  s.lot->_cachedTriggerBuses[JunkColor::Red] = {};
  s.lot->SetupMap();
  EXPECT_TRUE(s.lot->singleLineObject->activeSelf());
  EXPECT_FALSE(s.lot->multiLineObject->activeSelf());
  EXPECT_FALSE(s.lot->subSingleLineObject->activeSelf());
  EXPECT_TRUE(s.lot->stopBoardObject->activeSelf());
  EXPECT_FALSE(s.lot->barrierObjects[0]->activeSelf());
  EXPECT_FALSE(s.lot->barrierCountObjects[0]->activeSelf());
  EXPECT_EQ(s.lot->currentLevelText->text, "7");
  EXPECT_TRUE(s.lot->_cachedTriggerBuses.empty());

  // Three lines with barrier counters: counters on all three, barriers (lights) off.
  s.lot->isSingleLine = false;
  s.lot->isThirdLineOpen = s.lot->isBarrier = s.lot->isCountMinion = true;
  s.lot->SetupMap();
  EXPECT_TRUE(s.lot->multiLineObject->activeSelf());
  EXPECT_FALSE(s.lot->stopBoardObject->activeSelf());
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(s.lot->barrierCountObjects[static_cast<size_t>(i)]->activeSelf()) << i;
  EXPECT_FALSE(s.lot->barrierObjects[2]->activeSelf());
  // Two barrier lines without counters: barriers 0 and 1 shown.
  s.lot->isThirdLineOpen = s.lot->isCountMinion = false;
  s.lot->SetupMap();
  EXPECT_TRUE(s.lot->barrierObjects[0]->activeSelf() && s.lot->barrierObjects[1]->activeSelf());
  EXPECT_FALSE(s.lot->barrierObjects[2]->activeSelf());
  EXPECT_FALSE(s.lot->barrierCountObjects[0]->activeSelf());
}

// The lot's device shape: fixed at creation from the facade's tablet test (a 16:9 screen counts as
// tablet-shaped); it picks the camera rest point, and SetupMap places the decoration.
TEST(ParkingLotLayout, TabletShapeChoosesTheCameraPointAndTheDecoration) {
  struct Case {
    const char* what;
    bool checkTablet;
    int w, h;
    bool tablet;
  };
  // Height over width is about 1.78 for the first screen, 1.33 for the tablet and 2.22 for the
  // tall phone, so the limit lies somewhere between 1.78 and 2.22. With the check off, the shape
  // does not matter.
  const Case cases[] = {
      {"16:9 screen with the check on", true, 1080, 1920, true},
      {"tablet with the check on", true, 1536, 2048, true},
      {"tall phone with the check on", true, 1080, 2400, false},
      {"tablet with the check off", false, 1536, 2048, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velorim::test::Harness h;
    // The resolution and the AdsManager must be in place before the ParkingLot is added, because
    // the lot decides its shape at that moment and keeps it.
    engine::Screen::SetResolution(c.w, c.h);
    engine::GameObject::Create("Ads")->AddComponent<AdsManager>()->isCheckTablet = c.checkTablet;
    auto* lot = engine::GameObject::Create("Lot")->AddComponent<ParkingLot>();
    lot->playCamRestPoint = engine::GameObject::Create("Rest")->transform();
    lot->playCamTabletPoint = engine::GameObject::Create("TabletRest")->transform();
    lot->beastTrans = engine::GameObject::Create("Beast")->transform();
    lot->beastPhonePos = {1, 0, 0};
    lot->beastTabletPos = {2, 0, 0};
    EXPECT_EQ(lot->isTablet, c.tablet);
    EXPECT_EQ(lot->GetCamRestPoint(), c.tablet ? lot->playCamTabletPoint.get() : lot->playCamRestPoint.get());
    // The camera point is chosen when asked for, but the decoration does not move until SetupMap
    // runs.
    lot->SetupMap();
    EXPECT_EQ(lot->beastTrans->localPosition().x, c.tablet ? 2.0f : 1.0f);
  }
}

}  // namespace
