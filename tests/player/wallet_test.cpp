/*
 * Checks the player's wallet: gold, boosters, lives with their regeneration timer, unlimited
 * lives, and rewards held as pending until credited. Table tests reset the wallet, prepare a
 * state, clear the recorded analytics, make one change, then compare the balance and the exact
 * events. Restart tests save from one Session and boot a second on the same folder, so they end
 * the fixture's own session first. Times are absolute root seconds, so expectations are written
 * relative to the current time and need the device clock to stand still between a call and its
 * check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "features/TreasureDataFragment.h"
#include "player/PlayerFixture.h"

using engine::JsonConvert;
using engine::PlayerPrefs;
using player_test::Session;
using player_test::TempFolder;
using R = ResourcesDataFragment;

namespace {

/// "name{param:kind=value,...}" for every event the wallet sent since the last clear.
std::vector<std::string> Sent(Session& s) {
  std::vector<std::string> out;
  for (const auto& e : s.analytics().Events()) {
    std::string line = e.name + "{";
    for (size_t i = 0; i < e.parameters.size(); ++i) {
      const auto& p = e.parameters[i];
      if (i) line += ",";
      line += p.name;
      // The kind tag makes a value sent as another type fail the comparison: currency events carry
      // the level as text (t=8), booster gains carry it as an integer (i=8).
      if (p.text()) line += ":t=" + *p.text();
      if (p.integer()) line += ":i=" + std::to_string(*p.integer());
      // A whole number prints without a fraction, so a real count of 2.0 reads "r=2" in the
      // expected strings.
      if (p.real()) line += ":r=" + fmt::format("{}", *p.real());
    }
    out.push_back(line + "}");
  }
  return out;
}

// The folder is declared before the session, so it is destroyed after it and still exists while
// the session shuts down.
class Wallet : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Session>(dir.path());
    s->BootAndLoad();
    s->level->gameData.level = 7;  // level number 8, past the baby-sit levels
    // Drop whatever booting reported, so a test sees only the events of its own changes.
    s->analytics().ClearRecords();
  }
  // Valid only while the fixture's session exists. Tests that call s.reset() must use the wallet
  // of the session they open themselves.
  R& w() { return *s->wallet; }
  double now() { return R::GetNowRootSeconds(); }

  TempFolder dir;
  std::unique_ptr<Session> s;
};

// One wallet change and its outcome. A null prepare leaves the wallet as reset. A balance function
// may pack two values into one number, so that a single comparison covers both. The event list is
// exact and ordered, and an empty list means the change must report nothing.
struct ChangeCase {
  const char* what;
  std::function<void(R&)> prepare;
  std::function<void(R&)> change;
  std::function<int(const R&)> balance;
  int expected;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(Wallet, GainsAndSpendsReportTheirPlacements) {
  const std::string earnGold = "earn_virtual_currency{virtual_currency_name:t=gold,value:i=";
  const std::string ace = ",level:t=8,is_aquired_by_ace:t=False}";
  auto gold = [](const R& r) { return r.Gold(); };
  // Cases start from 300 gold, 5 lives and no boosters. With a last argument of true, the amount
  // is taken from the pending balance and capped by it: asking for 500 with 120 pending gives 300
  // + 120 = 420. That credit is silent because the grant already reported it, as the last two
  // cases show. In the packed balances, 120300 means 120 pending and 300 gold, and 30 means 3
  // sorts in hand and none pending.
  const ChangeCase cases[] = {
      {"gold gain",
       nullptr,
       [](R& r) { r.AddGold(50, "SPIN", false); },
       gold,
       350,
       {earnGold + "50,source:t=SPIN" + ace}},
      {"gold gain of 0 is reported",
       nullptr,
       [](R& r) { r.AddGold(0, "SPIN", false); },
       gold,
       300,
       {earnGold + "0,source:t=SPIN" + ace}},
      {"gold spend goes below 0 unchecked",
       nullptr,
       [](R& r) { r.AddGold(-450, "BUY ADS SLOT", false); },
       gold,
       -150,
       {"spend_virtual_currency{virtual_currency_name:t=gold,value:i=450,spend_source:t=BUY ADS SLOT,level:t=8}"}},
      {"pending gold credits only what is pending, silently",
       [](R& r) { r.gameData.pendingGold = 120; },
       [](R& r) { r.AddGold(500, "", true); },
       gold,
       420,
       {}},
      {"refresh gain",
       nullptr,
       [](R& r) { r.AddRefresh(2, "TUT", false); },
       [](const R& r) { return r.SwapCarNum(); },
       2,
       {"g_gameplay_earn_booster{booster:t=REFRESH,source:t=TUT,count:r=2,level:i=8,is_aquired_by_ace:t=False}"}},
      {"clear spend",
       [](R& r) { r.gameData.vipBusNum = 1; },
       [](R& r) { r.AddClear(-1, "INGAME", false); },
       [](const R& r) { return r.VipBusNum(); },
       0,
       {"g_gameplay_booster{level:t=8,booster:t=CLEAR}"}},
      {"sort pending credit",
       [](R& r) { r.gameData.pendingSwapMinion = 3; },
       [](R& r) { r.AddSort(5, "", true); },
       [](const R& r) { return r.SwapMinionNum() * 10 + r.gameData.pendingSwapMinion; },
       30,
       {}},
      {"life loss",
       nullptr,
       [](R& r) { r.AddLives(-1, "LOSE", false); },
       [](const R& r) { return r.Lives(); },
       4,
       {"spend_virtual_currency{virtual_currency_name:t=lives,value:i=1,spend_source:t=LOSE,level:t=8}"}},
      {"lives gain reports the asked amount, capped at 5",
       [](R& r) { r.gameData.lives = 2; },
       [](R& r) { r.AddLives(10, "SHOP", false); },
       [](const R& r) { return r.Lives(); },
       5,
       {"earn_virtual_currency{virtual_currency_name:t=lives,value:i=10,source:t=SHOP" + ace}},
      {"life loss at 0 stays 0",
       [](R& r) { r.gameData.lives = 0; },
       [](R& r) { r.AddLives(-1, "LOSE", false); },
       [](const R& r) { return r.Lives(); },
       0,
       {"spend_virtual_currency{virtual_currency_name:t=lives,value:i=1,spend_source:t=LOSE,level:t=8}"}},
      {"pending gold grant reports at once",
       nullptr,
       [](R& r) { r.PendingGold(120, "VICTORY_BONUS"); },
       [](const R& r) { return r.gameData.pendingGold * 1000 + r.Gold(); },
       120300,
       {earnGold + "120,source:t=VICTORY_BONUS" + ace}},
      {"pending booster grant reports at once",
       nullptr,
       [](R& r) { r.PendingVipBus(2, "SPIN"); },
       [](const R& r) { return r.gameData.pendingVipBus * 10 + r.VipBusNum(); },
       20,
       {"g_gameplay_earn_booster{booster:t=CLEAR,source:t=SPIN,count:r=2,level:i=8,is_aquired_by_ace:t=False}"}},
  };
  for (const auto& k : cases) {
    w().ResetData();
    if (k.prepare) k.prepare(w());
    // Clear after the preparation and right before the change, so only the change's own events are
    // compared.
    s->analytics().ClearRecords();
    k.change(w());
    EXPECT_EQ(k.balance(w()), k.expected) << k.what;
    EXPECT_EQ(Sent(*s), k.events) << k.what;
  }
}

// CreditReward has three modes: Now adds to the balance, Pending sets the amount aside and reports
// it at once, and FromPending moves a set-aside amount into the balance without reporting it
// again.
TEST_F(Wallet, EventPrizesCreditOneKindNowOrAsPending) {
  using K = TreasureRewardType;
  using C = R::Credit;
  const std::string ace = ",level:t=8,is_aquired_by_ace:t=False}";
  const std::string earnGold = "earn_virtual_currency{virtual_currency_name:t=gold,value:i=";
  // Event names differ from the wallet's field names: REFRESH is the SwapCar count, CLEAR is
  // VipBus and SORT is SwapMinion.
  auto booster = [&](const std::string& name, int count, const std::string& source) {
    return "g_gameplay_earn_booster{booster:t=" + name + ",source:t=" + source + ",count:r=" + std::to_string(count) +
           ",level:i=8,is_aquired_by_ace:t=False}";
  };
  // Balances are doubles here because unlimited lives are measured in seconds. The credited flag
  // is the value CreditReward must return.
  struct Case {
    const char* what;
    K kind;
    int amount;
    C how;
    std::function<void(R&)> prepare;
    std::function<double(R&)> balance;
    double expected;
    bool credited;
    std::vector<std::string> events;
  };
  // Each kind gets a different pending amount, so crediting from the wrong one gives a wrong
  // balance.
  auto pendingAll = [](R& r) {
    r.gameData.pendingGold = 120;
    r.gameData.pendingSwapCar = 1;
    r.gameData.pendingVipBus = 2;
    r.gameData.pendingSwapMinion = 3;
  };
  // Packed balances put the pending part in the higher digits. Taking 1 clear from 2 pending
  // leaves 1 and credits 1, giving 11; asking for 5 sorts with 3 pending credits 3 and leaves 0,
  // giving 3. A Live amount is in minutes, so 15 becomes 900 seconds, and it sends no event in
  // either mode tested.
  const Case cases[] = {
      {"gold now",
       K::Gold,
       50,
       C::Now,
       nullptr,
       [](R& r) { return r.Gold(); },
       350,
       true,
       {earnGold + "50,source:t=King_Cup" + ace}},
      {"refresh now",
       K::Refresh,
       2,
       C::Now,
       nullptr,
       [](R& r) { return r.SwapCarNum(); },
       2,
       true,
       {booster("REFRESH", 2, "King_Cup")}},
      {"clear now",
       K::Clear,
       3,
       C::Now,
       nullptr,
       [](R& r) { return r.VipBusNum(); },
       3,
       true,
       {booster("CLEAR", 3, "King_Cup")}},
      {"sort now",
       K::Sort,
       4,
       C::Now,
       nullptr,
       [](R& r) { return r.SwapMinionNum(); },
       4,
       true,
       {booster("SORT", 4, "King_Cup")}},
      {"gold as pending is reported now",
       K::Gold,
       70,
       C::Pending,
       nullptr,
       [](R& r) { return r.gameData.pendingGold * 1000 + r.Gold(); },
       70300,
       true,
       {earnGold + "70,source:t=King_Cup" + ace}},
      {"refresh as pending",
       K::Refresh,
       1,
       C::Pending,
       nullptr,
       [](R& r) { return r.gameData.pendingSwapCar * 10 + r.SwapCarNum(); },
       10,
       true,
       {booster("REFRESH", 1, "King_Cup")}},
      {"clear as pending",
       K::Clear,
       2,
       C::Pending,
       nullptr,
       [](R& r) { return r.gameData.pendingVipBus * 10 + r.VipBusNum(); },
       20,
       true,
       {booster("CLEAR", 2, "King_Cup")}},
      {"sort as pending",
       K::Sort,
       3,
       C::Pending,
       nullptr,
       [](R& r) { return r.gameData.pendingSwapMinion * 10 + r.SwapMinionNum(); },
       30,
       true,
       {booster("SORT", 3, "King_Cup")}},
      {"gold from pending is capped and silent",
       K::Gold,
       500,
       C::FromPending,
       pendingAll,
       [](R& r) { return r.gameData.pendingGold * 1000 + r.Gold(); },
       420,
       true,
       {}},
      {"refresh from pending",
       K::Refresh,
       1,
       C::FromPending,
       pendingAll,
       [](R& r) { return r.gameData.pendingSwapCar * 10 + r.SwapCarNum(); },
       1,
       true,
       {}},
      {"clear from pending",
       K::Clear,
       1,
       C::FromPending,
       pendingAll,
       [](R& r) { return r.gameData.pendingVipBus * 10 + r.VipBusNum(); },
       11,
       true,
       {}},
      {"sort from pending capped",
       K::Sort,
       5,
       C::FromPending,
       pendingAll,
       [](R& r) { return r.gameData.pendingSwapMinion * 10 + r.SwapMinionNum(); },
       3,
       true,
       {}},
      {"live now is minutes of unlimited lives",
       K::Live,
       15,
       C::Now,
       nullptr,
       [this](R& r) { return r.gameData.unlimitedLivesUntilRootSeconds - now(); },
       900,
       true,
       {}},
      {"live as pending waits for the pending credit",
       K::Live,
       15,
       C::Pending,
       nullptr,
       [](R& r) { return r.gameData.pendingRewardUnlimitedLives + r.gameData.unlimitedLivesUntilRootSeconds; },
       900,
       true,
       {}},
      {"a chest credits nothing",
       K::Chest_1,
       5,
       C::Now,
       nullptr,
       [](R& r) { return r.Gold() + r.SwapCarNum() + r.VipBusNum() + r.SwapMinionNum(); },
       300,
       false,
       {}},
      {"a gift credits nothing as pending either",
       K::Vip_Gift_3,
       5,
       C::Pending,
       nullptr,
       [](R& r) {
         // Sum the pending fields, so a gift wrongly set aside under another kind would show up.
         return r.gameData.pendingGold + r.gameData.pendingSwapCar + r.gameData.pendingVipBus +
                r.gameData.pendingSwapMinion + r.gameData.pendingRewardUnlimitedLives;
       },
       0,
       false,
       {}},
  };
  for (const auto& k : cases) {
    w().ResetData();
    if (k.prepare) k.prepare(w());
    s->analytics().ClearRecords();
    // False tells the caller that the wallet does not hold this kind, as with chests and gifts;
    // balances and events must then stay untouched.
    EXPECT_EQ(w().CreditReward(k.kind, k.amount, "King_Cup", k.how), k.credited) << k.what;
    EXPECT_DOUBLE_EQ(k.balance(w()), k.expected) << k.what;
    EXPECT_EQ(Sent(*s), k.events) << k.what;
  }
}

// A stored number is accepted from 0 up to, but not including, the event's own number of kinds.
// The enum's end is a second limit: with 99 kinds claimed, 5 is still Chest_1, but 17 gives no
// value because Vip_Gift_3, at 16, is the last one.
TEST(WalletRewardKind, StoredNumbersOutsideAnEventsKindsCreditNothing) {
  const struct {
    int32_t value, kinds;
    std::optional<TreasureRewardType> expected;
  } cases[] = {
      {0, 4, TreasureRewardType::Gold},
      {3, 4, TreasureRewardType::Sort},
      {4, 4, std::nullopt},
      {-1, 4, std::nullopt},
      {16, 17, TreasureRewardType::Vip_Gift_3},
      {17, 17, std::nullopt},
      {5, 99, TreasureRewardType::Chest_1},
      {17, 99, std::nullopt},
  };
  for (const auto& k : cases)
    EXPECT_EQ(WalletRewardKind(k.value, k.kinds, "test"), k.expected) << k.value << " of " << k.kinds;
}

// Levels are stored from 0, so the free levels are stored as 0 to 4, and 5 is the first where a
// loss counts. On free levels both gains and losses are ignored; during unlimited lives only
// losses are, and a gain still counts. An ignored change sends no event.
TEST_F(Wallet, BabySitLevelsAndUnlimitedLivesIgnoreLifeChanges) {
  struct Case {
    int level;
    double unlimitedFor;
    int amount;
    int lives;
    bool reported;
  };
  const Case cases[] = {
      {4, 0, -1, 5, false},   {4, 0, 1, 3, false},  {0, 0, -1, 5, false}, {5, 0, -1, 4, true},
      {7, 600, -1, 5, false}, {7, 600, 1, 4, true}, {7, -1, -1, 4, true},  // a period that is over
  };
  for (const Case& k : cases) {
    w().ResetData();
    // Gains start from 3, because at the cap of 5 an applied gain would look the same as an
    // ignored one.
    if (k.amount > 0) w().gameData.lives = 3;
    // A zero in the table means no period at all; -1 sets one that ended a second ago and must no
    // longer protect the player.
    if (k.unlimitedFor != 0) w().gameData.unlimitedLivesUntilRootSeconds = now() + k.unlimitedFor;
    s->level->gameData.level = k.level;
    s->analytics().ClearRecords();
    w().AddLives(k.amount, "X", false);
    EXPECT_EQ(w().Lives(), k.lives) << "level " << k.level << " amount " << k.amount;
    EXPECT_EQ(!s->analytics().Events().empty(), k.reported) << "level " << k.level << " amount " << k.amount;
  }
}

TEST_F(Wallet, LivesLossStartsTheTimerAndTheFirstOutOfLivesOffer) {
  w().AddLives(-1, "LOSE", false);
  // The first loss from full lives starts the timer, with the next life due 1800 seconds later.
  EXPECT_DOUBLE_EQ(w().gameData.nextLifeRegenAtRootSeconds, now() + 1800);
  EXPECT_EQ(JsonConvert::DeserializeObject<R::Data>(PlayerPrefs::GetString(w().key))->lives, 4);  // saved
  w().AddLives(10, "SHOP", false);
  // Back at 5 lives there is nothing to regenerate, so the timer is stopped; 0 stands for no
  // timer.
  EXPECT_EQ(w().gameData.nextLifeRegenAtRootSeconds, 0);
  // Losing the last life raises the first-time offer at stored level 19 but not at 20, so the
  // limit lies between the two. The reset at the start of each pass clears the flag set by the
  // previous one.
  for (int level : {19, 20}) {
    w().ResetData();
    w().gameData.lives = 1;
    s->level->gameData.level = level;
    w().AddLives(-1, "LOSE", false);
    EXPECT_EQ(w().IsFirstTimeOutOfLives(), level == 19) << level;
    EXPECT_EQ(w().ShowGiveUserFreeLive(), level == 19) << level;
    EXPECT_FALSE(w().IsLivesExits());
  }
}

// Lives that fell due while the game was closed are credited at the next load, and the timer
// continues from the old due time instead of restarting at the reopening.
TEST_F(Wallet, LivesRegenerateAcrossARestart) {
  // Both times are in seconds from the moment the first run saves: dueIn is when the next life
  // arrives, closedFor is when the second run starts.
  struct Case {
    int lives;
    double dueIn, closedFor;
    int livesAfter;
    double nextDueAfterReopen;  // 0: stopped
  };
  // In the second case a life is due at 100 s and the following one at 1900 s. Reopening at 1000 s
  // therefore gives one life and leaves 900 s to wait. The last case shows that a life due at
  // exactly the current time is granted.
  const Case cases[] = {
      {2, 100, 4000, 5, 0},    // lives at 100 s, 1900 s and 3700 s; the timer stops
      {3, 100, 1000, 4, 900},  // one life; the next 1800 s after the previous due time
      {4, 100, 99.5, 4, 0.5},  // not due yet
      {0, 100, 100, 1, 1800},  // due exactly
  };
  s.reset();  // each case is its own pair of runs
  for (const Case& k : cases) {
    TempFolder d;
    {
      Session a(d.path());
      a.BootAndLoad();
      a.wallet->gameData.lives = k.lives;
      a.wallet->gameData.nextLifeRegenAtRootSeconds = R::GetNowRootSeconds() + k.dueIn;
      // Write the state to the folder before this session ends; the second session has nothing
      // else to start from.
      a.dm->SaveData(true);
    }
    Session b(d.path());
    // Move the clock before booting, because the catch-up happens during the load.
    b.h->SetDeviceUtcTicks(engine::DateTime(2026, 3, 10, 12, 0, 0).Ticks() +
                           static_cast<int64_t>(k.closedFor * engine::TimeSpan::TicksPerSecond));
    b.BootAndLoad();
    EXPECT_EQ(b.wallet->Lives(), k.livesAfter) << k.lives << " lives, closed " << k.closedFor << " s";
    double next = b.wallet->gameData.nextLifeRegenAtRootSeconds;
    // A stopped timer is 0 and not a time, so it is compared as it is instead of being turned into
    // a distance from now.
    EXPECT_NEAR(next == 0 ? 0 : next - R::GetNowRootSeconds(), k.nextDueAfterReopen, 1e-3);
    auto stored = JsonConvert::DeserializeObject<R::Data>(PlayerPrefs::GetString(b.wallet->key));
    EXPECT_EQ(stored->lives, k.livesAfter) << "the catch-up is saved";
    // The per-frame tick keeps regenerating while the game runs, and stops at 5.
    b.h->SetDeviceUtcTicks(engine::DateTime(2026, 3, 10, 12, 0, 0).Ticks() +
                           static_cast<int64_t>((k.closedFor + 5 * 1800) * engine::TimeSpan::TicksPerSecond));
    // Five more periods are enough to fill the wallet from any of the cases, so a single tick must
    // grant several lives at once, stop at 5 and clear the timer.
    b.wallet->TickLifeRegen();
    EXPECT_EQ(b.wallet->Lives(), 5);
    EXPECT_EQ(b.wallet->gameData.nextLifeRegenAtRootSeconds, 0);
  }
}

// With a trusted clock the wallet stores the end time of the period. Without one it only banks the
// seconds, and turns them into an end time once the clock can be trusted again.
TEST_F(Wallet, UnlimitedLivesWithAndWithoutATrustedClock) {
  w().ActivateUnlimitedLivesForSeconds(3600, false, false);
  EXPECT_DOUBLE_EQ(w().gameData.unlimitedLivesUntilRootSeconds, now() + 3600);
  // A second activation adds to the running period, 3600 + 600 = 4200 seconds from now. A last
  // argument of true replaces it instead, which leaves 60. A negative length changes nothing.
  w().ActivateUnlimitedLivesForSeconds(600, false, false);  // extends
  EXPECT_DOUBLE_EQ(w().gameData.unlimitedLivesUntilRootSeconds, now() + 4200);
  w().ActivateUnlimitedLivesForSeconds(60, false, true);  // restarts
  EXPECT_DOUBLE_EQ(w().gameData.unlimitedLivesUntilRootSeconds, now() + 60);
  w().ActivateUnlimitedLivesForSeconds(-5, false, false);
  EXPECT_DOUBLE_EQ(w().gameData.unlimitedLivesUntilRootSeconds, now() + 60);
  // 61 seconds after the noon start, one second past the end of the 60-second period.
  s->h->SetDeviceUtc(2026, 3, 10, 12, 1, 1);
  EXPECT_FALSE(w().IsUnlimitedLivesActive());
  w().TickLifeRegen();
  EXPECT_EQ(w().gameData.unlimitedLivesUntilRootSeconds, 0);  // the over period is cleared

  player_test::SetTrustedClock(false);
  w().ActivateUnlimitedLivesForSeconds(1800, false, false);
  // The seconds are banked without an end time, yet the player already counts as having unlimited
  // lives.
  EXPECT_EQ(w().gameData.pendingUnlimitedLivesSeconds, 1800);
  EXPECT_TRUE(w().IsUnlimitedLivesActive());
  EXPECT_TRUE(w().IsLivesExits());
  w().gameData.pendingRewardUnlimitedLives = 1800;  // a reward processed while untrusted
  // The reward joins the banked seconds, 1800 + 1800 = 3600, and its own field is emptied so that
  // it cannot be credited twice.
  w().ProcessPending(TreasureDataFragment::RewardType::Live);
  EXPECT_EQ(w().gameData.pendingUnlimitedLivesSeconds, 3600);
  EXPECT_EQ(w().gameData.pendingRewardUnlimitedLives, 0);
  // A tick must not start the period while the clock is still untrusted.
  w().TickLifeRegen();
  EXPECT_EQ(w().gameData.unlimitedLivesUntilRootSeconds, 0);

  // The hour that passes here does not use up the banked time: the full 3600 seconds count from
  // the first tick with a trusted clock.
  s->h->SetDeviceUtc(2026, 3, 10, 13, 0, 0);
  player_test::SetTrustedClock(true);
  w().TickLifeRegen();  // the period starts now
  EXPECT_EQ(w().gameData.pendingUnlimitedLivesSeconds, 0);
  EXPECT_DOUBLE_EQ(w().gameData.unlimitedLivesUntilRootSeconds, now() + 3600);
  // The start of the period is saved by the tick itself, so a restart finds the end time and not
  // the banked seconds.
  auto stored = JsonConvert::DeserializeObject<R::Data>(PlayerPrefs::GetString(w().key));
  EXPECT_DOUBLE_EQ(stored->unlimitedLivesUntilRootSeconds, now() + 3600);
}

TEST_F(Wallet, PendingRewardsAreCreditedOnce) {
  w().PendingGold(120, "SPIN");
  w().PendingSwapCar(1, "SPIN");
  w().PendingVipBus(2, "SPIN");
  w().PendingSwapMinion(3, "SPIN");
  w().PendingRewardUnlimitedLive(900, "SPIN");
  // The grants above have reported their events. Clearing them lets the checks at the end prove
  // that the credit itself sends no earn event.
  s->analytics().ClearRecords();
  // The first round credits everything; the second finds nothing pending and must leave the same
  // totals. 123 packs 1 refresh, 2 clears and 3 sorts, and the unlimited period must not grow by
  // another 900 seconds.
  for (int round = 0; round < 2; ++round) {
    w().ProcessPending();
    EXPECT_EQ(w().Gold(), 420);
    EXPECT_EQ(w().SwapCarNum() * 100 + w().VipBusNum() * 10 + w().SwapMinionNum(), 123);
    EXPECT_EQ(w().gameData.pendingGold + w().gameData.pendingSwapCar + w().gameData.pendingVipBus +
                  w().gameData.pendingSwapMinion,
              0);
    EXPECT_DOUBLE_EQ(w().gameData.unlimitedLivesUntilRootSeconds, now() + 900);
  }
  EXPECT_TRUE(s->analytics().EventsNamed("earn_virtual_currency").empty());
  EXPECT_TRUE(s->analytics().EventsNamed("g_gameplay_earn_booster").empty());
  // The emptied pending field must also reach the store, or the next start would credit the reward
  // again.
  auto stored = JsonConvert::DeserializeObject<R::Data>(PlayerPrefs::GetString(w().key));
  EXPECT_EQ(stored->pendingRewardUnlimitedLives, 0);
}

// An unlimited period takes priority over the life count, even at 5 lives where the text would be
// "Full". The day part appears from 86400 seconds on: 93784 seconds reads "1d 02:03:04". A due
// time already past shows as zero, never as a negative time.
TEST_F(Wallet, CountdownTexts) {
  struct Case {
    int lives;
    double nextIn, unlimitedFor;
    bool shown;
    const char* text;
  };
  const Case cases[] = {
      {5, 0, 0, true, "Full"},
      {4, 65, 0, true, "00:01:05"},
      {0, 1800, 0, true, "00:30:00"},
      {3, 0, 0, false, ""},
      {4, -30, 0, true, "00:00:00"},
      {2, 0, 86400 + 2 * 3600 + 3 * 60 + 4, true, "1d 02:03:04"},
      {2, 0, 59 * 60 + 59, true, "00:59:59"},
      {5, 0, 86400, true, "1d 00:00:00"},
      {5, 0, 12 * 86400 + 5, true, "12d 00:00:05"},
  };
  for (const Case& k : cases) {
    w().ResetData();
    w().gameData.lives = k.lives;
    if (k.nextIn != 0) w().gameData.nextLifeRegenAtRootSeconds = now() + k.nextIn;
    if (k.unlimitedFor != 0) w().gameData.unlimitedLivesUntilRootSeconds = now() + k.unlimitedFor;
    // Start with leftover text: when there is nothing to show, as with 3 lives and no timer, the
    // call must empty the string as well as return false.
    std::string text = "stale";
    EXPECT_EQ(w().TryGetLifeCooldownDisplay(text), k.shown) << k.text;
    EXPECT_EQ(text, k.text);
  }
}

// The flag is saved while a level is being played. If the next start still finds it set, the game
// ended inside the level and a life is taken, unless the level is a free one or unlimited lives
// are running.
TEST_F(Wallet, KilledInsideALevelCostsOneLifeAtTheNextStart) {
  struct Case {
    int level;
    double unlimitedFor;
    int lives;
  };
  s.reset();  // each case is its own pair of runs
  for (const Case& k : {Case{7, 0, 4}, Case{3, 0, 5}, Case{7, 3600, 5}}) {
    TempFolder d;
    {
      Session a(d.path());
      a.BootAndLoad();
      a.level->gameData.level = k.level;
      if (k.unlimitedFor != 0) a.wallet->ActivateUnlimitedLivesForSeconds(k.unlimitedFor, false, false);
      // Set by hand and saved, this leaves the folder as a game killed in the middle of a level
      // would.
      a.wallet->gameData.shouldTakeLiveOnKillApp = true;
      a.dm->SaveData(true);
    }
    Session b(d.path());
    b.BootAndLoad();
    EXPECT_EQ(b.wallet->Lives(), k.lives) << "level " << k.level;
    EXPECT_FALSE(b.wallet->gameData.shouldTakeLiveOnKillApp);
    // The records are not cleared after booting here, because the life is taken during the boot
    // and its event is the one counted.
    EXPECT_EQ(b.analytics().EventsNamed("spend_virtual_currency").size(), k.lives == 4 ? 1u : 0u);
    auto stored = JsonConvert::DeserializeObject<R::Data>(PlayerPrefs::GetString(b.wallet->key));
    // The cleared flag must be stored too, or each later start would take another life.
    EXPECT_FALSE(stored->shouldTakeLiveOnKillApp);
    EXPECT_EQ(stored->lives, k.lives);
  }
}

// Unusable stored values are repaired at load. A negative life count becomes 0; a timer that is
// not a number becomes one full period, since lives are missing; an infinite unlimited period is
// dropped.
TEST_F(Wallet, StoredValuesOutOfRangeAreKeptInRange) {
  s.reset();
  TempFolder d;
  {
    // This session is not booted. It is there so that the text below is stored in this folder,
    // before any load reads it.
    Session a(d.path());
    PlayerPrefs::SetString(
        "ResourcesDataFragment_Data",
        R"({"lives":-40,"nextLifeRegenAtRootSeconds":"NaN","unlimitedLivesUntilRootSeconds":"Infinity"})");
    PlayerPrefs::Save();
  }
  Session b(d.path());
  b.BootAndLoad();
  EXPECT_EQ(b.wallet->Lives(), 0);
  EXPECT_DOUBLE_EQ(b.wallet->gameData.nextLifeRegenAtRootSeconds, R::GetNowRootSeconds() + 1800);
  EXPECT_EQ(b.wallet->gameData.unlimitedLivesUntilRootSeconds, 0);
}

// A next-life time far ahead would stop lives regenerating for ever: at load it is brought back
// to one period from now, and the lives come back on time.
TEST_F(Wallet, FarFutureNextLifeTimeComesBackToOnePeriod) {
  s.reset();
  // Both values are finite numbers, so a check for NaN or infinity alone would let them through.
  for (const char* stored : {"1e308", "1e12"}) {
    SCOPED_TRACE(stored);
    TempFolder d;
    {
      Session a(d.path());
      PlayerPrefs::SetString("ResourcesDataFragment_Data",
                             std::string(R"({"lives":3,"nextLifeRegenAtRootSeconds":)") + stored + "}");
      PlayerPrefs::Save();
    }
    Session b(d.path());
    // Start capturing before the boot, because the warning is logged while the wallet loads.
    engine::LogCapture log;
    b.BootAndLoad();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "next-life time"));
    EXPECT_DOUBLE_EQ(b.wallet->gameData.nextLifeRegenAtRootSeconds, R::GetNowRootSeconds() + 1800);
    // One second past the repaired due time, so the tick must bring 3 lives to 4.
    b.h->SetDeviceUtcTicks(engine::DateTime(2026, 3, 10, 12, 0, 0).Ticks() + 1801 * engine::TimeSpan::TicksPerSecond);
    b.wallet->TickLifeRegen();
    EXPECT_EQ(b.wallet->Lives(), 4);
  }
}

// Fields absent from the remote JSON keep their defaults: only gold and sort are given, so refresh
// stays at 2.
TEST(StartResources, DefaultsAndPartialRemoteValue) {
  StartResourcesConfig c;
  EXPECT_EQ(c.gold + c.refresh + c.clear + c.sort, 306);
  auto parsed = JsonConvert::DeserializeObject<StartResourcesConfig>(R"({"gold":500,"sort":1})");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->gold, 500);
  EXPECT_EQ(parsed->refresh, 2);
  EXPECT_EQ(parsed->sort, 1);
}
