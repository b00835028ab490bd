// Pack impressions: keys, counts across restarts, durations, clicks and purchases while shown.
#include <gtest/gtest.h>

#include "monetisation/IapFixture.h"

using namespace iap_test;

namespace {

// Marks screen objects as showing packs, lets game time run, hides them and reads the resulting
// iap_show events back as plain records. An impression is reported once its object is switched off
// and frames have run, so the tests hide the object and step two frames before they look. Counts
// and start times are kept per kind, under a key built from the texts and pack ids given when
// marking. Clicks and purchases reach live impressions through the tracker's listeners. A second
// Shop on the same folders plays the part of a restart.
struct Shown {
  std::string placement, showType, trigger, packs;
  int64_t index = 0, level = 0, duration = 0;
  bool purchased = false, clicked = false;
};

// Reads the parameters by position, so the order in which the event is filled is part of what is
// tested. The texts and integers are dereferenced unchecked: each parameter must hold the kind
// read here.
std::vector<Shown> Impressions(Shop& s) {
  std::vector<Shown> out;
  for (const auto& e : s.analytics().EventsNamed("iap_show")) {
    const auto& p = e.parameters;
    // Takes a flag either as an integer, where non-zero is true, or as the text "true".
    const auto flag = [](const platform::Parameter& x) {
      return x.integer() ? *x.integer() != 0 : (x.text() && *x.text() == "true");
    };
    out.push_back({*p[0].text(), *p[1].text(), *p[2].text(), *p[3].text(), *p[4].integer(), *p[5].integer(),
                   *p[6].integer(), flag(p[7]), flag(p[8])});
  }
  return out;
}

engine::GameObject* Screen(const char* name) { return engine::GameObject::Create(name); }

TEST(IapImpressions, CountsPerKindSurviveARestartAndTheDurationIsReported) {
  Folders f;
  const std::string key = IAPPackShowEventHandler::MakeKey("home_popup", "pack", "home_popup",
                                                           {IAPPrime::STARTER_PACK, IAPPrime::REMOVE_ADS});
  // The parts are joined without a separator, and the saved counts are looked up by this exact
  // text. A change in how it is built would lose the counts already saved.
  EXPECT_EQ(key, "home_popuppackhome_popupcom.velorim.starterpackcom.velorim.removeads");
  {
    Shop s(f.data.path(), f.store.path());
    s.Boot();
    auto* offer = Screen("Offer");
    s.tracker->MarkIapShow(offer, "home_popup", "pack", "home_popup",
                           std::vector<std::string>{IAPPrime::STARTER_PACK, IAPPrime::REMOVE_ADS});
    s.h->RunFor(2.0);
    // Hiding the object ends the impression.
    offer->SetActive(false);
    s.h->RunFrames(2);
    auto shown = Impressions(s);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].packs, "com.velorim.starterpack,com.velorim.removeads");
    EXPECT_EQ(shown[0].index, 1);
    EXPECT_EQ(shown[0].level, 11);
    EXPECT_EQ(shown[0].duration, 2);
    s.h->Pause();  // saves the counts
  }
  Shop again(f.data.path(), f.store.path());
  again.Boot();
  // Read before anything is marked in this run, so the 1 can only come from the saved data.
  EXPECT_EQ(again.tracker->showIndexDictionary[key], 1);
  auto* offer = Screen("Offer");
  again.tracker->MarkIapShow(offer, "home_popup", "pack", "home_popup",
                             std::vector<std::string>{IAPPrime::STARTER_PACK, IAPPrime::REMOVE_ADS});
  offer->SetActive(false);
  again.h->RunFrames(2);
  ASSERT_EQ(Impressions(again).size(), 1u);
  // The loaded count of 1 goes up by one, where a lost count would give 1 again.
  EXPECT_EQ(Impressions(again)[0].index, 2);
}

// 2.5 and 3.5 are exact in a float, so they are true ties and go to the even neighbours 2 and 4.
// 2.51 is past the tie and goes up to 3.
TEST(IapImpressions, DurationsRoundHalfToEven) {
  EXPECT_EQ(IAPPackShowEventHandler::RoundDuration(2.5f), 2);
  EXPECT_EQ(IAPPackShowEventHandler::RoundDuration(3.5f), 4);
  EXPECT_EQ(IAPPackShowEventHandler::RoundDuration(2.51f), 3);
}

TEST(IapImpressions, TwoOfOneKindShareTheLaterStart) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  auto* first = Screen("First");
  auto* second = Screen("Second");
  s.tracker->MarkIapShow(first, "ingame_lose", "pack", "ingame_lose_popup", IAPPrime::REVIVE_PACK);
  s.h->RunFor(2.0);
  // The same four values as the first call, so both impressions fall under one key and this call
  // moves the shared start to 2 s.
  s.tracker->MarkIapShow(second, "ingame_lose", "pack", "ingame_lose_popup", IAPPrime::REVIVE_PACK);
  s.h->RunFor(1.0);
  first->SetActive(false);
  second->SetActive(false);
  s.h->RunFrames(2);
  auto shown = Impressions(s);
  ASSERT_EQ(shown.size(), 2u);
  // The first screen was up for 3 s but reports 3 - 2 = 1.
  EXPECT_EQ(shown[0].duration, 1);  // measured from the second start
  EXPECT_EQ(shown[1].duration, 1);
  // The indexes are 1 and 2. Their sum is checked, so it does not matter which event comes first.
  EXPECT_EQ(shown[0].index + shown[1].index, 3);
}

TEST(IapImpressions, ClicksAndPurchasesMarkEveryLiveImpressionHoldingTheProduct) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  auto* shop = Screen("Shop");
  auto* slot = Screen("Slot");
  auto* other = Screen("Other");
  s.tracker->MarkIapShow(shop, "home_shop", "shop", "icon_shop_home_click",
                         std::vector<std::string>{IAPPrime::MINI_TICKETS, IAPPrime::MEGA_BUNDLE});
  s.tracker->MarkIapShow(slot, "ingame_slot", "pack", "icon_slot_ingame_popup", IAPPrime::MINI_TICKETS);
  s.tracker->MarkIapShow(other, "ingame_booster", "pack", "icon_booster_ingame_popup", IAPPrime::BOOSTER_PACK);
  s.Buy(IAPPrime::MINI_TICKETS);  // clicked at the request, purchased at the grant
  shop->SetActive(false);
  slot->SetActive(false);
  other->SetActive(false);
  s.h->RunFrames(2);
  auto shown = Impressions(s);
  ASSERT_EQ(shown.size(), 3u);
  for (const auto& x : shown) {
    SCOPED_TRACE(x.placement);
    // Mini tickets are in the shop's list and are the slot's single pack. The booster screen does
    // not hold them and must stay unmarked.
    const bool holds = x.placement != "ingame_booster";
    EXPECT_EQ(x.clicked, holds);
    EXPECT_EQ(x.purchased, holds);
  }
  EXPECT_EQ(shown[0].placement, "home_shop");
  EXPECT_EQ(shown[0].packs, "");  // the shop reports no pack ids
}

TEST(IapImpressions, EnteringALevelDropsTheListeners) {
  Folders f;
  Shop s(f.data.path(), f.store.path());
  s.Boot();
  auto* offer = Screen("Offer");
  s.tracker->MarkIapShow(offer, "ingame_victory", "pack", "ingame_victory_popup", IAPPrime::REMOVE_ADS);
  // Shows that a listener was there to drop, otherwise the unclicked result below would prove
  // nothing.
  EXPECT_EQ(s.tracker->onIapClicked.Count(), 1u);
  s.tracker->ClearEvent();
  s.tracker->OnIapPackClicked(IAPPrime::REMOVE_ADS);
  offer->SetActive(false);
  s.h->RunFrames(2);
  auto shown = Impressions(s);
  // The impression is still reported after its listeners are gone. It just no longer learns of
  // clicks.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].clicked);
}

TEST(IapImpressions, AnUnreadableSavedMapStartsEmpty) {
  // In turn: no JSON, no object, a text value, a fraction, and a whole number above 2147483647,
  // the largest 32-bit int.
  for (const char* text : {"not json", "[1, 2]", "{\"a\": \"x\"}", "{\"a\": 1.5}", "{\"a\": 99999999999}"}) {
    SCOPED_TRACE(text);
    // Starts with an entry, so the empty map below shows that a failed parse clears what was
    // there.
    std::map<std::string, int> out{{"kept", 1}};
    EXPECT_FALSE(IAPPackShowEventHandler::ParseShowIndex(text, out));
    EXPECT_TRUE(out.empty());
  }
  std::map<std::string, int> out;
  EXPECT_TRUE(IAPPackShowEventHandler::ParseShowIndex("{\"k\": 3}", out));
  EXPECT_EQ(out["k"], 3);
}

}  // namespace
