/*
 * Keeps a count of remaining rewarded advertisements and the last day seen in one saved record,
 * next to the callbacks that supply its values. SetEveryThingNeeded installs the callbacks and
 * loads the record. CheckIfNewDay leaves the count alone, so a caller that gets true has to call
 * RefreshNewAdsNum itself to refill it.
 */
#include "monetisation/AdsRewardPossibleForThatCamp.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/UnbiasedTime.h"

struct AdsRewardPossibleForThatCamp::State final : engine::EngineService {
  MiniFragment<Data> fragment{DATA_KEY};
  std::function<int32_t()> getAdsRewardNum = [] { return 1000; };
  std::function<std::string()> getCampName = [] { return std::string(); };
  std::function<std::vector<std::string>()> getTargetCampName = [] { return std::vector<std::string>(); };
};

AdsRewardPossibleForThatCamp::State& AdsRewardPossibleForThatCamp::state() {
  return engine::Engine::Get().Service<State>();
}

const AdsRewardPossibleForThatCamp::Data& AdsRewardPossibleForThatCamp::data() { return state().fragment.data; }

void AdsRewardPossibleForThatCamp::SetEveryThingNeeded(std::function<int32_t()> getAdsRewardNum,
                                                       std::function<std::string()> getCampName,
                                                       std::function<std::vector<std::string>()> getTargetCampName) {
  State& s = state();
  // An empty argument leaves the current callback in place, which on a second call is the earlier
  // one and not the default.
  if (getAdsRewardNum) s.getAdsRewardNum = std::move(getAdsRewardNum);
  if (getCampName) s.getCampName = std::move(getCampName);
  if (getTargetCampName) s.getTargetCampName = std::move(getTargetCampName);
  s.fragment.LoadData();
}

void AdsRewardPossibleForThatCamp::MarkAdsRewardWatched() {
  State& s = state();
  s.fragment.data.adsRewardNumLeft -= 1;
  s.fragment.SaveData();
}

void AdsRewardPossibleForThatCamp::RefreshNewAdsNum() {
  State& s = state();
  s.fragment.data.adsRewardNumLeft = s.getAdsRewardNum();
  s.fragment.SaveData();
}

bool AdsRewardPossibleForThatCamp::CheckIfNewDay() {
  State& s = state();
  // Integer division drops the time of day: 200000 s / 86400 gives day 2.
  const int64_t today = UnbiasedTime::TrueDateTime().ToUnixTimeSeconds() / 86400;
  engine::Debug::LogFormat("Ads reward day: cached {} today {}", s.fragment.data.cachedDate, today);
  // A difference in either direction counts, so a clock set back also starts a new day. The new
  // day is saved before returning, so a second call on the same day gives false.
  if (s.fragment.data.cachedDate == today) return false;
  s.fragment.data.cachedDate = today;
  s.fragment.SaveData();
  return true;
}
