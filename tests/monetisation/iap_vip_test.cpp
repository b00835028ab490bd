// VIP passes bought through the pack service: park slots in a level, the shop box's claim and
// countdown, and a running pass after a restart.
#include <gtest/gtest.h>

#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "engine/ui/Text.h"
#include "monetisation/IapFixture.h"
#include "monetisation/IapShopVipBox.h"

using namespace iap_test;
using Game::Scripts::Bus::ParkingLot;

namespace {

// Follows VIP passes from a signed order to their effects: the tests hand orders to
// OnPurchasePending on a shop over temporary folders, then read the pass flags, the ad block, and
// the park slots or shop box that depend on them. Two shops opened in turn on the same folders
// stand for a restart. Time comes from the harness's device clock, which the tests move by hand so
// that a pass can run out at once. MakeBox wires up the box for the last test.
TEST(IapVip, APassBoughtInALevelOpensTheSlotsAtOnceAndAtHomeLeavesTheBoard) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot(true, true);
  ParkingLot* lot = ParkingLot::cur.get();
  ASSERT_NE(lot, nullptr);
  lot->ResetAll();
  const auto slot = [&](int i) { return lot->parkSlots[static_cast<size_t>(i)].get(); };
  // With IsGame false the order still activates the 3-day pass, but slot 5 stays an ad slot. The
  // second order arrives with IsGame true and opens one slot for each running pass, so 5 and 6
  // together.
  s.game->IsGame = false;
  s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::VIP_PASS_3, "V1"));
  EXPECT_TRUE(s.vip->gameData.isVip_3_Active);
  EXPECT_TRUE(slot(5)->IsAdsSlot) << "at home the board is not touched";
  s.game->IsGame = true;
  s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::VIP_PASS_7, "V2"));
  EXPECT_FALSE(slot(5)->IsAdsSlot);
  EXPECT_FALSE(slot(6)->IsAdsSlot) << "two passes open both slots";
  EXPECT_TRUE(slot(7)->IsAdsSlot);
  EXPECT_TRUE(s.vip->IsBlockAds());
  EXPECT_TRUE(s.ads->IsBannerCannotShow());
}

TEST(IapVip, ARunningPassBlocksAdsFromTheStartAfterARestart) {
  Folders f;
  {
    // The inner scope destroys this shop before the next one opens the same folders, so the second
    // shop knows the pass only from what was saved there.
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::VIP_PASS_7, "V1"));
  }
  {
    Shop again(f.data.path(), f.store.path());
    again.h->SetDeviceUtc(2026, 5, 8, 12, 0, 0);  // four days later
    again.Boot();
    again.h->RunFrames(2);
    EXPECT_TRUE(again.vip->IsBlockAds());
    EXPECT_TRUE(again.ads->IsBannerCannotShow());
  }
  // Once it has run out, a restart finds it expired.
  Folders g;
  {
    // Fresh folders keep the 7-day pass above out of this case, where it could still block ads on
    // 8 May.
    Shop s(g.data.path(), g.store.path());
    s.Boot();
    s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::VIP_PASS_3, "V1"));
  }
  Shop later(g.data.path(), g.store.path());
  later.h->SetDeviceUtc(2026, 5, 8, 12, 0, 0);
  later.Boot();
  later.h->RunFrames(2);
  EXPECT_FALSE(later.vip->IsBlockAds());
  EXPECT_FALSE(later.vip->gameData.isVip_3_Active);
}

struct Box {
  engine::GameObject* root;
  IapShopVipBox* box;
  engine::GameObject *lock, *unlock, *claim, *dummy;
  engine::Text* time;
};

Box MakeBox(IapShopVipBox::VipType type) {
  Box b{};
  b.root = engine::GameObject::Create("VipBox");
  // The root stays inactive until the type and all references are set, so the box is first shown
  // fully wired.
  b.root->SetActive(false);
  b.box = b.root->AddComponent<IapShopVipBox>();
  b.box->vipType = type;
  const auto child = [&](const char* name) { return engine::GameObject::Create(name, b.root->transform()); };
  b.lock = child("Lock");
  b.unlock = child("Unlock");
  b.claim = child("Claim");
  b.dummy = child("Dummy");
  b.time = child("Time")->AddComponent<engine::Text>();
  b.box->lockPanelObject = b.lock;
  b.box->unlockPanelObject = b.unlock;
  b.box->claimDailyButtonObject = b.claim;
  b.box->dummyClaimButtonObject = b.dummy;
  b.box->timeLeftText = b.time;
  b.root->SetActive(true);
  return b;
}

TEST(IapVip, TheShopBoxClaimsOncePerVipDayAndShowsTheExpiry) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.h->SetUtcOffsetMinutes(0);
  s.h->SetDeviceUtc(2026, 5, 4, 23, 58, 0);
  s.Boot();
  Box b = MakeBox(IapShopVipBox::VipType::Vip_3);
  EXPECT_TRUE(b.lock->activeSelf());
  EXPECT_EQ(b.time->text, "NOT PURCHASED");
  s.iap->OnPurchasePending(s.SignedOrder(IAPPrime::VIP_PASS_3, "V1"));  // restarts the box
  s.h->RunFrames(1);
  EXPECT_TRUE(b.unlock->activeSelf());
  EXPECT_FALSE(b.lock->activeSelf());
  EXPECT_NE(b.time->text, "NOT PURCHASED");
  // Read after the purchase, so the difference below holds the daily claim alone.
  const int gold = s.Balance().gold;
  b.box->OnClaimDaily();  // 23:58
  EXPECT_EQ(s.Balance().gold, gold + VipPassDataFragment::VIP_TICKET_NUM);
  EXPECT_TRUE(b.dummy->activeSelf());
  EXPECT_FALSE(b.claim->activeSelf());
  s.h->RunFor(180.0);  // past local midnight, the box stays shown: still claimed
  EXPECT_TRUE(b.dummy->activeSelf());
  b.root->SetActive(false);
  // Running past midnight left the claim in place; hiding and showing the box is what brings the
  // claim button back and clears the claimed flag.
  b.root->SetActive(true);  // shown again on the new VIP day
  EXPECT_TRUE(b.claim->activeSelf());
  EXPECT_FALSE(s.vip->gameData.isVip_3_DailyClaimed);
  // Three days later the running box finds the pass expired, then shows the buy panel.
  s.h->SetDeviceUtc(2026, 5, 8, 0, 0, 0);
  s.h->RunFor(2.5);
  EXPECT_FALSE(s.vip->gameData.isVip_3_Active);
  EXPECT_TRUE(b.lock->activeSelf());
  EXPECT_EQ(b.time->text, "NOT PURCHASED");
  EXPECT_FALSE(s.vip->IsBlockAds());
}

}  // namespace
