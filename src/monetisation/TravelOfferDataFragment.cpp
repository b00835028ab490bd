/*
 * Keeps the travel offer's calendar, price step, win count and claims in gameData, which the
 * methods change in memory; storing it takes a separate Save. CheckTime drives the state: it moves
 * eventTime between the month's two Fridays and, through ResetOffer, starts a fresh ladder, so it
 * has to run before wins or claims are read for a new window. The getters look up targets, gold,
 * product and label from saleIndex and the designer lists.
 */
#include "monetisation/TravelOfferDataFragment.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "board/LevelDataFragment.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "framework/ExtensionHelpers.h"
#include "framework/UnbiasedTime.h"
#include "player/ResourcesDataFragment.h"
#include "services/ConfigHolder.h"

namespace {

constexpr int kDefaultUnlockLevelIndex = 65;
/// The move to the third Friday waits this long after a window starts (10 s past its end).
constexpr double kThirdFridaySwitchSeconds = TravelOfferDataFragment::TIME_SPACE_FIVE_DAY + 10;

/// i clamped to 0 .. size - 1; -1 for an empty list.
int Clamp(int i, size_t size) {
  // An empty list must leave here, since std::clamp requires its low bound not to exceed the high
  // one. With ten entries, 12 gives 9 and -3 gives 0.
  if (size == 0) return -1;
  return std::clamp(i, 0, static_cast<int>(size) - 1);
}

}  // namespace

bool TravelOfferDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  if (!engine::FillAssetFields(j, *this)) return false;
  // A design problem is logged but does not fail the load.
  if (std::string problem = CheckDesignerData(); !problem.empty())
    engine::Debug::LogErrorFormat("TravelOfferDataFragment: {}", problem);
  return true;
}

std::string TravelOfferDataFragment::CheckDesignerData() const {
  if (levelRequirementList.empty()) return "the ladder (levelRequirementList) is empty";
  const std::pair<const char*, const std::vector<int32_t>*> lists[] = {{"goldList_60", &goldList_60},
                                                                       {"goldList_70", &goldList_70},
                                                                       {"goldList_80", &goldList_80},
                                                                       {"goldList_90", &goldList_90}};
  for (const auto& [name, list] : lists)
    if (list->size() < static_cast<size_t>(CLAIM_COUNT))
      return std::string(name) + " has fewer than " + std::to_string(CLAIM_COUNT) + " entries";
  return {};
}

void TravelOfferDataFragment::Load() {
  if (!LoadData(gameData, key)) {
    ResetData();
    return;
  }
  auto& flags = gameData.claimFlag;
  if (flags.size() != static_cast<size_t>(CLAIM_COUNT)) {
    engine::Debug::LogWarningFormat("TravelOfferDataFragment: a saved claim list of {} entries made {}", flags.size(),
                                    CLAIM_COUNT);
    // Cuts or pads at the end: a saved true, false, true keeps places 0 to 2 and gains seven false
    // entries.
    flags.resize(CLAIM_COUNT, false);
  }
}

bool TravelOfferDataFragment::IsUnlock() {
  int unlockLevel = kDefaultUnlockLevelIndex;
  if (ConfigHolder::cur && ConfigHolder::cur->eventUnlockLevel.config)
    unlockLevel = ConfigHolder::cur->eventUnlockLevel.config->travelOfferUnlockLevelIndex;
  const bool reached = LevelDataFragment::cur && LevelDataFragment::cur->gameData.level >= unlockLevel;
  gameData.isUnlock = gameData.isUnlock || reached;
  return gameData.isUnlock;
}

// With a first Friday on the 3rd, the first window ends at 00:00 on the 8th. Just over 10 s later
// eventTime moves to the 17th, whose window ends on the 22nd; until the 17th the elapsed time is
// negative and the answer is false.
bool TravelOfferDataFragment::CheckTime(engine::TimeSpan& timeLeft) {
  timeLeft = engine::TimeSpan::Zero;
  if (!IsUnlock()) return false;
  Data& d = gameData;
  const engine::DateTime now = UnbiasedTime::TrueDateTime();
  const engine::DateTime first = ExtensionHelpers::GetFirstFriday(now.Year(), now.Month());
  const engine::DateTime third = ExtensionHelpers::GetThirdFriday(now.Year(), now.Month());
  // This step and the next can both run in one call: a first check on the 20th sets the 3rd, then
  // moves straight on to the 17th.
  if (d.eventTime.Month() != first.Month()) {
    d.eventTime = first;
    d.isNeedToResetEvent = true;
  }
  // The day comparison stops the move from repeating once eventTime is the third Friday.
  if ((now - d.eventTime).TotalSeconds() > kThirdFridaySwitchSeconds && d.eventTime.Day() < third.Day()) {
    d.eventTime = third;
    d.isNeedToResetEvent = true;
  }
  const engine::TimeSpan window = engine::TimeSpan::FromSeconds(TIME_SPACE_FIVE_DAY);
  // The flag stays set while the window is still ahead. Clearing it here keeps later checks in the
  // same window from wiping wins and claims.
  if (d.isNeedToResetEvent && now > d.eventTime && now < d.eventTime + window) {
    d.isNeedToResetEvent = false;
    ResetOffer();
  }
  const double elapsed = (now - d.eventTime).TotalSeconds();
  if (elapsed > 0 && elapsed < TIME_SPACE_FIVE_DAY) {
    timeLeft = window - (now - d.eventTime);
    return true;
  }
  return false;
}

void TravelOfferDataFragment::ResetOffer() {
  engine::Debug::Log("Reset event");
  Data& d = gameData;
  // Has to read isPackBought before it is cleared below. From -1 the first window gives step 0;
  // left unbought, the next gives 1; if bought at 1, the following window stays at 1.
  if (!d.isPackBought) ++d.saleIndex;
  d.isPackBought = false;
  d.claimFlag = engine::ArrayField<bool>(CLAIM_COUNT, false);
  d.levelPassed = 0;
  d.lastAutoShowLevelPoint = 0;
}

void TravelOfferDataFragment::MarkLevelPassed() {
  // CheckTime may reset the offer first, so a win that opens a new window counts as its first
  // instead of being wiped.
  if (CheckTime()) ++gameData.levelPassed;
}

bool TravelOfferDataFragment::IsAnyClaimablePrize() const {
  // Targets are clamped, so milestones beyond a shorter ladder are judged by its last entry.
  for (size_t i = 0; i < gameData.claimFlag.size(); ++i)
    if (!gameData.claimFlag[i] && gameData.levelPassed >= GetTargetOnMilestone(static_cast<int>(i))) return true;
  return false;
}

bool TravelOfferDataFragment::IsClaimAllPrize() const {
  return std::all_of(gameData.claimFlag.begin(), gameData.claimFlag.end(), [](bool b) { return b; });
}

bool TravelOfferDataFragment::IsClaimOnIndex(int i) const {
  const int at = Clamp(i, gameData.claimFlag.size());
  return at >= 0 && gameData.claimFlag[static_cast<size_t>(at)];
}

int TravelOfferDataFragment::GetTargetOnMilestone(int i) const {
  const int at = Clamp(i, levelRequirementList.size());
  return at < 0 ? INT_MAX : levelRequirementList[static_cast<size_t>(at)];
}

const std::vector<int32_t>& TravelOfferDataFragment::GetGoldSet() const {
  // Steps 0 and up must stay in line with IAPPackId and SalePercent: step 1 pays goldList_70,
  // sells the 599 product and shows 70%.
  switch (gameData.saleIndex) {
    case -1:
    case 0:
      return goldList_60;
    case 1:
      return goldList_70;
    case 2:
      return goldList_80;
    default:
      return goldList_90;
  }
}

int TravelOfferDataFragment::GetGoldBaseOnIndex(int i) const {
  const std::vector<int32_t>& gold = GetGoldSet();
  const int at = Clamp(i, gold.size());
  return at < 0 ? 0 : gold[static_cast<size_t>(at)];
}

int TravelOfferDataFragment::GetTotalGold() const {
  const std::vector<int32_t>& gold = GetGoldSet();
  return std::accumulate(gold.begin(), gold.end(), 0);
}

// The milestone should be reached and unclaimed, as neither is tested here. Flag, gold and log
// label all use the clamped index, so with ten flags i = 12 claims milestone 9.
int TravelOfferDataFragment::HandleOnClaim(int i) {
  const int at = Clamp(i, gameData.claimFlag.size());
  if (at < 0) return 0;
  gameData.claimFlag[static_cast<size_t>(at)] = true;
  const int amount = GetGoldBaseOnIndex(at);
  if (ResourcesDataFragment::cur)
    ResourcesDataFragment::cur->AddGold(
        amount, "TRAVEL_OFFER_SALE_" + std::to_string(gameData.saleIndex) + "_PRIZE_" + std::to_string(at), false);
  return amount;
}

bool TravelOfferDataFragment::IsNeedToAutoPop() {
  const std::vector<int32_t> points = gameData.isPackBought ? levelRequirementList : AutoPopLevelPoint();
  for (int32_t p : points) {
    // Asking changes state: at 10 wins before buying, the first call stores 10 and answers true,
    // and a second call at 10 wins answers false.
    if (p == gameData.levelPassed && p != gameData.lastAutoShowLevelPoint) {
      gameData.lastAutoShowLevelPoint = p;
      return true;
    }
  }
  return false;
}

std::string TravelOfferDataFragment::IAPPackId() const {
  switch (gameData.saleIndex) {
    case 0:
      return "com.velorim.traveloffer999";
    case 1:
      return "com.velorim.traveloffer599";
    case 2:
      return "com.velorim.traveloffer299";
    default:
      return "com.velorim.traveloffer099";
  }
}

std::string TravelOfferDataFragment::SalePercent() const {
  switch (gameData.saleIndex) {
    case 0:
      return "60%";
    case 1:
      return "70%";
    case 2:
      return "80%";
    default:
      return "90%";
  }
}
