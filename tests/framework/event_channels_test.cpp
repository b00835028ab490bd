/*
 * Checks how event channels loaded from JSON reach their listeners, either through a trigger by
 * event type or by raising one channel directly. The fixture writes two channel assets of the same
 * type into a temporary folder and makes it the resource root, so loading order decides which one
 * the type trigger reaches. Listen wires a counting listener to a channel. A last test passes a
 * value through a typed channel built without an asset.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/EventChannels.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct ChannelFixture : ::testing::Test {
  velorim::test::Harness h;
  // The process id keeps test processes that run at the same time out of each other's folder.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("channels_" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(root / "events");
    std::ofstream(root / "events" / "BusOut_A.json") << R"({"eventType": 1})";
    std::ofstream(root / "events" / "BusOut_B.json") << R"({"eventType": 1})";
    Resources::SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // The handler keeps the pointer, so the counter must outlive the listener's last event. The
  // object stays inactive until channel and handler are set, because the listener needs its
  // channel when it is enabled.
  VoidEventListener* Listen(VoidEventChannelSO* ch, int* count) {
    GameObject* g = GameObject::Create("listener");
    g->SetActive(false);
    auto* l = g->AddComponent<VoidEventListener>();
    l->channel = ch;
    l->OnEventRaised.Add([count] { ++*count; });
    g->SetActive(true);
    return l;
  }
};

TEST_F(ChannelFixture, FirstLoadedChannelOfATypeWins) {
  auto* a = Resources::Load<VoidEventChannelSO>("events/BusOut_A");
  auto* b = Resources::Load<VoidEventChannelSO>("events/BusOut_B");
  ASSERT_TRUE(a && b);
  int onA = 0, onB = 0;
  Listen(a, &onA);
  Listen(b, &onB);
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_EQ(onA, 1);
  EXPECT_EQ(onB, 0);
  b->RaiseEvent();  // an unregistered channel can still be raised directly
  EXPECT_EQ(onB, 1);
  VoidEventChannelSO::TriggerEvent(VoidEventType::TriggerAmbulance);  // nothing registered: nothing
}

// Disabling must unsubscribe, otherwise the second trigger would count twice after enabling again.
// Destroying the object must unsubscribe as well.
TEST_F(ChannelFixture, ListenerReenabledHearsOnce) {
  auto* a = Resources::Load<VoidEventChannelSO>("events/BusOut_A");
  int count = 0;
  VoidEventListener* l = Listen(a, &count);
  l->SetEnabled(false);
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_EQ(count, 0);
  l->SetEnabled(true);
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_EQ(count, 1);
  Object::DestroyImmediate(l->gameObject());
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_EQ(count, 1);
}

TEST(ChannelArgs, TypedChannelsPassTheirValue) {
  velorim::test::Harness h;
  IntEventChannelSO ch;
  GameObject* g = GameObject::Create("l");
  g->SetActive(false);
  auto* l = g->AddComponent<IntEventListener>();
  l->channel = &ch;
  int got = 0;
  l->OnEventRaised.Add([&](int v) { got = v; });
  g->SetActive(true);
  ch.RaiseEvent(42);
  EXPECT_EQ(got, 42);
}

}  // namespace
