#pragma once
// AdsRewardPossibleForThatCamp: the saved allowance of rewarded advertisements for target
// campaigns. It is wired (providers, saved count, new-day check) but never refuses one:
// CheckIfAdsAble is always true. The record is stored under DATA_KEY (MiniFragment: a corrupt
// record is replaced by a fresh one, logged, its text kept aside).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/Fields.h"
#include "player/MiniFragment.h"

class AdsRewardPossibleForThatCamp {
 public:
  static constexpr const char* DATA_KEY = "AdsRewardPossiblePerCamp_Data";
  struct Data {
    int32_t adsRewardNumLeft = 0;
    int64_t cachedDate = 0;  // whole days since 1970-01-01
    VELORIM_FIELDS(Data, adsRewardNumLeft, cachedDate)
  };

  /// Installs the providers (an empty one keeps its default: 1000, "", no targets) and loads the record.
  static void SetEveryThingNeeded(std::function<int32_t()> getAdsRewardNum, std::function<std::string()> getCampName,
                                  std::function<std::vector<std::string>()> getTargetCampName);
  static bool CheckIfAdsAble() { return true; }
  static void MarkAdsRewardWatched();
  static void RefreshNewAdsNum();
  static bool CheckIfNewDay();
  static const Data& data();

 private:
  struct State;
  static State& state();
};
