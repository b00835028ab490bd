// The cloud copy's range check: a copy from the server is refused whole when a count is
// negative, a stamp is no date or the free-gift time is not a number of seconds (a level past the
// level list is kept: the list loops); the copy round-trips through the engine's JSON utility in field order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/DailyLoginDataFragment.h"
#include "features/DailyRewardDataFragment.h"
#include "server/PlayerSavedData.h"
#include "server/PlayerServerData.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

namespace {

// Builds a new copy that passes the range check, its dates held as raw ToBinary numbers. Tests
// edit the copy they get and call this again for the unchanged values, so a field out of range
// here would upset several of them.
PlayerServerData Valid() {
  PlayerServerData c;
  c.l = 12;
  c.t = 500;
  c.jDL = engine::DateTime(2025, 2, 3).ToBinary();
  c.dLT = engine::DateTime(2026, 1, 1).ToBinary();
  c.dRT = engine::DateTime(2222, 1, 1).ToBinary();
  c.tTL = engine::DateTime(2026, 1, 5, 0, 0, 0).ToBinary();
  c.fL = {true, false, false, false};
  return c;
}

// Each case makes at most one edit to its own Valid() copy, so the reason can name just one field.
// The edits are lambdas without captures because edit is a plain function pointer.
TEST(CloudCopy, ACopyOutOfRangeIsRefusedNamingTheField) {
  struct Case {
    const char* what;
    void (*edit)(PlayerServerData&);
    const char* field;  // "" when in range
  };
  const Case cases[] = {
      {"a valid copy", [](PlayerServerData&) {}, ""},
      {"negative gold", [](PlayerServerData& c) { c.t = -1; }, "t"},
      {"negative treasure level", [](PlayerServerData& c) { c.cL = -2; }, "cL"},
      {"negative level", [](PlayerServerData& c) { c.l = -1; }, "l"},
      {"a first-open stamp past the last date", [](PlayerServerData& c) { c.jDL = 0x3FFFFFFFFFFFFFFFLL; }, "jDL"},
      {"a reward stamp past the last date", [](PlayerServerData& c) { c.dRT = 0x3FFFFFFFFFFFFFF0LL; }, "dRT"},
      {"a free-gift time that is not a number", [](PlayerServerData& c) { c.lFT = std::nan(""); }, "lFT"},
      {"a negative free-gift time", [](PlayerServerData& c) { c.lFT = -5; }, "lFT"},
  };
  velorim::test::Harness h;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerServerData copy = Valid();
    c.edit(copy);
    std::string why;
    const bool ok = copy.IsInRange(why);
    EXPECT_EQ(ok, std::string(c.field).empty()) << why;
    if (!ok) {
      // rfind with start 0 matches at the very beginning or not at all, so the reason must open
      // with the field's name.
      EXPECT_EQ(why.rfind(c.field, 0), 0u) << why;
    }
  }
}

TEST(CloudCopy, TheCopyTravelsAsTextInFieldOrder) {
  velorim::test::Harness h;
  const std::string text = engine::JsonUtility::ToJson(Valid());
  // Only the opening is compared, up to the key of jDL. l and t carry the values from Valid(),
  // while bR, bC and bS, which it never sets, are still written as 0.
  EXPECT_EQ(text.rfind("{\"l\":12,\"t\":500,\"bR\":0,\"bC\":0,\"bS\":0,\"jDL\":", 0), 0u) << text;
  EXPECT_NE(text.find("\"fL\":[true,false,false,false],\"tTL\":"), std::string::npos) << text;
  PlayerSavedData saved;
  saved.d = text;
  const auto back = saved.GetData();
  ASSERT_TRUE(back);
  EXPECT_EQ(back->jDL, Valid().jDL);
  EXPECT_EQ(back->fL, Valid().fL);
  saved.d = "";
  EXPECT_FALSE(saved.GetData());
  // Well-formed JSON, but an array where an object is needed: GetData gives no copy rather than
  // one with default fields.
  saved.d = "[\"not a copy\"]";
  EXPECT_FALSE(saved.GetData());
}

TEST(CloudCopy, TheDailyCalendarsAreRestoredThroughTheirOverrides) {
  velorim::test::Harness h;
  velorim::test::TempFolder folder;
  // Set before the stores load, so that what they keep in PlayerPrefs stays in the temporary
  // folder.
  engine::PlayerPrefs::SetDataFolder(folder.path());
  auto* login = engine::Resources::Keep(std::make_unique<DailyLoginDataFragment>());
  auto* reward = engine::Resources::Keep(std::make_unique<DailyRewardDataFragment>());
  login->OnLoaded();
  reward->OnLoaded();
  login->ResetData();
  reward->ResetData();
  PlayerServerData copy = Valid();
  copy.tDI = 3;
  copy.iCT = true;
  copy.lFT = 77.5;
  copy.fL = {true, true, false, false};
  // No store is passed in: the call finds the two kept above. The login calendar takes dLT, tDI
  // and iCT, the reward calendar dRT, lFT and fL. The dates differ (2026 and 2222), so swapping
  // dLT and dRT would show.
  copy.FetchCurrentData();
  EXPECT_EQ(login->gameData.baseOpenTime, engine::DateTime(2026, 1, 1));
  EXPECT_EQ(login->gameData.baseOpenTimeLong, copy.dLT);
  EXPECT_EQ(login->gameData.trackingDayIndex, 3);
  EXPECT_TRUE(login->gameData.isClaimedToday);
  EXPECT_EQ(reward->gameData.baseOpenTime, engine::DateTime(2222, 1, 1));
  EXPECT_EQ(reward->gameData.lastFreeTime, 77.5);
  EXPECT_EQ(reward->gameData.itemFlags, (std::vector<bool>{true, true, false, false}));

  PlayerServerData back;
  // back starts with default fields, so the values compared below come out of the stores.
  back.GetCurrentData();
  EXPECT_EQ(back.dLT, copy.dLT);
  EXPECT_EQ(back.tDI, 3);
  EXPECT_EQ(back.fL, copy.fL);

  // Prize flags that are not exactly four leave the store's flags as they are.
  copy.fL = {false};
  copy.FetchCurrentData();
  EXPECT_EQ(reward->gameData.itemFlags, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
