// Colour links on the game scene: swaps at other vehicles' departures with the blend and the taken
// mark, the end of the link (leaving, the clear pick) and the board's clear.
#include <gtest/gtest.h>

#include "board/items/ColorLink.h"
#include "board/items/ItemsBoard.h"

using namespace itemstest;

namespace {

// Both vehicles have the same body and different normal colours, as the validator asks of a link.
// They are members declared before the link, so they exist when Setup joins them.
struct LinkBoard : Board {
  Bus* red = Car({-3, 0, -10}, JunkColor::Red);
  Bus* blue = Car({-1.5f, 0, -10}, JunkColor::Blue);
  ColorLink* link = JunkPile::ins->GetColorLink();
  LinkBoard() { link->Setup(red, blue); }
  float Rainbow(const engine::Ref<engine::Material>& m) const { return m->GetFloat(ColorLink::RAINBOW_PER()); }
};

TEST(ColorLinks, SwapAtEveryOtherDepartureWithTheBlend) {
  LinkBoard s;
  ASSERT_TRUE(s.link->mat && s.link->subMat);
  // The blend writes to the material, so each link needs its own copy; a shared one would change
  // other vehicles too.
  EXPECT_EQ(s.red->mainColorRend[0]->sharedMaterials[0], s.link->mat.get()) << "a private transit copy";
  EXPECT_FALSE(Board::InGround(s.red) || Board::InGround(s.blue));
  // The first vehicle's material blends towards the colour of its partner.
  EXPECT_EQ(s.link->mat->GetColor(ColorLink::TARGET_COLOR()), JunkPile::ins->GetColor(JunkColor::Blue));
  EXPECT_EQ(s.link->effectTrans->parent(), s.red->transform());

  // An odd number of departures leaves the colours exchanged, an even number restores them.
  const JunkColor expected[3][2] = {
      {JunkColor::Blue, JunkColor::Red}, {JunkColor::Red, JunkColor::Blue}, {JunkColor::Blue, JunkColor::Red}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    s.SendOff(s.Car({1.5f * static_cast<float>(i), 0, -10}));
    EXPECT_EQ(s.red->color, expected[i][0]);
    EXPECT_EQ(s.blue->color, expected[i][1]);
  }
  // The blend value runs to 1 on the first swap, back to 0 on the second and to 1 again on the
  // third.
  EXPECT_FLOAT_EQ(s.link->curFloat, 1);
  EXPECT_FLOAT_EQ(s.link->subMat->GetFloat(ColorLink::FLOAT()), 1);
}

TEST(ColorLinks, ASwapMidBlendStartsFromTheCurrentValueAndTheTakenMarkFollowsTheColour) {
  LinkBoard s;
  s.red->IsBusTaken = true;
  // Raising the event directly gives a departure without a vehicle driving, so the time between
  // two swaps is exact.
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_FALSE(s.red->IsBusTaken);
  EXPECT_TRUE(s.blue->IsBusTaken) << "blue now carries red, whose passengers were called";
  // Half the blend is reached after 0.14 s, so the whole takes about 0.28 s.
  s.h.RunFor(0.14f);
  const float mid = s.link->curFloat;
  EXPECT_NEAR(mid, 0.5f, 0.08f);
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_TRUE(s.red->IsBusTaken);
  s.h.RunFor(0.14f);
  // From 0.5, half of the way back to 0 gives 0.25; a restart from 1 would give 0.5 here.
  EXPECT_NEAR(s.link->curFloat, mid / 2, 0.08f) << "from the current value back to 0, not from 1";
  s.h.RunFor(0.3f);
  EXPECT_FLOAT_EQ(s.link->curFloat, 0);
}

TEST(ColorLinks, EndForGoodWhenOneLeavesOrIsTheClearPick) {
  {
    LinkBoard s;
    // The leaving vehicle raises the same departure event, so the link must end before it would
    // swap.
    ASSERT_TRUE(s.Press(s.red));
    EXPECT_FALSE(s.link->isActive);
    EXPECT_EQ(s.blue->color, JunkColor::Blue) << "the leaving one ends the link, no swap";
    // The rainbow effect fades after the end: below half at 0.24 s, gone at 0.36 s.
    s.h.RunFor(0.24f);
    EXPECT_GT(s.Rainbow(s.link->subMat), 0) << "still fading at 0.24 s";
    EXPECT_LT(s.Rainbow(s.link->subMat), 0.5f);
    s.h.RunFor(0.12f);
    EXPECT_FLOAT_EQ(s.Rainbow(s.link->subMat), 0);
    // The partner becomes an ordinary ground vehicle again, while the one that left must not be
    // listed.
    EXPECT_TRUE(Board::InGround(s.blue));
    EXPECT_FALSE(Board::InGround(s.red));
    s.h.RunFor(3);
    s.red->CurrentParkSlot->ReleaseBus();
    // A later departure by a third vehicle shows that the link does not come back to life.
    s.SendOff(s.Car({1.5f, 0, -10}));
    EXPECT_EQ(s.blue->color, JunkColor::Blue);
  }
  {
    LinkBoard s;
    // Being the clear pick ends the link at the next departure, in place of the swap.
    BusStation::cur->CurrentVipBus = s.blue;
    VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
    EXPECT_FALSE(s.link->isActive);
    EXPECT_EQ(s.red->color, JunkColor::Red);
    EXPECT_TRUE(Board::InGround(s.red) && Board::InGround(s.blue)) << "both still stand on the board";
  }
}

TEST(ColorLinks, GoWithTheBoard) {
  LinkBoard s;
  // These references turn false once their object is destroyed, which the checks below rely on.
  engine::Ref<engine::GameObject> marker = s.link->effectObject;
  engine::Ref<ColorLink> link(s.link);
  JunkPile::ins->RecallAll();
  // The pool may hand out one of the link's former vehicles. If the recalled link still listened,
  // the event below could repaint it.
  Bus* again = JunkPile::ins->GetBus(BusType::Car, JunkColor::Green, {0, 0, -12}, Quaternion::identity());
  VoidEventChannelSO::TriggerEvent(VoidEventType::OnBusMoveOutParkZone);
  EXPECT_EQ(again->color, JunkColor::Green) << "a recalled link no longer answers, even before it is gone";
  // Destruction takes effect with the frame, so the link and its marker are checked only after one
  // has run.
  s.h.RunFrames(1);
  EXPECT_FALSE(link);
  EXPECT_FALSE(marker) << "the markers on the vehicles go with it";
  EXPECT_TRUE(JunkPile::ins->activeColorLinks.empty());
}

}  // namespace
