#pragma once
// LevelDataFragment: the player's level progress store and the level chooser (static cur, set when
// the asset loads). Saved record: the twelve fields of Data, in order; the constructor and
// ResetData set permutationIndex -1, currentLoseThreshold 27102000, levelMark -1, the rest 0/false.
// Designer values come from assets/board/LevelDataFragment.json: `key`, the level list
// (`busLevelSoList`, asset names in play order), overrides, tutorial records and levels, the two
// old-level slots and the colour permutation matrices.
//
// Three numbers name a level: the player level L (saved, 0-based), the level number L + 1
// (GetFireBaseLevel) and the asset index (GetLevelIndex). With n = min(list length, 2000):
// L < n plays asset L, later levels cycle 150 + (L - n) mod (n - 150). A list of 150 or fewer
// assets cannot hold that wrap: such a list wraps over its whole length (L mod n, logged once).
//
// Selection: an override for L wins over the list; with the facade's IsNewCheckPointLevel off,
// asset indexes 4 and 14 play oldLevel_5 / oldLevel_15 (an unset slot plays the list entry).
// Permutations: matrix_c for c in 3..12, matrix_2 otherwise; an empty matrix gives the identity.
#include <cstdint>
#include <string>
#include <vector>

#include "board/level/BusLevelSO.h"
#include "engine/json/Fields.h"
#include "player/DataFragment.h"

class LevelDataFragment : public DataFragment {
 public:
  using BusLevelSO = Game::Scripts::Bus::BusLevelSO;
  using LevelRef = engine::AssetRef<BusLevelSO>;

  struct Data {
    int32_t level = 0;
    bool isSwapCarTutShowed = false;
    bool isVipBusTutShowed = false;
    bool isSwapMinionTutShowed = false;
    int32_t permutationIndex = -1;
    int32_t loseNumAtCurrentLevel = 0;
    int32_t currentLoseThreshold = 27102000;
    int32_t levelMark = -1;
    int32_t hardnessPenaltyCount = 0;
    int32_t currentFirstTruncateColorMilestone = 0;
    bool isCurrentLevelCanCutAnotherColor = false;
    bool isBoosterUsedThisLevel = false;
    VELORIM_FIELDS(Data, level, isSwapCarTutShowed, isVipBusTutShowed, isSwapMinionTutShowed, permutationIndex,
                   loseNumAtCurrentLevel, currentLoseThreshold, levelMark, hardnessPenaltyCount,
                   currentFirstTruncateColorMilestone, isCurrentLevelCanCutAnotherColor, isBoosterUsedThisLevel)
  };

  struct OverrideLevelData {
    int32_t levelIndex = 0;  // a player level
    LevelRef overrideLevel;
    VELORIM_FIELDS(OverrideLevelData, levelIndex, overrideLevel)
  };
  struct TutData {
    int32_t level = 0;  // a player level
    int32_t index = 0;  // the vehicle to point at
    VELORIM_FIELDS(TutData, level, index)
  };
  struct Permutation {
    std::vector<int32_t> indexes;
    VELORIM_FIELDS(Permutation, indexes)
  };
  struct LevelRange {
    int32_t start = 0;
    int32_t end = 0;
    VELORIM_FIELDS(LevelRange, start, end)
  };
  struct SuperLevelPack {
    std::vector<int32_t> single;
    std::vector<LevelRange> include;
    std::vector<int32_t> singleExclude;
    std::vector<LevelRange> exclude;
    VELORIM_FIELDS(SuperLevelPack, single, include, singleExclude, exclude)
  };
  struct PlayButtonIconConfigData {
    std::vector<int32_t> hardLevels;
    std::vector<int32_t> superHardLevels;
    VELORIM_FIELDS(PlayButtonIconConfigData, hardLevels, superHardLevels)
  };

  static inline engine::Ref<LevelDataFragment> cur;

  bool IsUsedAnyBooster = false;
  engine::ArrayField<LevelRef> busLevelSoList;
  engine::ArrayField<OverrideLevelData> overrideLevelDatas;
  Data gameData;
  engine::ArrayField<TutData> tutDatas;
  int32_t colorLinkTutLevel = 0;
  int32_t multiDirTutLevel = 0;
  int32_t doubleDeckerTutLevel = 0;
  int32_t autoBusTutLevel = 0;
  int32_t itemMoldTutLevel = 0;
  LevelRef oldLevel_5;
  LevelRef oldLevel_15;
  SuperLevelPack superLevelPack;
  std::vector<Permutation> matrix_2, matrix_3, matrix_4, matrix_5, matrix_6, matrix_7, matrix_8, matrix_9, matrix_10,
      matrix_11, matrix_12;
  engine::Ref<BusLevelSO> currentLevel;  // the asset loaded last
  std::string playButtonIconConfigDataString;
  PlayButtonIconConfigData playButtonIconConfig;

  /// The designer values read from the asset.
  VELORIM_FIELDS(LevelDataFragment, busLevelSoList, overrideLevelDatas, tutDatas, colorLinkTutLevel, multiDirTutLevel,
                 doubleDeckerTutLevel, autoBusTutLevel, itemMoldTutLevel, oldLevel_5, oldLevel_15, matrix_2, matrix_3,
                 matrix_4, matrix_5, matrix_6, matrix_7, matrix_8, matrix_9, matrix_10, matrix_11, matrix_12)

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  int GetFireBaseLevel() const { return gameData.level + 1; }
  bool IsBabySitLevel() const;

  /// Asset index of the current player level (see the header comment); 0 with an empty list.
  int GetLevelIndex() const;
  /// The same for any player level and list length (pure).
  static int LevelIndexFor(int playerLevel, int assetCount);
  /// The asset for the current player level before the old-level switch: the first override for
  /// the player level, else the list entry at `assetIndex` (nullptr when out of the list).
  BusLevelSO* CheckLevelOverriden(int assetIndex) const;
  /// The asset the current player level plays (overrides, then the old-level switch).
  BusLevelSO* SelectLevel() const;
  /// The reference SelectLevel follows (nullptr when the list has no entry for the level).
  const LevelRef* SelectLevelRef() const;
  /// Whether the current level can be opened, checked before anything of a level entry happens:
  /// the asset SelectLevel gives, read from its file and passed by the loader's check
  /// (BusLevelSO::CanLoad). Otherwise nullptr, `reason` naming the file and what is wrong, one
  /// refusal counted. Builds nothing and changes no saved value.
  BusLevelSO* CheckLevel(std::string& reason) const;
  /// Chooses the asset and builds its board; false (logged, one refusal counted) when there is
  /// none or it is refused.
  bool LoadLevel();
  /// Level assets refused in this process (CheckLevel, LoadLevel); a headless run that refused
  /// one ends with its own exit code.
  static inline int refusedLevelCount = 0;
  /// Advances to the next level: level + 1, permutation -1, one more passed level on the lucky
  /// spin's meter (when its store exists), saved.
  void AscendLevel();

  void IncreasePermutationIndex() { ++gameData.permutationIndex; }
  const std::vector<Permutation>& GetPermutationList(int colorCount) const;
  /// The permutation of this attempt: entry permutationIndex mod size of the matrix; the identity
  /// of colorCount entries when the matrix (or the entry) is empty.
  std::vector<int32_t> GetPermutation(int colorCount) const;

  /// The booster tutorial due at this level: 0 refresh, 1 clear, 2 sort; -1 and false when none.
  bool CheckTutLevel(int& flag) const;

  void FetchSuperLevel(const std::string& text);
  bool IsThisSuperLevelOrMayBeNot() const;

  void FetchPlayButtonIconConfig(const std::string& text);
  // ---- Difficulty assistance (LevelDataFragment_Assist.cpp) ----
  // The hardness penalty grows on qualifying losses (CheckHardnessPenaltyCount) and is cleared by
  // a win; from player level 20 on it lowers the share of anchor points kept on trigger-truncate
  // levels and lets colour casting remove up to two colours on colour-truncate levels. The five
  // configuration records are JSON texts set on the advertising facade, fetched once by its boot
  // routine: an empty text gives the defaults, a text that does not read gives the defaults and
  // one error line (the text itself is never logged). Lists in a text replace the defaults.
  struct SpecialTreatmentLevelConfigData {
    int32_t normalValue = 10;
    int32_t specialValue = 15;
    std::vector<int32_t> specialTreatmentLevel{900, 260, 285, 530, 1010, 1475, 805, 745,  490,  1395, 560,
                                               565, 290, 315, 404, 575,  598,  805, 1335, 1910, 1990};
    std::vector<std::string> specialTreatmentCamp{"Kelvaro_ios_IAP_usersegment_ww_0528",
                                                  "Kelvaro_ios_INTER_usersegment_ww_0626", "Kelvaro_ios_AP07_IAP_0703",
                                                  "Kelvaro_iOS_IAP_Roas_ww_110925", "Kelvaro_ios_IAPD28_ww_260925"};
    bool operator==(const SpecialTreatmentLevelConfigData&) const = default;
    VELORIM_FIELDS(SpecialTreatmentLevelConfigData, normalValue, specialValue, specialTreatmentLevel,
                   specialTreatmentCamp)
  };
  struct AnotherColorTruncateConfigData {
    std::vector<int32_t> truncateLevels;  // asset indexes
    int32_t timeSpaceSinceLastActivity = 43200;
    int32_t additionalHardnessPenaltyCount = 75;
    bool isRequireNonBooster = true;
    bool operator==(const AnotherColorTruncateConfigData&) const = default;
    VELORIM_FIELDS(AnotherColorTruncateConfigData, truncateLevels, timeSpaceSinceLastActivity,
                   additionalHardnessPenaltyCount, isRequireNonBooster)
  };
  struct ColorTruncateConfigData {
    std::vector<int32_t> colorTruncateLevels;  // asset indexes
    bool operator==(const ColorTruncateConfigData&) const = default;
    VELORIM_FIELDS(ColorTruncateConfigData, colorTruncateLevels)
  };
  struct TriggerTruncateConfigData {
    std::vector<int32_t> triggerTruncateLevels;  // asset indexes
    bool operator==(const TriggerTruncateConfigData&) const = default;
    VELORIM_FIELDS(TriggerTruncateConfigData, triggerTruncateLevels)
  };
  struct HardnessPenaltyAntiCheatConfigData {
    int32_t carThreshold = 0;   // vehicles
    int32_t timeThreshold = 0;  // seconds
    bool operator==(const HardnessPenaltyAntiCheatConfigData&) const = default;
    VELORIM_FIELDS(HardnessPenaltyAntiCheatConfigData, carThreshold, timeThreshold)
  };

  std::string specialTreatmentLevelConfigString, anotherColorTruncateDataString, colorTruncateConfigDataString,
      triggerTruncateConfigDataString, hardnessPenaltyAntiCheatConfigDataString;
  SpecialTreatmentLevelConfigData specialTreatmentLevelConfigData;
  AnotherColorTruncateConfigData anotherColorTruncateConfigData;
  ColorTruncateConfigData colorTruncateConfigData;
  TriggerTruncateConfigData triggerTruncateConfigData;
  HardnessPenaltyAntiCheatConfigData hardnessPenaltyAntiCheatConfigData;

  /// Store the text, then parse it (Set...).
  void FetchSpecialTreatmentLevelConfig(const std::string& text);
  void FetchAnotherColorTruncateConfig(const std::string& text);
  void FetchColorTruncateConfig(const std::string& text);
  void FetchTriggerTruncateConfig(const std::string& text);
  void FetchHardnessPenaltyAntiCheatConfig(const std::string& text);
  /// Parse the stored text into the record.
  void SetSpecialTreatmentLevelConfig();
  void SetAnotherColorTruncateConfig();
  void SetColorTruncateConfig();
  void SetTriggerTruncateConfig();
  void SetHardnessPenaltyAntiCheatConfig();
  /// Write the record back into its text.
  void GetSpecialTreatmentLevelConfig();
  void GetAnotherColorTruncateConfig();
  void GetColorTruncateConfig();
  void GetTriggerTruncateConfig();
  void GetHardnessPenaltyAntiCheatConfigData();
  const ColorTruncateConfigData& GetColorTruncateConfigData() const { return colorTruncateConfigData; }
  const TriggerTruncateConfigData& GetTriggerTruncateConfigData() const { return triggerTruncateConfigData; }
  const HardnessPenaltyAntiCheatConfigData& GetHardnessPenaltyAntiCheatConfig() const {
    return hardnessPenaltyAntiCheatConfigData;
  }
  void DefaultColorTruncateConfig() { colorTruncateConfigData = {}; }
  void DefaultTriggerTruncateConfig() { triggerTruncateConfigData = {}; }

  /// A loss: nothing below the anti-cheat thresholds (vehicles departed, whole seconds played);
  /// otherwise the penalty grows by 5 after a booster or revive, else by the special-treatment value.
  void CheckHardnessPenaltyCount(int departed, float seconds);
  /// specialValue for a listed campaign on a listed asset number (asset index + 1), else normalValue.
  int GetSpecialTreatmentLevelHardnessPenaltyCount() const;
  void ResetHardnessPenaltyCount() { gameData.hardnessPenaltyCount = 0; }
  bool IsLevelNotHighEnoughToHaveHardnessPenalty() const { return gameData.level < 20; }
  /// Share of anchor points kept: 1 below level 20; else by penalty + offset: >= 60 gives 0,
  /// 50-59 0.25, 40-49 0.5, 30-39 0.75, below 30 1.
  float GetTriggerPercentAfterHardnessPenalty(int offset) const;
  /// Keeps an earlier mark (a non-negative milestone).
  void MarkFirstTruncateColorMilestone(int penalty);
  /// The second colour may go: the penalty grew by the configured amount since the first colour
  /// went (2710 stands for "none went yet"), the asset index is listed, the player was away
  /// longer than the configured time and (when required) used no booster since the last win.
  /// Once true it stays true until a win.
  bool IsMatchSubConditionForAnotherColorTruncate();
  void TryMarkBoosterUsedThisLevel() {
    if (IsUsedAnyBooster) gameData.isBoosterUsedThisLevel = true;
  }
  void ResetFirstTruncateColorMilestoneAndRelated();
  void IncreaseLoseNumAtCurrentLevel() { ++gameData.loseNumAtCurrentLevel; }
  void ResetLoseNumAtCurrentLevel() { gameData.loseNumAtCurrentLevel = 0; }
  int GetLoseNumAtCurrentLevel() const { return gameData.loseNumAtCurrentLevel; }
  /// Once per player level: floor(t) or floor(t) + 1 of the facade's TriggerTruncateThreshold t,
  /// the second with probability (first decimal of t) / 10 (engine generator).
  void CalculateLoseThreshold();
  int GetCurrentLoseThreshold() const { return gameData.currentLoseThreshold; }
  // ---- end of the difficulty assistance ----

  void SetPlayButtonIconConfig();
  void GetPlayButtonIconConfig();
  const PlayButtonIconConfigData& PlayButtonIconConfig() const { return playButtonIconConfig; }
  void DefaultPlayButtonIconConfig();

 private:
  mutable bool shortListLogged_ = false;
};
