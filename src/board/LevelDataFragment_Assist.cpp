// LevelDataFragment: the difficulty assistance (hardness penalty, colour-removal marks, the five
// configuration records and the lose threshold).
#include <algorithm>
#include <cmath>
#include <string>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "player/DataManager.h"

namespace {

// T is deduced from both arguments, so the list's element type and the value's type must match
// exactly or the call does not compile.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// One configuration text into its record: the defaults for an empty text or null; the defaults
// and `errorLine` (with the reader's reason, never the text) for a text that does not read.
// Lists given in the text replace the defaults.
template <class T>
bool ParseConfig(const std::string& text, T& record, const char* errorLine) {
  using namespace engine::json_detail;
  // Set before anything is parsed, so every early or failing exit below leaves the defaults and
  // not the values of a previous text.
  record = T{};
  RJson j;
  std::string error;
  engine::JsonStatus status = ParseText(text, j, error);
  // Having no record is a normal state: it counts as success and logs nothing.
  if (status == engine::JsonStatus::NoRecord) return true;
  if (status == engine::JsonStatus::Ok) {
    // Read into a separate object, so a read that fails halfway cannot leave a mix of new and
    // default values in `record`.
    T parsed{};
    Ctx ctx;
    if (Read<Mode::Utility>(j, parsed, ctx)) {
      record = std::move(parsed);
      return true;
    }
    // Replaces the parser's message, so the single log line below serves both malformed JSON and
    // well-formed JSON that does not fit the record.
    error = ctx.error;
  }
  engine::Debug::LogErrorFormat("{} ({})", errorLine, error);
  return false;
}

}  // namespace

// ---- configuration records ----

void LevelDataFragment::FetchSpecialTreatmentLevelConfig(const std::string& text) {
  // The text must be stored first because the Set method reads the member, not the argument.
  // Keeping it also lets Set be called again later. The other Fetch methods follow the same order.
  specialTreatmentLevelConfigString = text;
  SetSpecialTreatmentLevelConfig();
}
void LevelDataFragment::FetchAnotherColorTruncateConfig(const std::string& text) {
  anotherColorTruncateDataString = text;
  SetAnotherColorTruncateConfig();
}
void LevelDataFragment::FetchColorTruncateConfig(const std::string& text) {
  colorTruncateConfigDataString = text;
  SetColorTruncateConfig();
}
void LevelDataFragment::FetchTriggerTruncateConfig(const std::string& text) {
  triggerTruncateConfigDataString = text;
  SetTriggerTruncateConfig();
}
void LevelDataFragment::FetchHardnessPenaltyAntiCheatConfig(const std::string& text) {
  hardnessPenaltyAntiCheatConfigDataString = text;
  SetHardnessPenaltyAntiCheatConfig();
}

void LevelDataFragment::SetSpecialTreatmentLevelConfig() {
  // The result is dropped on purpose in all the Set methods: after a failure the record already
  // holds its defaults and the error has been logged.
  ParseConfig(specialTreatmentLevelConfigString, specialTreatmentLevelConfigData,
              "KO fetch dc special treatment level config r, vo van that");
}
void LevelDataFragment::SetAnotherColorTruncateConfig() {
  ParseConfig(anotherColorTruncateDataString, anotherColorTruncateConfigData,
              "KO fetch dc another color truncate config r, vo van that");
}
void LevelDataFragment::SetColorTruncateConfig() {
  ParseConfig(colorTruncateConfigDataString, colorTruncateConfigData,
              "KO fetch dc color truncate config r, vo van that");
}
void LevelDataFragment::SetTriggerTruncateConfig() {
  ParseConfig(triggerTruncateConfigDataString, triggerTruncateConfigData,
              "KO fetch dc trigger truncate config r, vo van that");
}
void LevelDataFragment::SetHardnessPenaltyAntiCheatConfig() {
  // The record always exists here, so both warnings report "missing: False".
  engine::Debug::LogWarning("FETCH THINGS False");
  ParseConfig(hardnessPenaltyAntiCheatConfigDataString, hardnessPenaltyAntiCheatConfigData,
              "KO fetch dc hardness penalty anti cheat config r, vo van that");
  engine::Debug::LogWarning("FETCH THINGS DONE False");
}

void LevelDataFragment::GetSpecialTreatmentLevelConfig() {
  // Replaces the fetched text, so a later Set call parses the record as it was at this moment.
  specialTreatmentLevelConfigString = engine::JsonUtility::ToJson(specialTreatmentLevelConfigData);
}
void LevelDataFragment::GetAnotherColorTruncateConfig() {
  anotherColorTruncateDataString = engine::JsonUtility::ToJson(anotherColorTruncateConfigData);
}
void LevelDataFragment::GetColorTruncateConfig() {
  colorTruncateConfigDataString = engine::JsonUtility::ToJson(colorTruncateConfigData);
}
void LevelDataFragment::GetTriggerTruncateConfig() {
  triggerTruncateConfigDataString = engine::JsonUtility::ToJson(triggerTruncateConfigData);
}
void LevelDataFragment::GetHardnessPenaltyAntiCheatConfigData() {
  // Mind the names: this one writes the text and GetHardnessPenaltyAntiCheatConfig returns the
  // record, while for the colour and trigger records the ...ConfigData getter is the one that
  // returns it.
  hardnessPenaltyAntiCheatConfigDataString = engine::JsonUtility::ToJson(hardnessPenaltyAntiCheatConfigData);
}

// ---- hardness penalty ----

void LevelDataFragment::CheckHardnessPenaltyCount(int departed, float seconds) {
  const auto& limits = hardnessPenaltyAntiCheatConfigData;
  // Falling short of either limit is enough to skip the loss. With limits of 10 vehicles and 30
  // seconds, 12 vehicles in 29.5 seconds adds nothing. The default limits of 0 let every ordinary
  // loss through.
  if (departed < limits.carThreshold || seconds < static_cast<float>(limits.timeThreshold)) return;
  // A booster takes precedence over the special treatment, which is then not even looked up. With
  // the default values, three plain losses add 30, enough to bring the share of anchor points down
  // to 0.75 at offset 0.
  const int step = IsUsedAnyBooster ? 5 : GetSpecialTreatmentLevelHardnessPenaltyCount();
  // Saturates: a corrupt record near the top never overflows.
  gameData.hardnessPenaltyCount =
      static_cast<int32_t>(std::min<int64_t>(int64_t{gameData.hardnessPenaltyCount} + step, INT32_MAX));
}

int LevelDataFragment::GetSpecialTreatmentLevelHardnessPenaltyCount() const {
  const auto& cfg = specialTreatmentLevelConfigData;
  const std::string camp = DataManager::ins ? DataManager::ins->gameData.campName : std::string();
  bool campListed = Contains(cfg.specialTreatmentCamp, camp);
  // The list counts assets from 1, so entry 260 means asset index 259. It goes by asset and not by
  // player level, so a wrapped level that replays the asset matches too.
  bool levelListed = campListed && Contains(cfg.specialTreatmentLevel, GetLevelIndex() + 1);
  int value = campListed && levelListed ? cfg.specialValue : cfg.normalValue;
  engine::Debug::Log(std::string("SPECIAL TREATMENT ") + (levelListed ? "True" : "False") + "  --  " +
                     std::to_string(value));
  return value;
}

float LevelDataFragment::GetTriggerPercentAfterHardnessPenalty(int offset) const {
  if (gameData.level < 20) return 1.0f;
  // Added in 64 bits because the penalty may sit at INT32_MAX, where a positive offset would
  // overflow an int.
  const int64_t p = int64_t{gameData.hardnessPenaltyCount} + offset;
  // The steps must be tested from the highest down, as each one relies on the larger values having
  // returned. A penalty of 45 with offset 10 gives 55 and so 0.25; with offset -20 it gives 25 and
  // so 1.
  if (p >= 60) return 0.0f;
  if (p >= 50) return 0.25f;
  if (p >= 40) return 0.5f;
  if (p >= 30) return 0.75f;
  return 1.0f;
}

// ---- colour-removal marks ----

void LevelDataFragment::MarkFirstTruncateColorMilestone(int penalty) {
  // A negative value means no colour has been removed yet. Later calls on the same level leave the
  // mark alone, so growth is measured from the first removal.
  if (gameData.currentFirstTruncateColorMilestone < 0) gameData.currentFirstTruncateColorMilestone = penalty;
}

void LevelDataFragment::ResetFirstTruncateColorMilestoneAndRelated() {
  gameData.isCurrentLevelCanCutAnotherColor = false;
  gameData.isBoosterUsedThisLevel = false;
  // Any negative value would do as "not marked"; both readers test only the sign. The three fields
  // are reset together because the permission for a second colour rests on the other two. Nothing
  // is saved here.
  gameData.currentFirstTruncateColorMilestone = -10;
}

bool LevelDataFragment::IsMatchSubConditionForAnotherColorTruncate() {
  const auto& cfg = anotherColorTruncateConfigData;
  const int m = gameData.currentFirstTruncateColorMilestone < 0 ? 2710 : gameData.currentFirstTruncateColorMilestone;
  const bool grown = int64_t{gameData.hardnessPenaltyCount} - m >= cfg.additionalHardnessPenaltyCount;
  // Uses the asset index as it is, without the + 1 that the special-treatment list needs.
  const bool listed = Contains(cfg.truncateLevels, GetLevelIndex());
  engine::DateTime last = DataManager::ins ? DataManager::ins->gameData.lastActivityTime : engine::DateTime();
  const double seconds = (UnbiasedTime::TrueDateTime() - last).TotalSeconds();
  // Strictly longer: at the default of 43200 seconds, exactly twelve hours away is not enough.
  const bool idle = seconds > cfg.timeSpaceSinceLastActivity;
  const bool boosterTest = !cfg.isRequireNonBooster || !gameData.isBoosterUsedThisLevel;
  const bool allowed = grown && boosterTest;
  // Only ever sets the flag. Once the player has been active again `idle` turns false, yet the
  // permission has to last for the following attempts, so it is cleared only by the reset method.
  if (listed && idle && allowed) gameData.isCurrentLevelCanCutAnotherColor = true;
  auto b = [](bool v) { return std::string(v ? "True" : "False"); };
  engine::Debug::Log("ANOTHER COLOR TRUNCATE " + b(grown) + "  \n\n" + std::to_string(m) + "  \n\n" +
                     b(gameData.isBoosterUsedThisLevel) + "  \n\n" + b(boosterTest) + "  \n\n" + b(listed) + "  \n\n" +
                     std::to_string(seconds) + "  \n\n" + last.ToString() + "  \n\n" + b(idle) + "  \n\n" +
                     b(gameData.isCurrentLevelCanCutAnotherColor));
  // Returns the stored flag, which may be true although the conditions worked out in this call are
  // not.
  return gameData.isCurrentLevelCanCutAnotherColor;
}

// ---- lose threshold ----

void LevelDataFragment::CalculateLoseThreshold() {
  // Repeated attempts at a level keep the threshold drawn first and use no further random numbers.
  // The default mark of -1 matches no level from 0 up, so a fresh record draws on its first call.
  if (gameData.level == gameData.levelMark) return;
  gameData.levelMark = gameData.level;
  double t = AdsManager::Ins ? AdsManager::Ins->TriggerTruncateThreshold : 27102000.0;
  // A NaN would pass through floor and clamp unchanged, and converting it to an integer below is
  // undefined.
  if (!std::isfinite(t)) t = 27102000.0;
  // The first decimal, rounded (halves to even; the default rounding mode).
  const double d = std::fmod(std::nearbyint(t * 10.0), 10.0);
  // Drawn even when the decimal is 0, so each newly marked level advances the engine generator by
  // one draw.
  const int r = engine::Random::Range(0, 10);
  const double base = std::floor(t);
  // For t = 2.3 the decimal d is 3: draws 0, 1 and 2 give 3 and the other seven give 2, which
  // averages 2.3 over many levels.
  const double value = r < d ? base + 1.0 : base;
  // Clamped while still a double, because converting a value outside the int32 range is undefined.
  gameData.currentLoseThreshold =
      static_cast<int32_t>(std::clamp(value, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}
