// Doduz Orezuva's table rows and prize views: medal or number, the prize picture and its bundle by
// rank (ranks 6 to 10 read list 5), the player's row, a bundle view, the chest hub; and the home
// button's faces, badge and add-score animation; the victory section at ranks 2 and 7.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"
#include "liveops/oceanodyssey/OceanOdysseyEvents.h"
#include "liveops/oceanodyssey/PlayerCard.h"
#include "liveops/oceanodyssey/RewardBundleItem.h"
#include "liveops/oceanodyssey/RewardChest.h"
#include "liveops/oceanodyssey/VictorySection.h"
#include "player/ProfileDataFragment.h"
#include "support/Harness.h"

namespace {

using LiveOps::OceanOdyssey::PlayerCard;
using Type = OceanOdysseyDataFragment::RewardType;

engine::GameObject* Child(engine::GameObject* parent, const char* name) {
  return engine::GameObject::Create(name, parent->transform());
}

struct OceanOdysseyRows : ::testing::Test {
  velorim::test::Harness h;
  OceanOdysseyDataFragment* store = nullptr;
  PlayerCard* card = nullptr;
  // The assets root has to be set before the first Load, and the saved record is deleted before
  // store->Load() so that no stored event reaches a test. The row is then built by hand, because
  // these tests run without the event's screen.
  void SetUp() override {
    UnbiasedTime::SetIsValidTime(true);
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    ASSERT_TRUE(engine::Resources::Load<ProfileDataFragment>("player/ProfileDataFragment"));
    store = engine::Resources::Load<OceanOdysseyDataFragment>("liveops/OceanOdysseyDataFragment");
    ASSERT_TRUE(store);
    engine::PlayerPrefs::DeleteKey(store->key);
    store->Load();
    store->setting.rewardBundleLists.assign(6, {});
    // List i holds one Clear bundle of 10 + i, so the amount shown on a row tells which list it
    // was read from: x14 can come from list 4 alone, x15 from list 5 alone.
    for (int i = 0; i < 6; ++i) store->setting.rewardBundleLists[static_cast<size_t>(i)].list = {{Type::Clear, 10 + i}};
    auto* root = engine::GameObject::Create("Row");
    card = root->AddComponent<PlayerCard>();
    card->txt_playerRank = Child(root, "Rank")->AddComponent<engine::Text>();
    card->txt_playerName = Child(root, "Name")->AddComponent<engine::Text>();
    card->txt_playerScore = Child(root, "Score")->AddComponent<engine::Text>();
    card->txt_boosterAmount = Child(root, "Amount")->AddComponent<engine::Text>();
    card->img_booster = Child(root, "Booster")->AddComponent<engine::Image>();
    // The order matters: a Clear bundle is expected to show the third name, so moving an entry
    // changes the picture a row gets.
    card->boosterSprites = {"gold", "refresh", "clear", "sort", "live"};
    for (int i = 0; i < 3; ++i) card->ranks.push_back(Child(root, "Medal"));
    // Three medals serve ranks 1 to 3. Of the four prize pictures the last is shared by the lower
    // prize ranks, which is why Reward() gives 4 for ranks 5, 7 and 10 alike.
    for (int i = 0; i < 4; ++i) card->rewards.push_back(Child(root, "Prize"));
  }
  // Gives the 1-based place of the first active medal, or 0 when none is active. It stops at the
  // first one, so it would not notice two medals lit together.
  int ShownMedal() {
    for (size_t i = 0; i < card->ranks.size(); ++i)
      if (card->ranks[i]->activeSelf()) return static_cast<int>(i) + 1;
    return 0;
  }
};

TEST_F(OceanOdysseyRows, ARowShowsItsMedalOrNumberAndItsRanksPrize) {
  card->SetRankAndReward(1);
  EXPECT_EQ(ShownMedal(), 1);
  EXPECT_FALSE(card->txt_playerRank->gameObject()->activeSelf());
  EXPECT_EQ(card->Reward(), 1) << "chest picture 1";

  struct Case {
    int rank;
    const char* amount;
  } cases[] = {{5, "x14"}, {7, "x15"}, {10, "x15"}};
  for (const Case& c : cases) {
    card->SetRankAndReward(c.rank);
    EXPECT_EQ(ShownMedal(), 0) << c.rank;
    EXPECT_EQ(card->txt_playerRank->text, std::to_string(c.rank));
    EXPECT_EQ(card->Reward(), 4) << c.rank;
    EXPECT_TRUE(card->rewards[3]->activeSelf()) << c.rank;
    EXPECT_EQ(card->txt_boosterAmount->text, c.amount) << c.rank;
    EXPECT_EQ(card->img_booster->sprite, "clear") << c.rank;
  }
  // Rank 11 follows rank 10 on the same card, whose fourth picture is still lit. The call must
  // therefore switch off what an earlier rank showed, not just skip showing a new one.
  card->SetRankAndReward(11);
  EXPECT_EQ(card->Reward(), 0);
  for (const auto& picture : card->rewards) EXPECT_FALSE(picture->activeSelf());

  // Five lists leave indexes 0 to 4, while rank 8 needs index 5. The row has to hide its bundle
  // picture instead of reading past the end.
  store->setting.rewardBundleLists.resize(5);
  card->SetRankAndReward(8);
  EXPECT_FALSE(card->img_booster->gameObject()->activeSelf()) << "no list: no bundle shown";
}

TEST_F(OceanOdysseyRows, ThePlayersRowWithoutANameReadsYouAndBecomesThePlayerRecord) {
  OceanOdysseyDataFragment::PlayerResponseItemData row;
  row.sc = 42;
  row.a = 3 * 1000 + 2;
  row.isPlayer = true;
  // The name is still empty here, which is what brings out "You". The call also writes to the
  // store: the score of 42 is read back from currentPlayerData below.
  card->OnInit(row, true);
  EXPECT_EQ(card->txt_playerName->text, "You");
  EXPECT_EQ(card->txt_playerScore->text, "42");
  EXPECT_EQ(store->data().currentPlayerData.sc, 42);
  row.n = "Mara";
  // row.isPlayer is still true, yet the card must not count as the current player's. The second
  // argument decides that, not the flag in the row.
  card->OnInit(row, false);
  EXPECT_EQ(card->txt_playerName->text, "Mara");
  EXPECT_FALSE(card->IsCurrentPlayer());
}

TEST_F(OceanOdysseyRows, ABundleViewShowsItsKindAndTheChestHubReachesItsListeners) {
  auto* root = engine::GameObject::Create("Bundle");
  auto* item = root->AddComponent<LiveOps::OceanOdyssey::RewardBundleItem>();
  item->amount = root->AddComponent<engine::Text>();
  for (int i = 0; i < 5; ++i) item->icons.push_back(Child(root, "Icon"));
  item->Init(Type::Sort, 3);
  EXPECT_EQ(item->amount->text, "X3");
  // Sort is expected at icon index 3, and the other four must be off. Reordering the icons without
  // the reward kinds would break this.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(item->icons[static_cast<size_t>(i)]->activeSelf(), i == 3) << i;

  using LiveOps::OceanOdyssey::OceanOdysseyEvents;
  int heard = 0;
  OceanOdysseyEvents::RaiseShowChestReward();  // no listeners: nothing
  // The object passed here is the handle for removal as well. Of the three raises, the first comes
  // before the listener is added and the last after it is removed, so the count ends at 1.
  OceanOdysseyEvents::AddListenerShowChestReward(root, [&heard] { ++heard; });
  OceanOdysseyEvents::RaiseShowChestReward();
  OceanOdysseyEvents::RemoveListenerShowChestReward(root);
  OceanOdysseyEvents::RaiseShowChestReward();
  EXPECT_EQ(heard, 1);
}

TEST_F(OceanOdysseyRows, TheHomeButtonFollowsTheEventAndAnimatesAHardWin) {
  using LiveOps::OceanOdyssey::ButtonOceanOdyssey;
  using LiveOps::OceanOdyssey::RewardObject;
  using State = ButtonOceanOdyssey::ButtonState;
  auto* prefab = engine::GameObject::Create("RewardObject")->AddComponent<RewardObject>();
  auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Button");
  // The button stays inactive while its fields are filled, so that whatever it does on being
  // enabled finds the prefab, faces and labels already in place.
  root->SetActive(false);
  auto* button = root->AddComponent<ButtonOceanOdyssey>();
  button->rewardObjectPrefab = prefab;
  for (int i = 0; i < 3; ++i) button->objs_buttonState.push_back(Child(root, "Face"));
  button->obj_rewardNoti = Child(root, "Badge");
  button->txt_rewardNoti = button->obj_rewardNoti->AddComponent<engine::Text>();
  button->txt_rank = Child(root, "Rank")->AddComponent<engine::Text>();
  button->rt_multiplier = engine::GameObject::CreateWith<engine::RectTransform>("Label", root->transform())
                              ->GetComponent<engine::RectTransform>();
  button->txt_multiplier = button->rt_multiplier->gameObject()->AddComponent<engine::Text>();
  root->SetActive(true);

  auto& d = store->data();
  d.isUnlock = true;
  // With all seven days open, the Start and Inprogress faces do not depend on the date the test
  // clock happens to show.
  store->openDays = {engine::DayOfWeek::Monday,   engine::DayOfWeek::Tuesday, engine::DayOfWeek::Wednesday,
                     engine::DayOfWeek::Thursday, engine::DayOfWeek::Friday,  engine::DayOfWeek::Saturday,
                     engine::DayOfWeek::Sunday};
  button->CheckState();
  EXPECT_EQ(button->CurrentState(), State::Start);
  EXPECT_FALSE(button->obj_rewardNoti->activeSelf());
  d.hasStartedEvent = true;
  // Two states are made claimable, and the badge must count them: it was hidden with none and
  // reads "2" after the next CheckState. The button is not told of the change, so CheckState has
  // to follow it.
  d.ChangeRewardState(0, OceanOdysseyDataFragment::RewardState::Claimable, false);
  d.ChangeRewardState(1, OceanOdysseyDataFragment::RewardState::Claimable, false);
  button->CheckState();
  EXPECT_EQ(button->CurrentState(), State::Inprogress);
  EXPECT_TRUE(button->objs_buttonState[1]->activeSelf());
  EXPECT_FALSE(button->objs_buttonState[0]->activeSelf());
  EXPECT_EQ(button->txt_rewardNoti->text, "2");
  d.hasFinishedEvent = true;
  // Rank 4 is within the prize ranks. Together with the finished flag it gives the Open face,
  // which also shows the rank.
  d.currentPlayerData.rank = 4;
  store->openDays = {engine::DayOfWeek::Monday};  // not an open day: still rewardable
  button->CheckState();
  EXPECT_EQ(button->CurrentState(), State::Open);
  EXPECT_EQ(button->txt_rank->text, "4");

  // The two values must differ for the label to have a change to show: it appears with the
  // previous x5 and turns to x10 about a second later.
  d.prevMultiplier = OceanOdysseyDataFragment::MultiplierType::x5;
  d.multiplier = OceanOdysseyDataFragment::MultiplierType::x10;
  button->PlayAddScoreAnim(2);
  // The pool holds five objects, so those missing from its queue are in flight. The lambda reads
  // the queue anew at each call, and it falls short if the pool's size changes.
  auto flying = [&] { return 5 - static_cast<int>(button->rewardObjectPool.availableQueue.size()); };
  EXPECT_EQ(flying(), 1);
  h.RunFor(0.2);
  EXPECT_EQ(flying(), 2) << "the second 0.15 s later";
  h.RunFor(1.2);
  EXPECT_TRUE(button->rt_multiplier->gameObject()->activeSelf());
  EXPECT_EQ(button->txt_multiplier->text, "x5");
  h.RunFor(1.0);
  EXPECT_EQ(button->txt_multiplier->text, "x10");
  // By now 3.6 s have run since the call: 0.2 for the second object, 1.2 until the label is out,
  // 1.0 until it reads x10 and 1.2 for it to leave.
  h.RunFor(1.2);
  EXPECT_FALSE(button->rt_multiplier->gameObject()->activeSelf()) << "flown back and hidden";
  EXPECT_EQ(d.prevMultiplier, OceanOdysseyDataFragment::MultiplierType::x5) << "left to the multiplier bar";
}

TEST_F(OceanOdysseyRows, TheVictoryOpensTheChestForTheTopThreeAndShowsOtherPrizesAtOnce) {
  using LiveOps::OceanOdyssey::RewardBundleItem;
  using LiveOps::OceanOdyssey::VictorySection;
  // Rank 2 reads list 1. Two bundles replace its single one so that the order and the pause
  // between spawns can be seen: X300 has to come first.
  store->setting.rewardBundleLists[1].list = {{Type::Gold, 300}, {Type::Sort, 2}};
  auto* prefabRoot = engine::GameObject::Create("BundleTemplate");
  auto* prefab = prefabRoot->AddComponent<RewardBundleItem>();
  prefab->amount = prefabRoot->AddComponent<engine::Text>();
  prefabRoot->SetActive(false);
  auto* root = engine::GameObject::Create("Victory");
  auto* victory = root->AddComponent<VictorySection>();
  victory->rewardBundleItemPrefab = prefab;
  victory->singleRewardSpawnParent = Child(root, "Row")->transform();
  victory->rewardDestinationParent = Child(root, "Fly")->transform();
  victory->rewardSpawnPoint = Child(root, "Spawn")->transform();
  auto* chest = Child(root, "Chest")->AddComponent<engine::SkeletonGraphic>();
  chest->skeletonDataAsset = engine::Resources::Load<engine::SkeletonDataAsset>("liveops/skeletons/OceanOdysseyChest");
  ASSERT_TRUE(chest->skeletonDataAsset);
  chest->Initialize(true);  // the data came after Awake
  victory->chestGraphic = chest;

  victory->Begin();
  victory->InitRewardUI(2);
  EXPECT_EQ(chest->skeleton()->skinName(), "chest_2");
  h.RunFor(1.0);
  EXPECT_TRUE(victory->spawnedItems.empty()) << "nothing before the chest is tapped";
  // From this tap the checks fall at 0.7 s (nothing yet), 1.1 s (both bundles out, closing still
  // barred) and 1.7 s (closing allowed). A change to the chest's animation or the spawn delay can
  // move these limits.
  victory->Btn_ClaimReward();
  h.RunFor(0.7);
  EXPECT_TRUE(victory->spawnedItems.empty()) << "the animation has not reached Open";
  h.RunFor(0.4);
  ASSERT_EQ(victory->spawnedItems.size(), 2u) << "one bundle after the other";
  EXPECT_EQ(victory->spawnedItems[0]->amount->text, "X300");
  EXPECT_FALSE(victory->isCanClose);
  h.RunFor(0.6);
  EXPECT_TRUE(victory->isCanClose);

  // Begin empties spawnedItems, so the size checked next belongs to rank 7 alone. Without it the
  // two bundles of rank 2 would be counted too.
  victory->Begin();
  EXPECT_TRUE(victory->spawnedItems.empty());
  victory->InitRewardUI(7);
  ASSERT_EQ(victory->spawnedItems.size(), 1u) << "rank 7: list 5 at once, no chest";
  EXPECT_EQ(victory->spawnedItems[0]->amount->text, "X15");
  // Rank 2 left the chest visible on this same section, so rank 7 has to hide it itself.
  EXPECT_FALSE(chest->gameObject()->activeSelf());
  victory->Begin();
  victory->InitRewardUI(11);
  EXPECT_TRUE(victory->spawnedItems.empty()) << "no prize past rank 10";
}

TEST_F(OceanOdysseyRows, OneChestBoxAtMostIsOpenAndASecondTapClosesIt) {
  using LiveOps::OceanOdyssey::RewardChest;
  auto makeChest = [](int rank) {
    auto* root = engine::GameObject::Create("Chest");
    auto* chest = root->AddComponent<RewardChest>();
    for (int i = 0; i < 3; ++i) chest->rewardBoxs.push_back(Child(root, "Box"));
    // SetReward picks the box for ranks 1 to 3 and leaves rewardBox null for rank 5, which is why
    // the test checks the pointer before it taps that chest.
    chest->SetReward(rank);
    return chest;
  };
  RewardChest* first = makeChest(1);
  RewardChest* second = makeChest(2);
  RewardChest* plain = makeChest(5);
  EXPECT_FALSE(plain->rewardBox) << "no box past rank 3";
  // A tap with no box must do nothing and return. It comes first, while no other box is open.
  plain->ShowOrHideBox();
  first->ShowOrHideBox();
  EXPECT_TRUE(first->rewardBox->activeSelf());
  // The test gives the chests no reference to each other, so closing the first box depends on
  // something they share. That link must hold for chests anywhere in the scene.
  second->ShowOrHideBox();
  EXPECT_FALSE(first->rewardBox->activeSelf()) << "another chest's tap closes it";
  EXPECT_TRUE(second->rewardBox->activeSelf());
  second->ShowOrHideBox();
  EXPECT_FALSE(second->rewardBox->activeSelf()) << "the same chest again closes its box";
}

}  // namespace
