// The event catalogue: names, parameter names, order, kinds and values, written out here from the
// catalogue itself (not from the code), with the catalogue's own spellings.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "board/PlayerRecordDataFragment.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "engine/net/WebRequest.h"
#include "features/CarRaceDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "platform/attribution/LocalAttribution.h"
#include "server/LeaderboardDataFragment.h"
#include "server/PlayerMindControl.h"
#include "services/AnalyticsFixture.h"
#include "shell/GrandManager.h"

using services_test::Params;
using V = std::vector<std::string>;

namespace {

// One row of the catalogue table: a call on the facade and what it must leave in the SDK's record.
// Each params entry is written as name, kind and value, where the letter after the colon is t for
// text, i for an integer and r for a real. So "count:r=2" and "count:i=2" are different results,
// and a changed kind fails the row even when the number is right.
struct CatalogueCase {
  // Shown by SCOPED_TRACE when the row fails. All rows run in one test, so this text is what tells
  // a failed row from its neighbours.
  const char* what;
  // The lambdas capture nothing and get the manager as an argument, so the static table holds no
  // pointer into a fixture. A row that needs a store reaches it through that store's static cur
  // when it runs.
  std::function<void(FirebaseManager&)> call;
  const char* event;  // nullptr: nothing is sent
  // The whole parameter list in sending order, duplicates included. An empty list beside an event
  // name means the event goes out with no parameters. Beside a null event it isn't looked at.
  V params;
};

// Boots the engine and fills every store the events read with known values. The expected lists
// repeat these numbers, so changing one here means changing each row that shows it. For example,
// gold 123 is "remaining_ticket:i=123" in both the level start and level end rows.
class CatalogueTest : public services_test::AnalyticsTest {
 protected:
  // Boot comes first because the stores filled below are there only after it. Clearing the records
  // comes last, so anything sent while booting or filling isn't counted as a test's own event.
  void SetUp() override {
    Boot();
    // The store counts levels from 0 and the events from 1, so 6 is sent as 7. Rows that pass "7"
    // themselves use the same number, but rows such as button_click, which take no level, get it
    // from here.
    level->gameData.level = 6;  // analytics level 7
    wallet->gameData.gold = 123;
    // The three booster counts differ on purpose of the check: 1, 2 and 3 come out as
    // remaining_booster_refresh, remaining_booster_clear and remaining_booster_sort. With equal
    // values, two swapped fields would go unnoticed.
    wallet->gameData.swapCarNum = 1;
    wallet->gameData.vipBusNum = 2;
    wallet->gameData.swapMinionNum = 3;
    // Sent as the text "True" with a capital, in the booster earned and gold earned rows. The
    // remote config report writes its flag in lower case instead, so the two spellings must not be
    // unified.
    dm->gameData.is_accquired_by_ace = true;
    auto* gm = managers->AddComponent<GrandManager>();
    // These two counters aren't arguments of g_game_end. They come out there as ads_reward_count 4
    // and booster_count 5.
    gm->AdsRewardWatchedIngameNum = 4;
    gm->BoosterUsedIngameNum = 5;
    AddFeatureStores();
    sdk().ClearRecords();
  }
  // Kept apart from SetUp because the development-build test boots a second time and then calls
  // this again to put the stores in place. It uses ads and managers, so Boot must have run before
  // it.
  void AddFeatureStores() {
    // Play records and lot that make the level start's hardness boost 5: level 6 at or above the
    // facade's IncreaseHardnessLevel, two wins since the last loss, a single-line lot.
    ads->IncreaseHardnessLevel = 5;
    // Keep takes over the unique_ptr and hands back a plain pointer, which is then published
    // through cur. The events find their store through cur, so a store that is created but not
    // assigned there would count as missing.
    auto* record = engine::Resources::Keep(std::make_unique<PlayerRecordDataFragment>());
    // Works together with saved level 6: the wins since the last loss are counted between the two,
    // so moving either one can change the hardness boost that the level start row expects.
    record->gameData.lastLoseLevelIndex = 3;
    PlayerRecordDataFragment::cur = record;
    managers->AddComponent<Game::Scripts::Bus::ParkingLot>()->isSingleLine = true;
    // The feature stores the catalogue reads (the device date is 2026-03-10 12:00: mini-game week 21).
    auto* travel = engine::Resources::Keep(std::make_unique<TravelOfferDataFragment>());
    // Price step 1, which the table expects as the pack id ending in 599. The price step test
    // overwrites it with its own values.
    travel->gameData.saleIndex = 1;
    TravelOfferDataFragment::cur = travel;
    auto* space = engine::Resources::Keep(std::make_unique<SpaceMissionDataFragment>());
    space->gameData.missionIndex = 1;
    SpaceMissionDataFragment::cur = space;
    auto* race = engine::Resources::Keep(std::make_unique<CarRaceDataFragment>());
    // One index gives two stages: the start event names the race about to run, race_2, while the
    // complete event names the one just finished, race_1.
    race->gameData.raceIndex = 1;
    CarRaceDataFragment::cur = race;
    // Must equal the id of one row in the cached weekly list below. The weekly events look up the
    // player's own row by this id, and without a match they send empty ids and -1.
    managers->AddComponent<PlayerMindControl>()->playerId = "p1";
    auto* board = engine::Resources::Keep(std::make_unique<LeaderboardDataFragment>());
    // A second player's row with different numbers, placed first in the list. Code that took the
    // first row instead of matching the id would send 9, 4 and 30, and the weekly rows would fail.
    ServerJoinWeeklyRaceItem other;
    other.id = "x";
    other.wk = 9;
    other.gr = 4;
    other.sc = 30;
    // The row that matches playerId "p1". The weekly rows expect its 12 as week_id, 7 as
    // contest_id, and 25 as both user_score and level_passed.
    ServerJoinWeeklyRaceItem own;
    own.id = "p1";
    own.wk = 12;
    own.gr = 7;
    own.sc = 25;
    board->gameData.cachedJoinWeeklyRace.arr = {other, own};
    // The current and the previous standing are given different values, so the rank of 3 in the
    // progress event can't be mistaken for the final_rank of 2 in the reward claim.
    board->gameData.cachedJoinWeeklyRace.rk = 3;
    board->gameData.cachedJoinWeeklyRace.pRk = 2;
    // The start of the contest week. The start event sends this date as start_time and the date
    // seven days later as end_time: 2026-03-09 gives 2026-03-16.
    board->gameData.weeklyLastResetTimePoint = engine::DateTime(2026, 3, 9);
    LeaderboardDataFragment::cur = board;
    // Left at its defaults, since it only has to exist for the challenge events to be sent. Their
    // "week:t=22" is the week number 21, which follows from the device date, plus 1.
    MiniGameLevelDataFragment::cur = engine::Resources::Keep(std::make_unique<MiniGameLevelDataFragment>());
    auto* station = managers->AddComponent<MiniBusStation>();
    // Sent as move_count 6 and remaining_cars 4 when a challenge ends in "lose" or "restart". A
    // win or any other result word leaves both out.
    station->movedBusNum = 6;
    station->remainBusNum = 4;
  }
};

// The table for the first test. Several rows stand in pairs on the two sides of a limit:
// adaptive_start is sent at level 1999 and dropped at 2000, and check_point_time pads 7 to "_07"
// but leaves 12 as it is. Win streak index 8 gives 52, while 9 and -1 both lie outside the list
// and give 67.
const std::vector<CatalogueCase>& Cases() {
  // Rows run in this order against one set of stores, so a row must not change anything a later
  // row reads. In the level end rows the hardness boost is an argument (0, then 5), whereas the
  // level start row takes no such argument and gets its 5 from the stores.
  static const std::vector<CatalogueCase> cases = {
      {"level start: 15 parameters, remaining_ticket twice, isFirstTry yeah, hardness boost from the records",
       [](FirebaseManager& f) { f.g_game_start("7", true, 1, 2, 0, 3, 9, "2025-09-30"); },
       "g_game_start",
       {"level:t=7", "isFirstTry:t=yeah", "remaining_ticket:i=123", "camp_state:i=1", "rmcf_state:i=2", "action:i=0",
        "internet_connect:t=True", "winstreak_count:i=3", "remaining_ticket:i=123", "remaining_booster_refresh:i=1",
        "remaining_booster_clear:i=2", "remaining_booster_sort:i=3", "hardness_boost:i=5", "total_trigger:i=9",
        "date_edit:t=2025-09-30"}},
      {"level end: lose with the game manager's counters",
       [](FirebaseManager& f) { f.g_game_end("7", false, false, 61, 40, 8, 12, 3, 0, "OUT OF SLOT", 0, "true", ""); },
       "g_game_end",
       {"level:t=7",
        "result:t=lose",
        "isFirstTry:t=no",
        "duration_complete:i=61",
        "completed_passengers:i=40",
        "car_departed:i=8",
        "pending_passengers:i=12",
        "car_pending:i=3",
        "internet_connect:t=True",
        "winstreak_count:i=0",
        "ads_reward_count:i=4",
        "lose_type:t=OUT OF SLOT",
        "booster_count:i=5",
        "remaining_ticket:i=123",
        "remaining_booster_refresh:i=1",
        "remaining_booster_clear:i=2",
        "remaining_booster_sort:i=3",
        "hardness_boost:i=0",
        "lose_final_heart:t=true",
        "date_edit:t="}},
      {"level end: win",
       [](FirebaseManager& f) { f.g_game_end("7", true, true, 30, 1, 2, 3, 4, 2, "win r ko tinh", 5, "", "x"); },
       "g_game_end",
       {"level:t=7",
        "result:t=win",
        "isFirstTry:t=yeah",
        "duration_complete:i=30",
        "completed_passengers:i=1",
        "car_departed:i=2",
        "pending_passengers:i=3",
        "car_pending:i=4",
        "internet_connect:t=True",
        "winstreak_count:i=2",
        "ads_reward_count:i=4",
        "lose_type:t=win r ko tinh",
        "booster_count:i=5",
        "remaining_ticket:i=123",
        "remaining_booster_refresh:i=1",
        "remaining_booster_clear:i=2",
        "remaining_booster_sort:i=3",
        "hardness_boost:i=5",
        "lose_final_heart:t=",
        "date_edit:t=x"}},
      {"adaptive start at 1999 is sent",
       [](FirebaseManager& f) { f.adaptive_start(1999, 2, 1, 4, "color"); },
       "adaptive_start",
       {"level:t=1999", "start_count:i=2", "trigger_remove_start:i=1", "total_trigger:i=4", "trigger_type:t=color"}},
      {"adaptive start at 2000 is not",
       [](FirebaseManager& f) { f.adaptive_start(2000, 2, 1, 4, "color"); },
       nullptr,
       {}},
      {"adaptive complete",
       [](FirebaseManager& f) { f.adaptive_complete(12, 1, 0, 3, ""); },
       "adaptive_complete",
       {"level:t=12", "start_count:i=1", "trigger_remove_win:i=0", "total_trigger:i=3", "trigger_type:t="}},
      {"adaptive complete at 2000 is not",
       [](FirebaseManager& f) { f.adaptive_complete(2000, 1, 0, 3, ""); },
       nullptr,
       {}},
      {"checkpoint as text", [](FirebaseManager& f) { f.checkpoint_level(7); }, "checkpoint_level", {"level:t=7"}},
      {"end checkpoint sends nothing", [](FirebaseManager& f) { f.check_point_end(7); }, nullptr, {}},
      {"booster earned: count is real, level int, acquired flag True",
       [](FirebaseManager& f) { f.g_gameplay_earn_booster("SORT", "SPIN", 2); },
       "g_gameplay_earn_booster",
       {"booster:t=SORT", "source:t=SPIN", "count:r=2", "level:i=7", "is_aquired_by_ace:t=True"}},
      {"booster used",
       [](FirebaseManager& f) { f.g_gameplay_booster(7, "REVIVE"); },
       "g_gameplay_booster",
       {"level:t=7", "booster:t=REVIVE"}},
      {"gold earned",
       [](FirebaseManager& f) { f.earn_virtual_currency("gold", 40, "VICTORY_BONUS"); },
       "earn_virtual_currency",
       {"virtual_currency_name:t=gold", "value:i=40", "source:t=VICTORY_BONUS", "level:t=7",
        "is_aquired_by_ace:t=True"}},
      {"gold spent",
       [](FirebaseManager& f) { f.spend_virtual_currency("gold", 100, "REVIVE"); },
       "spend_virtual_currency",
       {"virtual_currency_name:t=gold", "value:i=100", "spend_source:t=REVIVE", "level:t=7"}},
      {"reward claim",
       [](FirebaseManager& f) { f.reward_claim("gold", "DAILY_1"); },
       "reward_claim",
       {"reward_type:t=gold", "reward_id:t=DAILY_1", "level:t=7"}},
      {"treasure claim",
       [](FirebaseManager& f) { f.game_treasure_claim("chest", "r1", "2"); },
       "game_treasure_claim",
       {"treasure_name:t=chest", "reward_ID:t=r1", "stage:t=2"}},
      {"welcome back",
       [](FirebaseManager& f) { f.g_claim_7days_offline(); },
       "g_claim_7days_offline",
       {"level_off:t=7"}},
      {"button",
       [](FirebaseManager& f) { f.button_click("BUTTON_PLAY"); },
       "button_click",
       {"button_name:t=BUTTON_PLAY", "level:t=7"}},
      {"revive offer",
       [](FirebaseManager& f) { f.REVIVE_offer_popup("7", "REVIVE", "ads"); },
       "REVIVE_offer_popup",
       {"level:t=7", "placement:t=REVIVE", "result:t=ads"}},
      {"lava quest complete",
       [](FirebaseManager& f) { f.g_lava_quest_complete(3, 50, "gold"); },
       "lava_quest_complete",
       {"level:i=7", "milestone_id:i=3", "value:i=50", "reward_type:t=gold"}},
      {"lava quest start",
       [](FirebaseManager& f) { f.g_lava_quest_start(1); },
       "lava_quest_start",
       {"level:i=7", "milestone_id:i=1"}},
      {"lava quest fail",
       [](FirebaseManager& f) { f.g_lava_quest_fail(2); },
       "lava_quest_fail",
       {"level:i=7", "milestone_id:i=2"}},
      {"streak event join",
       [](FirebaseManager& f) { f.win_streak_event_join("4"); },
       "win_streak_event_join",
       {"level:i=7", "streak:t=4"}},
      {"streak event claim",
       [](FirebaseManager& f) { f.winstreak_event_claim(2, 1); },
       "winstreak_event_claim",
       {"level:i=7", "stage:i=2", "rank:i=1"}},
      {"streak event complete",
       [](FirebaseManager& f) { f.win_streak_event_complete("5", 2, 3, 40); },
       "win_streak_event_complete",
       {"level:i=7", "streak:t=5", "stage:i=2", "rank:i=3", "pearl:i=40"}},
      {"win streak start", [](FirebaseManager& f) { f.g_winstreak_start(); }, "g_winstreak_start", {"level:i=7"}},
      {"checkpoint index 4",
       [](FirebaseManager& f) { f.g_winstreak_start_checkpoint(4); },
       "g_winstreak_start_checkpoint",
       {"streakCheckpoint:i=14"}},
      {"checkpoint index 8",
       [](FirebaseManager& f) { f.g_winstreak_complete(8); },
       "g_winstreak_complete",
       {"streakCheckpoint:i=52"}},
      {"checkpoint index 9 gives 67",
       [](FirebaseManager& f) { f.g_winstreak_start_checkpoint(9); },
       "g_winstreak_start_checkpoint",
       {"streakCheckpoint:i=67"}},
      {"checkpoint index -1 gives 67",
       [](FirebaseManager& f) { f.g_winstreak_complete(-1); },
       "g_winstreak_complete",
       {"streakCheckpoint:i=67"}},
      {"puzzle impression: 64-bit times",
       [](FirebaseManager& f) { f.puzzle_break_impression(40, 1767225600000LL, 1767830400000LL); },
       "puzzle_break_impression",
       {"required_level:i=40", "event_start_ts:i=1767225600000", "event_end_ts:i=1767830400000"}},
      {"puzzle start",
       [](FirebaseManager& f) { f.puzzle_break_start("p1", 2, "4x4", 16, "a9"); },
       "puzzle_break_start",
       {"puzzle_id:t=p1", "step_id:i=2", "board_size:t=4x4", "pieces_count:i=16", "attempt_id:t=a9"}},
      {"puzzle complete",
       [](FirebaseManager& f) { f.puzzle_break_complete("p1", 2, 0, 5000); },
       "puzzle_break_complete",
       {"puzzle_id:t=p1", "step_id:i=2", "piece_remaining:i=0", "duration_ms:i=5000"}},
      {"puzzle reward",
       [](FirebaseManager& f) { f.puzzle_break_reward("p1", 2, "gold", 30); },
       "puzzle_break_reward",
       {"puzzle_id:t=p1", "step_id:i=2", "reward:t=gold", "value:i=30"}},
      {"inter click, no parameters", [](FirebaseManager& f) { f.ads_inter_click(); }, "ads_inter_click", {}},
      {"inter placement",
       [](FirebaseManager& f) { f.ads_inter_show_placement("WIN_NEXT"); },
       "ads_inter_show_placement",
       {"placement:t=WIN_NEXT"}},
      {"inter missing under placemetn",
       [](FirebaseManager& f) { f.ads_inter_missing("LOSE_BACK"); },
       "ads_inter_missing",
       {"placemetn:t=LOSE_BACK"}},
      {"inter load", [](FirebaseManager& f) { f.ads_inter_load(); }, "ads_inter_load", {}},
      {"inter fail", [](FirebaseManager& f) { f.ads_inter_fail("no fill"); }, "ads_inter_fail", {"errormsg:t=no fill"}},
      {"inter show",
       [](FirebaseManager& f) { f.ads_inter_show("WIN_NEXT"); },
       "ads_inter_show",
       {"placement:t=WIN_NEXT", "level:t=7"}},
      {"reward click",
       [](FirebaseManager& f) { f.ads_reward_click("SPIN"); },
       "ads_reward_click",
       {"placement:t=SPIN"}},
      {"reward show", [](FirebaseManager& f) { f.ads_reward_show("SPIN"); }, "ads_reward_show", {"placement:t=SPIN"}},
      {"reward fail",
       [](FirebaseManager& f) { f.ads_reward_fail("SPIN", "timeout"); },
       "ads_reward_fail",
       {"placement:t=SPIN", "errormsg:t=timeout"}},
      {"reward complete",
       [](FirebaseManager& f) { f.ads_reward_complete("SPIN", "7"); },
       "ads_reward_complete",
       {"placement:t=SPIN", "level:t=7"}},
      {"total revenue",
       [](FirebaseManager& f) { f.total_revenue(0.25, "USD"); },
       "total_revenue",
       {"value:r=0.25", "currency:t=USD"}},
      {"purchase",
       [](FirebaseManager& f) { f.iapPurchased("p.starter", "Starter", "SHOP", "7"); },
       "iapPurchased",
       {"pack_ID:t=p.starter", "packName:t=Starter", "location:t=SHOP", "level:t=7"}},
      {"purchase confirmed",
       [](FirebaseManager& f) { f.iapPurchased_confirmed("p", "n", "l", "7"); },
       "iapPurchased_confirmed",
       {"pack_ID:t=p", "packName:t=n", "location:t=l", "level:t=7"}},
      {"in-game purchase sends the confirmed event with two parameters",
       [](FirebaseManager& f) { f.iapPurchased_ingame("p", "n"); },
       "iapPurchased_confirmed",
       {"pack_ID:t=p", "packName:t=n"}},
      {"first purchase",
       [](FirebaseManager& f) { f.iap_firstpurchased(3600, "p", "n", "7", 1.99); },
       "iap_firstpurchased",
       {"duration_firstPurchase:i=3600", "pack_ID:t=p", "packName:t=n", "level:t=7", "revenue:r=1.99"}},
      {"pack impression: flags as 1 and 0",
       [](FirebaseManager& f) { f.iap_show("HOME", "popup", "auto", "p", 3, 7, 12, true, false); },
       "iap_show",
       {"placement:t=HOME", "show_type:t=popup", "trigger_type:t=auto", "pack_ID:t=p", "iap_show_index:i=3",
        "level:i=7", "iap_duration:i=12", "is_iap:i=1", "is_clicked:i=0"}},
      {"campaign from remote config", [](FirebaseManager& f) { f.getcamp_remotecf(); }, "getcamp_remotecf", {}},
      {"attribution id",
       [](FirebaseManager& f) { f.requestAppsflyerdata("af-1"); },
       "requestAppsflyerdata",
       {"AppsflyerID:t=af-1"}},
      {"remote config report: lower-case true",
       [](FirebaseManager& f) { f.get_remote_config("camp", true, 1, 5, 120, 45, 2, "{}"); },
       "get_remote_config",
       {"campName:t=camp", "isTreatLikeIapCamp:t=true", "numReviveRw:i=1", "interLevelIndex:i=5", "interCapping:i=120",
        "adsPenalty:i=45", "numSlotRw:i=2", "configString:t={}"}},
      {"remote config report: lower-case false",
       [](FirebaseManager& f) { f.get_remote_config("", false, 0, 0, 0, 0, 0, ""); },
       "get_remote_config",
       {"campName:t=", "isTreatLikeIapCamp:t=false", "numReviveRw:i=0", "interLevelIndex:i=0", "interCapping:i=0",
        "adsPenalty:i=0", "numSlotRw:i=0", "configString:t="}},
      {"check-in: minutes under its own name",
       [](FirebaseManager& f) { f.checkin("1", 5, 2, 3, 1, "c", "True", "False", "False", "True"); },
       "checkin",
       {"session:t=1", "minutes:i=5", "inter_count:i=2", "banner_count:i=3", "ads_reward_ingame:i=1", "camp_name:t=c",
        "is_af_callback:t=True", "is_server_callback:t=False", "is_client_set:t=False", "is_remote_set:t=True"}},
      {"level revive", [](FirebaseManager& f) { f.level_revive("7"); }, "level_revive", {"level:t=7"}},
      {"ads reward offer",
       [](FirebaseManager& f) { f.ads_reward_offer("SPIN", 7); },
       "ads_reward_offer",
       {"placement:t=SPIN", "level:i=7"}},
      {"first iap",
       [](FirebaseManager& f) { f.first_iap("p", "SHOP", "7"); },
       "first_iap",
       {"pack_ID:t=p", "place:t=SHOP", "level:t=7"}},
      {"daily quest", [](FirebaseManager& f) { f.daily_quest_claim("q1"); }, "daily_quest_claim", {"quest_ID:t=q1"}},
      {"daily milestone",
       [](FirebaseManager& f) { f.daily_reward_milestone("q2"); },
       "daily_reward_milestone",
       {"quest_ID:t=q2"}},
      {"start loading", [](FirebaseManager& f) { f.start_loading(); }, "start_loading", {}},
      {"end loading", [](FirebaseManager& f) { f.end_loading(8.5); }, "end_loading", {"duration:r=8.5"}},
      {"daily login", [](FirebaseManager& f) { f.claim_daily_login(3); }, "claim_daily_login", {"day:i=3"}},
      {"challenge start",
       [](FirebaseManager& f) { f.challenge_start("1", "2"); },
       "challenge_start",
       {"day:t=1", "month:t=2"}},
      {"challenge win",
       [](FirebaseManager& f) { f.challenge_win("1", "2"); },
       "challenge_win",
       {"day:t=1", "month:t=2"}},
      {"challenge lose",
       [](FirebaseManager& f) { f.challenge_lose("1", "2"); },
       "challenge_lose",
       {"day:t=1", "month:t=2"}},
      {"challenge tutorial win",
       [](FirebaseManager& f) { f.challenge_win_tut("1", "2"); },
       "challenge_win_tut",
       {"day:t=1", "month:t=2"}},
      {"challenge chest", [](FirebaseManager& f) { f.challenge_chest("4"); }, "challenge_chest", {"index:t=4"}},
      {"parrot", [](FirebaseManager& f) { f.parrot_touched("7"); }, "parrot_touched", {"level:t=7"}},
      {"speedy", [](FirebaseManager& f) { f.speedy("7"); }, "speedy", {"level:t=7"}},
      {"leaderboard request", [](FirebaseManager& f) { f.ldb_req(); }, "ldb_req", {}},
      {"leaderboard failure", [](FirebaseManager& f) { f.ldb_fail("timeout"); }, "ldb_fail", {"cause:t=timeout"}},
      {"check point time below 10 gets a 0",
       [](FirebaseManager& f) { f.check_point_time(7, "a", "b"); },
       "check_point_time_07",
       {"name_game_cur:t=a", "name_game_max:t=b"}},
      {"check point time from 10",
       [](FirebaseManager& f) { f.check_point_time(12, "a", "b"); },
       "check_point_time_12",
       {"name_game_cur:t=a", "name_game_max:t=b"}},
      {"impression revenue: nine parameters",
       [](FirebaseManager& f) {
         // The fields are filled by position: country, network, ad unit, placement, revenue,
         // format. Five of them are strings, so a new order in the struct would still compile and
         // swap values. The platform "applovin", the currency "USD" and the level aren't part of
         // this data; the facade adds them.
         f.ADS_RevenuePain(ImpressionData{"VN", "admob", "unit-1", "WIN_NEXT", 0.0125, "interstitial"});
       },
       "ad_revenue_pain",
       {"ad_platform:t=applovin", "ad_source:t=admob", "ad_unit_name:t=unit-1", "currency:t=USD", "value:r=0.0125",
        "placement:t=WIN_NEXT", "country_code:t=VN", "ad_format:t=interstitial", "level:i=7"}},
      {"first-day event",
       [](FirebaseManager& f) { f.g_levelplay_1stday("3"); },
       "g_levelplay_1stday",
       {"level_max:t=3"}},
      // ---- feature stores: travel offer, space mission, car race, weekly contest, mini-game ----
      {"travel offer claim: name is the pack id of price step 1",
       [](FirebaseManager& f) { f.travel_offer_claim("3", 500); },
       "travel_offer_claim",
       {"name:t=com.velorim.traveloffer599", "milestone:t=3", "reward_tickets:i=500"}},
      {"space mission start at index 1",
       [](FirebaseManager& f) { f.g_space_mission_start(); },
       "g_space_mission_start",
       {"stage:t=mars", "place:t=home"}},
      {"space mission complete at index 1: the index before it advances",
       [](FirebaseManager& f) { f.g_space_mission_complete(); },
       "g_space_mission_complete",
       {"stage:t=mars"}},
      {"car race start at index 1",
       [](FirebaseManager& f) { f.g_car_race_start(); },
       "g_car_race_start",
       {"stage:t=race_2", "place:t=home"}},
      {"car race complete after the first race (index now 1)",
       [](FirebaseManager& f) { f.g_car_race_complete("first"); },
       "g_car_race_complete",
       {"stage:t=race_1", "raceplace:t=first"}},
      {"weekly contest start: own row's week and group, the week's dates",
       [](FirebaseManager& f) { f.weekly_contest_start(); },
       "weekly_contest_start",
       {"week_id:t=12", "contest_id:t=7", "start_time:t=2026-03-09", "end_time:t=2026-03-16"}},
      {"weekly contest progress: the score twice, then the rank",
       [](FirebaseManager& f) { f.weekly_contest_progress(); },
       "weekly_contest_progress",
       {"week_id:t=12", "contest_id:t=7", "user_score:i=25", "level_passed:i=25", "rank:i=3"}},
      {"weekly contest reward claim: last week's place",
       [](FirebaseManager& f) { f.weekly_contest_reward_claim("gold", 300); },
       "weekly_contest_reward_claim",
       {"week_id:t=12", "contest_id:t=7", "final_rank:i=2", "reward_type:t=gold", "reward_value:i=300"}},
      {"weekly leaderboard viewed for 0 s sends nothing",
       [](FirebaseManager& f) {
         // Stamps the opening moment right before the call, with no frame run in between, so the
         // view time is 0 s and the event is dropped. The separate view time test runs the clock
         // for 3 s and expects the event.
         LeaderboardDataFragment::cur->MarkOpenWeeklyTimePoint();
         f.weekly_contest_view_leaderboard();
       },
       nullptr,
       {}},
      {"challenge play: week number + 1 as text",
       [](FirebaseManager& f) { f.g_challenge_play("ads"); },
       "g_challenge_play",
       {"week:t=22", "play_cost:t=ads"}},
      {"challenge start", [](FirebaseManager& f) { f.g_challenge_start(); }, "g_challenge_start", {"week:t=22"}},
      {"challenge end, win: 5 parameters",
       [](FirebaseManager& f) { f.g_challenge_end("win", "True", 12.5f); },
       "g_challenge_end",
       {"week:t=22", "result:t=win", "isFirstTry:t=True", "duration_level:r=12.5", "duration_win:r=12.5"}},
      {"challenge end, lose: 7 parameters with the station's counts",
       [](FirebaseManager& f) { f.g_challenge_end("lose", "False", 30.25f); },
       "g_challenge_end",
       {"week:t=22", "result:t=lose", "isFirstTry:t=False", "duration_level:r=30.25", "duration_lose:r=30.25",
        "move_count:i=6", "remaining_cars:i=4"}},
      {"challenge end, restart: 7 parameters",
       [](FirebaseManager& f) { f.g_challenge_end("restart", "False", 8.0f); },
       "g_challenge_end",
       {"week:t=22", "result:t=restart", "isFirstTry:t=False", "duration_level:r=8", "duration_restart:r=8",
        "move_count:i=6", "remaining_cars:i=4"}},
      {"challenge end, another result word: the first 4 only",
       [](FirebaseManager& f) { f.g_challenge_end("quit", "True", 1.5f); },
       "g_challenge_end",
       {"week:t=22", "result:t=quit", "isFirstTry:t=True", "duration_level:r=1.5"}},
      {"challenge booster",
       [](FirebaseManager& f) { f.g_challenge_booster("booster_vip_ads"); },
       "g_challenge_booster",
       {"week:t=22", "booster:t=booster_vip_ads"}},
  };
  // The vector is static, so the returned reference outlives the call. With a plain local it would
  // dangle.
  return cases;
}

}  // namespace

// Runs each row on its own: clear the record, make the call, then compare what the SDK got. The
// count is checked as well as the content, so a call that sends its event twice, or a second event
// beside it, fails too.
TEST_F(CatalogueTest, EveryEventCarriesItsParametersInOrder) {
  for (const auto& c : Cases()) {
    SCOPED_TRACE(c.what);
    // The record keeps growing across calls. Without this, the second row would see two events and
    // fail the count.
    sdk().ClearRecords();
    c.call(*fm);
    auto events = sdk().Events();
    if (!c.event) {
      EXPECT_TRUE(events.empty());
      // Needed because the checks below read events[0], which doesn't exist when nothing was sent.
      continue;
    }
    // ASSERT leaves the whole test function, not just this turn of the loop. A wrong count
    // therefore stops the rows after it, while a wrong name or parameter is reported and the loop
    // goes on.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, c.event);
    // Compares the full lists, so order, number and repeats all matter. The level start row holds
    // remaining_ticket twice, and dropping either one fails.
    EXPECT_EQ(Params(events[0]), c.params);
  }
}

// Checks the three remote config states through what getcamp sends. No campaign name gives 0
// whatever the times are; a campaign time at or after the remote time gives 1; a remote time
// strictly later gives 2, and only then does getcamp_remotecf follow.
TEST_F(CatalogueTest, CampaignEventAddsTheRemoteConfigEventOnlyInState2) {
  struct Case {
    const char* what;
    const char* campName;
    // Two moments in one declaration: remote first, then camp. The rows must keep that order,
    // since both have the same type and swapping them would turn state 1 into state 2.
    engine::DateTime remote, camp;
    V events;
  } cases[] = {
      {"no campaign: state 0", "", engine::DateTime(2026, 3, 2), engine::DateTime(2026, 3, 1), {"getcamp"}},
      {"campaign after the remote time: state 1",
       "c",
       engine::DateTime(2026, 3, 1),
       engine::DateTime(2026, 3, 2),
       {"getcamp"}},
      {"same moment: state 1", "c", engine::DateTime(2026, 3, 1), engine::DateTime(2026, 3, 1), {"getcamp"}},
      {"remote time later: state 2",
       "c",
       engine::DateTime(2026, 3, 2),
       engine::DateTime(2026, 3, 1),
       {"getcamp", "getcamp_remotecf"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sdk().ClearRecords();
    dm->gameData.campName = c.campName;
    // The store holds both times in the DateTime's binary form, so they are converted before being
    // saved.
    dm->gameData.remoteConfigTime = c.remote.ToBinary();
    dm->gameData.campNameTime = c.camp.ToBinary();
    fm->getcamp("AF");
    V names;
    for (const auto& e : sdk().Events()) names.push_back(e.name);
    EXPECT_EQ(names, c.events);
    // The first event is getcamp in every state, and it carries the source given by the caller. In
    // state 2 the added event comes second.
    EXPECT_EQ(Params(sdk().Events()[0]), (V{"camp_source:t=AF"}));
  }
  // An empty campName alone would mean state 0, but campName_3 stands in for it. The times are
  // still those of the loop's last row, remote on 2 March and campaign on 1 March, so the answer
  // is 2. A new last row with other times would break this check.
  dm->gameData.campName = "";
  dm->gameData.campName_3 = "server_camp";
  EXPECT_EQ(GrandManager::ins->GetRemoteConfigState(), 2);
}

TEST_F(CatalogueTest, NoReachabilityIsReportedAsFalse) {
  // Set after SetUp has booted, so the flag has to be read when the event is sent and not
  // remembered from the start. The table rows cover the "True" side.
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  fm->g_game_start("7", false, 0, 0, 0, 0, 0, "");
  auto events = Events("g_game_start");
  ASSERT_EQ(events.size(), 1u);
  // Index 6 is the seventh parameter of g_game_start, after level, isFirstTry, remaining_ticket,
  // camp_state, rmcf_state and action. A parameter added before it would shift this index.
  EXPECT_EQ(Params(events[0])[6], "internet_connect:t=False");
}

// The event isn't sent inside the call but some frames later. After two frames there must be
// nothing, and after four exactly one event, with the level already read from the store as 7.
TEST_F(CatalogueTest, DeepLinkWaitsForTheLevelStoreThenThreeFrames) {
  fm->deeplink_click("velorim://open");
  h->RunFrames(2);
  EXPECT_TRUE(Events("deeplink_click").empty());
  h->RunFrames(2);
  auto events = Events("deeplink_click");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Params(events[0]), (V{"level:i=7", "deeplink_url:t=velorim://open"}));
}

// ---- feature-store events ----

TEST_F(CatalogueTest, MissionAndRaceStagesFollowTheirIndexRules) {
  // One index and the three stage names it must give. Mission and race start use the index itself,
  // and race complete uses the one before it.
  struct Case {
    int index;
    const char* mission;
    const char* raceStart;
    const char* raceComplete;
  };
  // At index 0 the race just completed is the last one, so it wraps round to race_3; index 1 gives
  // race_1 and index 2 gives race_2. Indexes outside 0 to 2, here 3 and -1, fall back to saturn
  // and race_3 instead of failing.
  const Case cases[] = {{0, "moon", "race_1", "race_3"},
                        {1, "mars", "race_2", "race_1"},
                        {2, "saturn", "race_3", "race_2"},
                        {3, "saturn", "race_3", "race_3"},
                        {-1, "saturn", "race_3", "race_3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    SpaceMissionDataFragment::cur->gameData.missionIndex = c.index;
    CarRaceDataFragment::cur->gameData.raceIndex = c.index;
    sdk().ClearRecords();
    // The order of these three calls fixes which event is at 0, 1 and 2 in the checks below.
    fm->g_space_mission_complete();
    fm->g_car_race_start();
    fm->g_car_race_complete("lose");
    auto events = sdk().Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(Params(events[0]), V{std::string("stage:t=") + c.mission});
    // The extra parentheses are needed: the preprocessor doesn't treat braces as grouping, so the
    // comma inside the list would otherwise split it into two macro arguments. The line above has
    // no such comma and does without them.
    EXPECT_EQ(Params(events[1]), (V{std::string("stage:t=") + c.raceStart, "place:t=home"}));
    EXPECT_EQ(Params(events[2]), (V{std::string("stage:t=") + c.raceComplete, "raceplace:t=lose"}));
  }
}

TEST_F(CatalogueTest, TravelOfferNameFollowsThePriceStep) {
  // Steps 0, 1 and 2 have their own pack, with prices falling from 999 to 299. Every other step
  // tried here, below the range (-1) or above it (3 and 7), gives the 099 pack.
  const std::pair<int, const char*> cases[] = {{-1, "com.velorim.traveloffer099"}, {0, "com.velorim.traveloffer999"},
                                               {1, "com.velorim.traveloffer599"},  {2, "com.velorim.traveloffer299"},
                                               {3, "com.velorim.traveloffer099"},  {7, "com.velorim.traveloffer099"}};
  for (auto [step, pack] : cases) {
    SCOPED_TRACE(step);
    TravelOfferDataFragment::cur->gameData.saleIndex = step;
    sdk().ClearRecords();
    fm->travel_offer_claim("0", 10);
    ASSERT_EQ(sdk().Events().size(), 1u);
    // The pack name is the first parameter. The milestone and the ticket count after it are
    // covered by the table row.
    EXPECT_EQ(Params(sdk().Events()[0])[0], std::string("name:t=") + pack);
  }
}

TEST_F(CatalogueTest, WeeklyContestWithoutTheOwnRowSendsEmptyIdsAndMinusOne) {
  // No cached row has this id now. The event is still sent, with empty texts for the ids and -1
  // for the numbers. The rank becomes -1 as well, although the store still holds a rank of 3.
  PlayerMindControl::cur->playerId = "someone-else";
  fm->weekly_contest_progress();
  ASSERT_EQ(Events("weekly_contest_progress").size(), 1u);
  EXPECT_EQ(Params(Events("weekly_contest_progress")[0]),
            (V{"week_id:t=", "contest_id:t=", "user_score:i=-1", "level_passed:i=-1", "rank:i=-1"}));
}

TEST_F(CatalogueTest, LeaderboardViewTimeIsWholeSecondsSinceThePanelOpened) {
  // The opening moment must be stamped before the clock runs, since the view time is the
  // difference between this stamp and the moment of the event. Three seconds of engine time give
  // "view_time:i=3".
  LeaderboardDataFragment::cur->MarkOpenWeeklyTimePoint();
  h->RunFor(3.0);
  fm->weekly_contest_view_leaderboard();
  auto events = Events("weekly_contest_view_leaderboard");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Params(events[0]), (V{"week_id:t=12", "contest_id:t=7", "view_time:i=3"}));
}

TEST_F(CatalogueTest, AnEventWhoseStoreIsMissingIsNotSent) {
  // Must exist before the calls, because the warnings are read from what it captures while they
  // run.
  engine::LogCapture log;
  // Clearing cur is enough to make a store count as missing; the objects themselves stay where
  // Keep put them. Each of the three calls below depends on a different one of these stores.
  TravelOfferDataFragment::cur = nullptr;
  LeaderboardDataFragment::cur = nullptr;
  MiniGameLevelDataFragment::cur = nullptr;
  fm->travel_offer_claim("1", 5);
  fm->weekly_contest_start();
  fm->g_challenge_start();
  EXPECT_TRUE(sdk().Events().empty());
  // Dropping an event is not silent: the warning names the event. For the travel offer the name of
  // the missing store is checked too.
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "travel_offer_claim not sent: there is no TravelOfferDataFragment"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "weekly_contest_start not sent"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "g_challenge_start not sent"));
}

TEST_F(CatalogueTest, ChallengeLossWithoutTheStationIsNotSentButAWinIs) {
  // Destroyed at once and not at the end of a frame, so cur is already empty when the next line
  // tests it.
  engine::Object::DestroyImmediate(managers->GetComponent<MiniBusStation>());
  ASSERT_FALSE(MiniBusStation::cur);
  // A loss needs the station's move_count and remaining_cars, so without the station it is dropped
  // as a whole and not sent with gaps. A win has no such parameters and goes out as usual.
  fm->g_challenge_end("lose", "False", 3.0f);
  fm->g_challenge_end("win", "False", 3.0f);
  auto events = Events("g_challenge_end");
  // One event from two calls; the check on its result then shows that the win is the one that got
  // through.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Params(events[0])[1], "result:t=win");
}

// ---- the second report of an impression's revenue, to the attribution SDK ----

TEST_F(CatalogueTest, ImpressionRevenueIsAlsoReportedToTheAttributionSdk) {
  auto* attribution = platform::Attribution::Local();
  ASSERT_NE(attribution, nullptr);
  ImpressionData data;
  data.AdFormat = "REWARDED";
  data.AdUnitIdentifier = "unit-7";
  data.CountryCode = "VN";
  data.NetworkName = "NetA";
  data.Placement = "revive";
  data.Revenue = 0.0125;
  fm->ADS_RevenuePain(data);
  ASSERT_EQ(Events("ad_revenue_pain").size(), 1u);
  // Exactly one report, because a second one would count the same revenue twice. ASSERT also
  // guards the read of element 0 below.
  ASSERT_EQ(attribution->AdRevenueReports().size(), 1u);
  const auto& report = attribution->AdRevenueReports()[0];
  EXPECT_EQ(report.data.monetizationNetwork, "NetA");
  // Neither the mediation network nor the currency comes from ImpressionData; both are fixed by
  // the facade.
  EXPECT_EQ(report.data.mediationNetwork, platform::MediationNetwork::Applovin);
  EXPECT_EQ(report.data.currencyIso4217Code, "USD");
  // An exact comparison of doubles works because the value is handed on without arithmetic: 0.0125
  // goes in and the same bits come out.
  EXPECT_EQ(report.data.eventRevenue, 0.0125);
  // AdFormat appears twice, as ad_type and as ad_format. The network, currency and amount are not
  // repeated here, as they travel in the report's data part.
  const platform::AttributionParameters expected{{"country", "VN"},
                                                 {"ad_unit", "unit-7"},
                                                 {"ad_type", "REWARDED"},
                                                 {"placement", "revive"},
                                                 {"ad_format", "REWARDED"}};
  EXPECT_EQ(report.parameters, expected);
}

namespace {
// An attribution SDK that accepts every other call without doing anything and throws when revenue
// is reported. That limits the failure to the one step the next test is about.
struct ThrowingAttribution final : platform::IAttribution {
  void SetIsDebug(bool) override {}
  void InitSdk(const std::string&, const std::string&, std::optional<platform::ConversionListener>) override {}
  void SetAdditionalData(platform::AttributionParameters) override {}
  void StartSdk() override {}
  std::string GetAppsFlyerId() override { return {}; }
  void UpdateServerUninstallToken(const std::string&) override {}
  void SendEvent(const std::string&, const platform::AttributionValues&) override {}
  void AFLog(const std::string&, const std::string&) override {}
  void LogAdRevenue(const platform::AdRevenueData&, platform::AttributionParameters) override {
    throw std::runtime_error("attribution down");
  }
};
}  // namespace

TEST_F(CatalogueTest, AnAttributionFailureIsIgnoredAfterTheAnalyticsEvent) {
  // Takes the place of the attribution object that SetUp's boot left in use, so it must be
  // installed before the revenue call.
  platform::Attribution::Install(std::make_unique<ThrowingAttribution>());
  ImpressionData data;
  data.Revenue = 0.5;
  // The exception has to be caught inside the facade, and the analytics event must be there all
  // the same. If it got out, an error in the second report would reach the code that shows ads.
  EXPECT_NO_THROW(fm->ADS_RevenuePain(data));
  EXPECT_EQ(Events("ad_revenue_pain").size(), 1u);
}

// ---- the purchase-prediction property ----

TEST_F(CatalogueTest, PurchasePredictionTakesTheLastTestThatHolds) {
  // Inputs for one run of the prediction, and the property it should set. Rows are chosen at the
  // limits, so a limit moved by one changes a result.
  struct Case {
    const char* what;
    int level0;  // saved 0-based level
    int gold;
    int boosters;  // all in refresh
    int outOfSlot;
    const char* expected;  // nullptr: no property
  };
  // Of the first two rows only the losses differ: 100 still gives type 6 and 101 gives none. 12
  // boosters instead of 13 fall to type 7. Level 23 is still within type 2, so it is the ninth
  // loss that rules that row out, and level 24 already belongs to type 7.
  const Case cases[] = {
      {"level 49, many boosters: type 6", 48, 382, 13, 100, "Prediction_iap_D3_type6"},
      {"level 49, many boosters, 101 full-park losses: none", 48, 382, 13, 101, nullptr},
      {"level 13, poor, two boosters: type 2", 12, 260, 2, 8, "Prediction_iap_D3_type2"},
      {"level 23, nine full-park losses: none", 22, 260, 2, 9, nullptr},
      {"level 49, 12 boosters, 29 losses: type 7", 48, 382, 12, 29, "Prediction_iap_D3_type7"},
      {"level 24: type 7 (type 2 stops at 23)", 23, 100, 0, 0, "Prediction_iap_D3_type7"},
      {"level 12: none", 11, 0, 0, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The prediction runs once and then finds this key. Without deleting it, every row after the
    // first would be skipped and set no property.
    engine::PlayerPrefs::DeleteKey(FirebaseManager::kPredictionKey);
    // Also drops the user properties. Otherwise a row that expects none would still see the value
    // set by the row before.
    sdk().ClearRecords();
    // A fresh record for each row, so the loss count is the one number that differs from the
    // defaults.
    auto* record = engine::Resources::Keep(std::make_unique<PlayerRecordDataFragment>());
    PlayerRecordDataFragment::cur = record;
    record->gameData.loseDueToOutOfSlotNum = c.outOfSlot;
    level->gameData.level = c.level0;
    wallet->gameData.gold = c.gold;
    wallet->gameData.swapCarNum = c.boosters;
    // SetUp left 2 and 3 in these two. They would add 5 to every row's total, and the row with 12
    // boosters would no longer sit just below 13.
    wallet->gameData.vipBusNum = 0;
    wallet->gameData.swapMinionNum = 0;
    // The first open is stored as serialised text. From 7 March 09:00 to the device time of 10
    // March 12:00 is 3 days and 3 hours, enough for the prediction to run.
    engine::PlayerPrefs::SetString(FirebaseManager::kFirstOpenForPredictionKey,
                                   engine::JsonConvert::SerializeObject(engine::DateTime(2026, 3, 7, 9, 0, 0)));
    fm->CheckIapD_3();
    // The key is written in every row, also in those where no type holds. So a player who fits no
    // type isn't tested again either.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(FirebaseManager::kPredictionKey), 2710);
    auto value = sdk().UserProperty("Prediction_iap_D3");
    if (c.expected) {
      EXPECT_EQ(value, std::optional<std::string>(c.expected));
    } else {
      EXPECT_FALSE(value.has_value());
    }
  }
}

// Checks the two gates around the prediction: the days since the first open, and the key that
// marks it as done. The player's numbers stay the same throughout and fit type 6, so only the
// gates decide.
TEST_F(CatalogueTest, PurchasePredictionRunsOnceAndOnlyFromTheFourthDay) {
  level->gameData.level = 48;
  wallet->gameData.gold = 0;
  // With the 2 and 3 from SetUp the boosters come to more than 20, well over the 13 that are
  // enough for type 6.
  wallet->gameData.swapCarNum = 20;
  // First open on the 8th, today the 10th: 2 days, not yet.
  engine::PlayerPrefs::SetString(FirebaseManager::kFirstOpenForPredictionKey,
                                 engine::JsonConvert::SerializeObject(engine::DateTime(2026, 3, 8, 9, 0, 0)));
  fm->CheckIapD_3();
  // Running too early must leave the key unset. If it were written here, the run on the later day
  // would be skipped.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(FirebaseManager::kPredictionKey));
  EXPECT_FALSE(sdk().UserProperty("Prediction_iap_D3").has_value());
  // From the 7th: the test runs, once.
  engine::PlayerPrefs::SetString(FirebaseManager::kFirstOpenForPredictionKey,
                                 engine::JsonConvert::SerializeObject(engine::DateTime(2026, 3, 7, 9, 0, 0)));
  fm->CheckIapD_3();
  EXPECT_EQ(sdk().UserProperty("Prediction_iap_D3"), std::optional<std::string>("Prediction_iap_D3_type6"));
  // Removes the property set by the run above, so an empty result after the next call means that
  // call set nothing.
  sdk().ClearRecords();
  fm->CheckIapD_3();
  EXPECT_TRUE(sdk().UserProperties().empty());
}

// In a development build the four weekly events go to the log instead of the SDK, and an
// impression's revenue goes to neither the SDK nor the attribution side.
TEST_F(CatalogueTest, DevelopmentBuildLogsTheWeeklyContestEventsAndReportsNoRevenue) {
  // A second boot, after the one in SetUp, this time with the development flag. The feature stores
  // are put back below, but the level and wallet values are not; none of the weekly events carries
  // them.
  Boot(engine::EngineOptions{.developmentBuild = true});
  AddFeatureStores();
  sdk().ClearRecords();
  engine::LogCapture log;
  // Two seconds then pass before the view event, which gives the 2 at the end of its log line. At
  // 0 s the event would have been dropped, as in the table.
  LeaderboardDataFragment::cur->MarkOpenWeeklyTimePoint();
  h->RunFor(2.0);
  fm->weekly_contest_start();
  fm->weekly_contest_progress();
  fm->weekly_contest_reward_claim("gold", 300);
  fm->weekly_contest_view_leaderboard();
  ImpressionData data;
  data.Revenue = 0.5;
  fm->ADS_RevenuePain(data);
  // Checked before the log lines: the calls must have sent nothing at all, and the log then shows
  // that they did run.
  EXPECT_TRUE(sdk().Events().empty());
  EXPECT_TRUE(platform::Attribution::Local()->AdRevenueReports().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "weekly_contest_start"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "weekly_contest_progress"));
  // The spaces between the type and the amount are part of the logged text, so this string has to
  // match them exactly.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "weekly_contest_reward_claim gold    300"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "weekly_contest_view_leaderboard 2"));
}
