// Vehicle keys and locks, and mould keys: the marker's looks, its teardown frames by API level, the
// key flight after parking, and the delivery of a mould key.
#include <gtest/gtest.h>

#include "board/items/ItemKey.h"
#include "board/items/ItemKeyLock.h"
#include "board/items/ItemMold.h"
#include "board/items/ItemsFixture.h"
#include "board/level/JunkPile.h"
#include "engine/core/Debug.h"
#include "platform/device/Device.h"

using namespace itemstest;

namespace {

// Takes the channels as 0 to 255, so the expected colours can be written like the hex strings they
// come from.
engine::Color Hex(int r, int g, int b) {
  return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

TEST(ItemKeys, HexToColor) {
  // The middle pair, hex 72, is 7 * 16 + 2 = 114.
  EXPECT_EQ(ItemKey::HexToColor("0072FF"), (engine::Color{0, 114.0f / 255, 1, 1}));
  EXPECT_EQ(ItemKey::HexToColor("eb2f35"), Hex(0xEB, 0x2F, 0x35));
  // Capture starts after the valid strings, so the two warnings belong to the two bad ones: one of
  // five digits, one with letters that are not hex. Both fall back to white.
  engine::LogCapture log;
  EXPECT_EQ(ItemKey::HexToColor("12345"), engine::Color::white());
  EXPECT_EQ(ItemKey::HexToColor("GG0000"), engine::Color::white());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
}

TEST(ItemKeys, ALockMarkerOnAVan) {
  boardtest::BoardScene s;
  Bus* van = JunkPile::ins->GetBus(BusType::Van, JunkColor::Green, {0, 0, -10}, {});
  // The marker is made from the prefab by hand, so SetUp is tested without the vehicle's own key
  // handling.
  auto* key = engine::Instantiate(JunkPile::ins->keyPrefab.get(), van->transform());
  key->SetUp(KeyType::lock_3, BusType::Van);
  EXPECT_FALSE(key->keyRender->gameObject()->activeSelf());
  EXPECT_TRUE(key->lockRender->gameObject()->activeSelf());
  EXPECT_EQ(key->lockRender->material()->GetColor("_Color"), Hex(0xFF, 0xC0, 0x00));
  EXPECT_EQ(key->lockRender->material()->GetColor("_fres_Color"), Hex(0xFF, 0x9D, 0x00));
  EXPECT_EQ(key->keyRender->material()->GetColor("_Color"), Hex(0xF1, 0x94, 0x08)) << "the hidden key is coloured too";
  EXPECT_EQ(key->keyRender->material()->GetColor("_fres_Color"), Hex(0xFF, 0x9D, 0x00));
  // The height above the vehicle depends on the body: 0.0989 for a Van, 0.11 for a Car.
  EXPECT_EQ(key->transform()->localPosition(), (engine::Vector3{0, 0.0989f, 0}));
  // A second SetUp on the same marker must undo the first. The height follows the type passed in,
  // although the parent is still the Van.
  key->SetUp(KeyType::key_1, BusType::Car);
  EXPECT_TRUE(key->keyRender->gameObject()->activeSelf());
  EXPECT_EQ(key->transform()->localPosition(), (engine::Vector3{0, 0.11f, 0}));
}

TEST(ItemKeys, TeardownFramesFollowTheApiLevel) {
  struct Case {
    int api;
    bool android;
    int frames;  // frames after the dispose until the marker is gone
  };
  // Three frames are needed only on Android at level 35. Level 34, an unknown level of 0, and 35
  // on another platform all take one.
  for (Case c : {Case{34, true, 1}, Case{35, true, 3}, Case{0, true, 1}, Case{35, false, 1}}) {
    SCOPED_TRACE(c.api);
    boardtest::BoardScene s;
    // The settings must be in place before the dispose, which picks the teardown by them.
    platform::Device::settings().androidApiLevel = c.api;
    platform::Device::settings().isAndroid = c.android;
    Bus* car = JunkPile::ins->GetBus(BusType::Car, JunkColor::Blue, {0, 0, -10}, {});
    car->keyType = KeyType::key_2;
    car->SetUpKey();
    engine::Ref<ItemKey> key = car->_itemKey;
    ASSERT_TRUE(key);
    car->DisposeItemKeyImmediate();
    // The vehicle lets go of its marker at once and the animator is switched off, even when the
    // object itself lives on for some frames.
    EXPECT_FALSE(car->_itemKey);
    EXPECT_FALSE(key->_animator->enabled());
    int frames = 0;
    // The limit of ten ends the loop with a failed comparison if the marker is never destroyed.
    while (key && frames < 10) {
      s.h.RunFrames(1);
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(ItemKey::NeedsExtendedAnimatorTeardown(), c.frames == 3);
  }
}

// A key vehicle (0) in front, the lock vehicle (1) beside it; both ways are free.
std::unique_ptr<BusLevelSO> KeyLevel(KeyType key, KeyType lock) {
  return MakeLevel({{-1.5f, -8, BusType::Car, JunkColor::Blue}, {1.5f, -8, BusType::Van, JunkColor::Red}},
                   [key, lock](BusLevelSO& l) {
                     // The first number is the vehicle's index in the list above.
                     l.keyDatas.push_back({0, key});
                     l.keyDatas.push_back({1, lock});
                   });
}

TEST(ItemKeys, TheKeyFliesToItsLockAfterParking) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(KeyLevel(KeyType::key_1, KeyType::lock_1)));
  Bus* keyBus = b.At(0);
  Bus* lockBus = b.At(1);
  ASSERT_TRUE(keyBus->_itemKey && lockBus->_itemKey);
  EXPECT_TRUE(lockBus->IsLockBus());
  EXPECT_TRUE(lockBus->CurrentGrayMat) << "a lock vehicle is gray";
  // A lock vehicle can't be used yet, so it must not be listed with the ground vehicles until its
  // lock opens.
  EXPECT_FALSE(b.InGround(1));
  EXPECT_TRUE(b.InGround(0)) << "a key vehicle stays a ground vehicle";
  EXPECT_FALSE(keyBus->arrowObject->activeSelf());
  b.Tap(1);
  EXPECT_TRUE(lockBus->IsStayOnBusZone) << "a lock vehicle ignores taps";
  // Copies taken before the tap, because the vehicles drop their own references while the markers
  // must still be watched.
  engine::Ref<ItemKey> flying = keyBus->_itemKey, lockKey = lockBus->_itemKey;
  b.Tap(0);
  // The key does not start when its vehicle drives off, but once it has arrived in its slot.
  ASSERT_TRUE(b.h.RunUntil([&] { return keyBus->CurrentParkSlot && keyBus->CurrentParkSlot->IsBusArrive; }, 10));
  b.h.RunFrames(1);
  // Detached from its vehicle, the key can fly across the board on its own.
  EXPECT_EQ(flying->transform()->parent(), nullptr) << "the key left its vehicle";
  // The lock vehicle's key type becomes none when the key arrives; by then both markers have been
  // destroyed.
  ASSERT_TRUE(b.h.RunUntil([&] { return lockBus->keyType == KeyType::none; }, 4));
  EXPECT_FALSE(flying);
  EXPECT_FALSE(lockKey);
  EXPECT_TRUE(keyBus->arrowObject->activeSelf());
  // The gray fades over a short time, after which the vehicle is back on the shared material of
  // its colour, not on a private copy.
  b.h.RunFor(0.7);
  EXPECT_EQ(lockBus->mainColorRend[0]->sharedMaterial(),
            JunkPile::ins->busMats[static_cast<size_t>(JunkColor::Red)].get())
      << "back in its colour";
  EXPECT_TRUE(b.InGround(1));
  b.Tap(1);
  EXPECT_FALSE(lockBus->IsStayOnBusZone) << "tappable now";
}

TEST(ItemKeys, TheFlightStopsWhenTheLockMarkerIsGone) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(KeyLevel(KeyType::key_1, KeyType::lock_1)));
  Bus* keyBus = b.At(0);
  Bus* lockBus = b.At(1);
  b.Tap(0);
  ASSERT_TRUE(b.h.RunUntil([&] { return keyBus->CurrentParkSlot && keyBus->CurrentParkSlot->IsBusArrive; }, 10));
  // The marker goes just as the key vehicle arrives, so the flight loses its target.
  engine::Object::Destroy(lockBus->_itemKey->gameObject());
  b.h.RunFor(3);
  // Without a marker to reach, nothing is unlocked, yet the key vehicle must still be tidied up.
  EXPECT_EQ(lockBus->keyType, KeyType::lock_1) << "still locked";
  EXPECT_TRUE(keyBus->arrowObject->activeSelf()) << "the key vehicle's arrow shows again";
}

TEST(ItemKeys, NoFlightWithoutAMatchingLock) {
  ItemBoard b;  // a level the validator refuses (key_2 has no lock), made by hand on a plain board
  ASSERT_TRUE(
      b.Load(MakeLevel({{-1.5f, -8, BusType::Car, JunkColor::Blue}, {1.5f, -8, BusType::Van, JunkColor::Red}})));
  Bus* keyBus = b.At(0);
  // The types are set after loading, and SetUpKey then builds the markers from them.
  keyBus->keyType = KeyType::key_2;
  keyBus->SetUpKey();
  b.At(1)->keyType = KeyType::lock_1;
  b.At(1)->SetUpKey();
  engine::Ref<ItemKey> key = keyBus->_itemKey;
  b.Tap(0);
  ASSERT_TRUE(b.h.RunUntil([&] { return keyBus->CurrentParkSlot && keyBus->CurrentParkSlot->IsBusArrive; }, 10));
  b.h.RunFor(3);
  // Number 2 does not fit lock 1, so the flight never starts and the marker stays attached.
  EXPECT_TRUE(key) << "the key stays on its vehicle";
  EXPECT_EQ(key->transform()->parent(), keyBus->transform());
  EXPECT_EQ(b.At(1)->keyType, KeyType::lock_1);
}

// Two key vehicles (0, 1), a vehicle that is no key (2), and one under a key mould (3).
TEST(ItemKeys, AKeyMouldOpensAtItsSecondDeliveredKey) {
  ItemBoard b;
  ASSERT_TRUE(b.Load(MakeLevel({{-3, -8}, {-1.5f, -8}, {0, -8}, {3, -10}}, [](BusLevelSO& l) {
    ItemMoldData d;
    d.itemMoldType = ItemMoldType::RequireKey;
    d.indexList = {3};
    // Vehicles 0 and 1 carry the two keys. The number of keys to deliver comes from this list.
    d.keyIndexList = {0, 1};
    d.numberOfBus = 7;  // not read by a key mould
    d.coverPosition = {3, 0, -10};
    d.coverScale = {1, 1, 1};
    l.itemMoldDataList.push_back(d);
  })));
  ItemMold* mold = JunkPile::ins->activeItemMolds.front().get();
  ASSERT_EQ(mold->keyLockList.size(), 2u);
  // Shows 2 from the key list; the 7 set above would appear here if it were used.
  EXPECT_EQ(mold->keyReqText->text, "2");
  ItemKeyLock* first = mold->keyLockList[0].get();
  EXPECT_EQ(first->KeyBus(), b.At(0));
  // A key without a parent does not move with its vehicle, nor is it removed with it.
  EXPECT_EQ(first->keyTrans->parent(), nullptr) << "the key stays where its vehicle stood";
  EXPECT_FALSE(b.At(0)->arrowObject->activeSelf());
  b.h.RunFor(0.5);
  EXPECT_GT(first->keyTrans->position().y, 0.05f) << "bobbing";

  // A departure reaches the mould whoever leaves, so it must check that a key's own vehicle is the
  // one gone.
  b.Tap(2);
  EXPECT_FALSE(first->isUnlocked) << "its vehicle still stands";
  EXPECT_EQ(mold->busMoveRemain, 2);
  b.Tap(0);
  EXPECT_TRUE(first->isUnlocked);
  EXPECT_EQ(mold->keyReqText->text, "1");
  EXPECT_TRUE(b.At(0)->arrowObject->activeSelf());
  // Another departure finds vehicle 0 still gone. Its key must not count again, or the mould would
  // open one key early.
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_EQ(mold->busMoveRemain, 1) << "delivered once";
  EXPECT_FALSE(mold->IsReleased());
  // The second key brings the count from 1 to 0, which opens the mould and frees the vehicle under
  // it.
  b.Tap(1);
  EXPECT_TRUE(mold->IsReleased());
  EXPECT_TRUE(b.At(3)->IsTouchable);

  // The key has no parent, so it would outlive the recalled mould unless it is destroyed
  // explicitly.
  engine::Ref<engine::GameObject> keyObject = first->keyObject;
  JunkPile::ins->RecallAll();
  b.h.RunFrames(2);
  EXPECT_FALSE(keyObject) << "the keys go with their mould";
}

}  // namespace
