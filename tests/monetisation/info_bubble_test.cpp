// The shop's info bubbles (the chat box and the VIP box's chest bubble) stay up until the next
// press anywhere, of the mouse or of the first finger, and then shrink away.
#include <gtest/gtest.h>

#include "monetisation/IapFixture.h"
#include "monetisation/IapShopVipBox.h"
#include "monetisation/PopChatBox.h"
#include "support/InputDriver.h"
#include "support/Pointers.h"

using namespace iap_test;

namespace {

engine::GameObject* Bubble(engine::GameObject* owner) {
  return engine::GameObject::CreateWith<engine::RectTransform>("Bubble", owner->transform());
}

class InfoBubble : public ::testing::TestWithParam<int> {};

TEST_P(InfoBubble, TheChatBoxAndTheVipChestBubbleHideAtTheNextPress) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot(false);
  auto* chatObject = engine::GameObject::CreateWith<engine::RectTransform>("Chat");
  auto* chat = chatObject->AddComponent<PopChatBox>();
  engine::GameObject* chatPop = Bubble(chatObject);
  chat->popObject = chatPop;
  chat->popRect = chatPop->GetComponent<engine::RectTransform>();
  auto* vipObject = engine::GameObject::CreateWith<engine::RectTransform>("VipBox");
  auto* vip = vipObject->AddComponent<IapShopVipBox>();
  engine::GameObject* vipPop = Bubble(vipObject);
  vip->popObject = vipPop;
  vip->popRect = vipPop->GetComponent<engine::RectTransform>();
  s.h->RunFrames(1);

  chat->OnClickChest();
  vip->OnClickChest();
  s.h->RunFor(1.0);
  EXPECT_TRUE(chatPop->activeSelf());
  EXPECT_TRUE(vipPop->activeSelf());
  velorim::test::InputDriver(*s.h).Tap({20, 20}, GetParam());
  s.h->RunFor(0.5);
  EXPECT_FALSE(chatPop->activeSelf());
  EXPECT_FALSE(vipPop->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(ByPointer, InfoBubble, velorim::test::kPrimaryPointers, velorim::test::PointerName);

}  // namespace
