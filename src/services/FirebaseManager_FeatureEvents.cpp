// FirebaseManager: the events whose values come from the feature stores (travel offer, car race,
// space mission, weekly contest, mini-game). Each reads its store at the moment of the call; an
// event whose store does not exist is not sent, and a warning names the store.
#include <fmt/format.h>

#include "features/CarRaceDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "server/LeaderboardDataFragment.h"
#include "services/FirebaseManager.h"

using platform::Parameter;

namespace {

// Callers must return as soon as this is false, because their next step dereferences the same
// store pointer without testing it again. The event name is passed by hand and has to match the
// one given to SendEvent, or the warning points at the wrong event.
template <class Store>
bool Exists(const engine::Ref<Store>& store, const char* event, const char* storeName) {
  if (store) return true;
  engine::Debug::LogWarningFormat("{} not sent: there is no {}", event, storeName);
  return false;
}

// Index 0 gives "moon" and 1 gives "mars"; the default branch takes the rest, so 2, 3 and a
// negative index all report "saturn".
std::string SpaceStage(int missionIndex) {
  switch (missionIndex) {
    case 0:
      return "moon";
    case 1:
      return "mars";
    default:
      return "saturn";
  }
}

// The week index counts from 0 and the event from 1, so index 0 is sent as "1". The store is
// dereferenced untested here, so a caller runs Exists on MiniGameLevelDataFragment first.
std::string WeekText() { return std::to_string(MiniGameLevelDataFragment::cur->GetCurrentWeekIndex() + 1); }

}  // namespace

// The pack name is read from the store now, while the milestone and the ticket count are sent just
// as the caller gives them.
void FirebaseManager::travel_offer_claim(const std::string& milestone, int reward_tickets) {
  if (!Exists(TravelOfferDataFragment::cur, "travel_offer_claim", "TravelOfferDataFragment")) return;
  SendEvent("travel_offer_claim", {Parameter("name", TravelOfferDataFragment::cur->IAPPackId()),
                                   Parameter("milestone", milestone), Parameter("reward_tickets", reward_tickets)});
}

// ---- Space mission and car race ----

void FirebaseManager::g_space_mission_start() {
  if (!Exists(SpaceMissionDataFragment::cur, "g_space_mission_start", "SpaceMissionDataFragment")) return;
  SendEvent("g_space_mission_start",
            {Parameter("stage", SpaceStage(SpaceMissionDataFragment::cur->gameData.missionIndex)),
             Parameter("place", "home")});
}

// The index is used unshifted, as in g_space_mission_start: with index 1 both events report
// "mars". A call made after the index has moved on would therefore report the next stage, so this
// has to run before that, unlike g_car_race_complete.
void FirebaseManager::g_space_mission_complete() {
  if (!Exists(SpaceMissionDataFragment::cur, "g_space_mission_complete", "SpaceMissionDataFragment")) return;
  SendEvent("g_space_mission_complete",
            {Parameter("stage", SpaceStage(SpaceMissionDataFragment::cur->gameData.missionIndex))});
}

void FirebaseManager::g_car_race_start() {
  if (!Exists(CarRaceDataFragment::cur, "g_car_race_start", "CarRaceDataFragment")) return;
  const int index = CarRaceDataFragment::cur->gameData.raceIndex;
  // Before a race the index still names the race about to start: 0 is "race_1", 1 is "race_2" and
  // other values are "race_3".
  const char* stage = index == 0 ? "race_1" : index == 1 ? "race_2" : "race_3";
  SendEvent("g_car_race_start", {Parameter("stage", stage), Parameter("place", "home")});
}

void FirebaseManager::g_car_race_complete(const std::string& raceplace) {
  if (!Exists(CarRaceDataFragment::cur, "g_car_race_complete", "CarRaceDataFragment")) return;
  // The caller has already moved the index past the finished race.
  const int index = CarRaceDataFragment::cur->gameData.raceIndex;
  // These tests sit one higher than in g_car_race_start. The first race starts at index 0 and
  // completes at index 1, and both events say "race_1". Calling this before the index moves would
  // turn index 0 into "race_3", so the order in the caller matters.
  const char* stage = index == 1 ? "race_1" : index == 2 ? "race_2" : "race_3";
  SendEvent("g_car_race_complete", {Parameter("stage", stage), Parameter("raceplace", raceplace)});
}

// ---- Weekly contest: a development build logs in place of sending ----

void FirebaseManager::weekly_contest_start() {
  // The build test comes before the store test, so a development build logs the call even when no
  // leaderboard store exists.
  if (engine::Engine::IsDevelopmentBuild()) {
    engine::Debug::Log("weekly_contest_start");
    return;
  }
  if (!Exists(LeaderboardDataFragment::cur, "weekly_contest_start", "LeaderboardDataFragment")) return;
  const auto& store = *LeaderboardDataFragment::cur;
  // Both ids come from one call, so the week and the contest in the event belong to the same
  // reading of the store.
  auto [week, contest] = store.GetWeeklyIdAndContestId();
  auto [start, end] = store.GetStartAndEndTime();
  SendEvent("weekly_contest_start", {Parameter("week_id", week), Parameter("contest_id", contest),
                                     Parameter("start_time", start), Parameter("end_time", end)});
}

void FirebaseManager::weekly_contest_progress() {
  if (engine::Engine::IsDevelopmentBuild()) {
    engine::Debug::Log("weekly_contest_progress");
    return;
  }
  if (!Exists(LeaderboardDataFragment::cur, "weekly_contest_progress", "LeaderboardDataFragment")) return;
  const auto& store = *LeaderboardDataFragment::cur;
  auto [week, contest] = store.GetWeeklyIdAndContestId();
  auto [score, rank] = store.GetCurrentScoreAndCurrentRank();
  // One score fills both user_score and level_passed, so the two parameters carry equal numbers in
  // this event.
  SendEvent("weekly_contest_progress",
            {Parameter("week_id", week), Parameter("contest_id", contest), Parameter("user_score", score),
             Parameter("level_passed", score), Parameter("rank", rank)});
}

// The reward type and value are the caller's, but the final rank is read from the store during
// this call. The store must still hold the finished contest at that point.
void FirebaseManager::weekly_contest_reward_claim(const std::string& rewardType, int rewardValue) {
  if (engine::Engine::IsDevelopmentBuild()) {
    engine::Debug::LogFormat("weekly_contest_reward_claim {}    {}", rewardType, rewardValue);
    return;
  }
  if (!Exists(LeaderboardDataFragment::cur, "weekly_contest_reward_claim", "LeaderboardDataFragment")) return;
  const auto& store = *LeaderboardDataFragment::cur;
  auto [week, contest] = store.GetWeeklyIdAndContestId();
  SendEvent(
      "weekly_contest_reward_claim",
      {Parameter("week_id", week), Parameter("contest_id", contest), Parameter("final_rank", store.GetFinalRank()),
       Parameter("reward_type", rewardType), Parameter("reward_value", rewardValue)});
}

void FirebaseManager::weekly_contest_view_leaderboard() {
  // Here the store test comes first, because the development log below prints a time taken from
  // the store. A development build without a store therefore gives the warning and not the log
  // line.
  if (!Exists(LeaderboardDataFragment::cur, "weekly_contest_view_leaderboard", "LeaderboardDataFragment")) return;
  const auto& store = *LeaderboardDataFragment::cur;
  const int viewTime = store.GetWeeklyViewTime();
  if (engine::Engine::IsDevelopmentBuild()) {
    engine::Debug::Log("weekly_contest_view_leaderboard " + std::to_string(viewTime));
    return;
  }
  // A view time of zero or less is dropped without a warning. The development log above still
  // shows it, since that branch has already returned.
  if (viewTime <= 0) return;
  auto [week, contest] = store.GetWeeklyIdAndContestId();
  SendEvent("weekly_contest_view_leaderboard",
            {Parameter("week_id", week), Parameter("contest_id", contest), Parameter("view_time", viewTime)});
}

// ---- Mini-game ----

void FirebaseManager::g_challenge_play(const std::string& play_cost) {
  // The test must precede WeekText, which reads the same store with no test of its own.
  if (!Exists(MiniGameLevelDataFragment::cur, "g_challenge_play", "MiniGameLevelDataFragment")) return;
  SendEvent("g_challenge_play", {Parameter("week", WeekText()), Parameter("play_cost", play_cost)});
}

void FirebaseManager::g_challenge_start() {
  if (!Exists(MiniGameLevelDataFragment::cur, "g_challenge_start", "MiniGameLevelDataFragment")) return;
  SendEvent("g_challenge_start", {Parameter("week", WeekText())});
}

void FirebaseManager::g_challenge_end(const std::string& result, const std::string& isFirstTry, float duration_level) {
  if (!Exists(MiniGameLevelDataFragment::cur, "g_challenge_end", "MiniGameLevelDataFragment")) return;
  // Only a lost or restarted level reports moves and remaining cars, so only these two results
  // need the bus station. A win is sent even when no station exists.
  const bool counts = result == kResultLose || result == kResultRestart;
  // Testing before the parameters are built drops the event whole; a lose or restart is never sent
  // with its move counts absent.
  if (counts && !Exists(MiniBusStation::cur, "g_challenge_end", "MiniBusStation")) return;
  // Widened once, so duration_level and the result's own duration parameter hold the same number.
  const double duration = duration_level;
  std::vector<Parameter> params{Parameter("week", WeekText()), Parameter("result", result),
                                Parameter("isFirstTry", isFirstTry), Parameter("duration_level", duration)};
  if (result == kResultWin) {
    params.emplace_back("duration_win", duration);
  } else if (counts) {
    auto [moved, remain] = MiniBusStation::cur->GetBusMovedAndRemain();
    // A lose lasting 42.5 sends duration_level 42.5, duration_lose 42.5, move_count and
    // remaining_cars. A restart differs in the name duration_restart, and a win adds just
    // duration_win.
    params.emplace_back(result == kResultLose ? "duration_lose" : "duration_restart", duration);
    params.emplace_back("move_count", moved);
    params.emplace_back("remaining_cars", remain);
  }
  // A result that is neither win, lose nor restart arrives here with the four common parameters
  // alone.
  SendEvent("g_challenge_end", std::move(params));
}

void FirebaseManager::g_challenge_booster(const std::string& name) {
  if (!Exists(MiniGameLevelDataFragment::cur, "g_challenge_booster", "MiniGameLevelDataFragment")) return;
  SendEvent("g_challenge_booster", {Parameter("week", WeekText()), Parameter("booster", name)});
}
