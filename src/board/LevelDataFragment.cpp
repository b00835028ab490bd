/*
 * Turns the saved player level into a level asset and keeps the progress record that this choice
 * depends on. GetLevelIndex folds gameData.level into the asset list, SelectLevelRef replaces that
 * entry where an old-level slot or an override applies, and both CheckLevel and LoadLevel go
 * through it, so the check and the build agree on the asset. AscendLevel moves the level on and
 * saves it. The super-level and play-button texts are parsed into records that are reset first, so
 * values from an earlier text do not linger. A start-up initializer gives the player code access
 * to the level through callbacks.
 */
#include "board/LevelDataFragment.h"

#include <algorithm>

#include "board/level/BusMapHardness.h"
#include "board/level/Config.h"
#include "engine/assets/AssetFields.h"
#include "engine/core/Debug.h"
#include "features/SpinDataFragment.h"
#include "monetisation/AdsManager.h"
#include "player/PlayerGameLinks.h"

namespace {
// The last player level with baby-sitting while no AdsManager gives its Babysit_Level.
constexpr int kDefaultBabysitLevel = 4;
// The longest level list played; assets past it are never chosen.
constexpr int kMaxAssets = 2000;
// Past the end of the list the levels cycle over the assets from this index on (so the first
// kWrapStart assets play once); a list of kWrapStart assets or fewer cycles over its whole length.
constexpr int kWrapStart = 150;
// The asset indexes with an old-level slot (level numbers 15 and 5): oldLevel_15 and oldLevel_5
// play there while IsNewCheckPointLevel is off.
constexpr int kOldLevel15Index = 14;
constexpr int kOldLevel5Index = 4;

// Both ends count, so a range whose start is above its end matches nothing.
bool InRange(const LevelDataFragment::LevelRange& r, int v) { return r.start <= v && v <= r.end; }
bool Contains(const std::vector<int32_t>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }
}  // namespace

bool LevelDataFragment::FromJson(const nlohmann::json& j) {
  if (!DataFragment::FromJson(j)) return false;
  return engine::FillAssetFields(j, *this);
}

void LevelDataFragment::Load() {
  // A failed read falls back to the defaults in memory, so gameData is usable after Load either
  // way.
  if (!LoadData(gameData, key)) ResetData();
}

bool LevelDataFragment::IsBabySitLevel() const {
  int babysit = AdsManager::Ins ? AdsManager::Ins->Babysit_Level : kDefaultBabysitLevel;
  // The limit is inclusive and compared with the 0-based level: the default of 4 covers player
  // levels 0 to 4, five levels in all.
  return gameData.level <= babysit;
}

int LevelDataFragment::LevelIndexFor(int playerLevel, int assetCount) {
  int n = std::min(assetCount, kMaxAssets);
  if (n <= 0) return 0;
  // A negative level would otherwise reach the return below and become a negative list index.
  int level = std::max(playerLevel, 0);
  if (level < n) return level;
  // Must come before the last return, whose divisor n - kWrapStart would be zero or negative here.
  // With 100 assets, level 250 plays index 50.
  if (n <= kWrapStart) return level % n;
  // With 200 assets, level 200 plays index 150 and level 255 plays 150 + 55 % 50 = 155.
  return kWrapStart + (level - n) % (n - kWrapStart);
}

int LevelDataFragment::GetLevelIndex() const {
  int count = static_cast<int>(busLevelSoList.size());
  // The count is tested uncapped, which is enough because the cap lies far above kWrapStart. The
  // flag is mutable so that this const getter can warn just once per object.
  if (count <= kWrapStart && gameData.level >= count) {
    if (!shortListLogged_) {
      shortListLogged_ = true;
      engine::Debug::LogWarningFormat(
          "[LevelDataFragment] {} level assets: levels past the list wrap over the whole list", count);
    }
  }
  return LevelIndexFor(gameData.level, count);
}

LevelDataFragment::BusLevelSO* LevelDataFragment::CheckLevelOverriden(int assetIndex) const {
  // The first matching entry wins, so a later duplicate for the same level has no effect.
  // Overrides name the player level, not the wrapped asset index.
  for (const OverrideLevelData& o : overrideLevelDatas)
    if (o.levelIndex == gameData.level) return o.overrideLevel.get();
  if (assetIndex < 0 || assetIndex >= static_cast<int>(busLevelSoList.size())) return nullptr;
  return busLevelSoList[static_cast<size_t>(assetIndex)].get();
}

const LevelDataFragment::LevelRef* LevelDataFragment::SelectLevelRef() const {
  int i = GetLevelIndex();
  // Without an AdsManager this is false, so the old-level slots are in use.
  bool newCheckPoint = AdsManager::Ins && AdsManager::Ins->IsNewCheckPointLevel;
  if (!newCheckPoint) {
    // An unset old-level slot keeps the list entry rather than loading nothing.
    if (i == kOldLevel15Index && !oldLevel_15.empty()) return &oldLevel_15;
    // The slots go by asset index, so they return when a short list wraps: with 100 assets, player
    // level 104 has index 4 and plays oldLevel_5 again. This test returns before the overrides are
    // looked at.
    if (i == kOldLevel5Index && !oldLevel_5.empty()) return &oldLevel_5;
  }
  for (const OverrideLevelData& o : overrideLevelDatas)
    if (o.levelIndex == gameData.level) return &o.overrideLevel;
  // Catches the empty list, for which GetLevelIndex still gives 0. The pointer returned refers
  // into this object's own fields and must not outlive a change to them.
  if (i < 0 || i >= static_cast<int>(busLevelSoList.size())) return nullptr;
  return &busLevelSoList[static_cast<size_t>(i)];
}

LevelDataFragment::BusLevelSO* LevelDataFragment::SelectLevel() const {
  const LevelRef* ref = SelectLevelRef();
  return ref ? ref->get() : nullptr;
}

LevelDataFragment::BusLevelSO* LevelDataFragment::CheckLevel(std::string& reason) const {
  const int i = GetLevelIndex();
  const LevelRef* ref = SelectLevelRef();
  BusLevelSO* asset = ref ? ref->get() : nullptr;
  std::string errors;
  // The order of tests matters: ref is known to be non-null before its name is used, and asset
  // before CanLoad is called. On success `reason` is left as the caller passed it.
  if (!ref || ref->empty())
    reason = fmt::format("the level list has no level for level {} (asset index {})", GetFireBaseLevel(), i);
  else if (!asset)
    reason = fmt::format("{} cannot be read (its error is logged when it was first read)", ref->name());
  else if (!asset->CanLoad(i, errors))
    reason = fmt::format("{} is refused: {}", asset->name, errors);
  else
    return asset;
  ++refusedLevelCount;
  return nullptr;
}

const std::vector<LevelDataFragment::Permutation>& LevelDataFragment::GetPermutationList(int c) const {
  switch (c) {
    case 3:
      return matrix_3;
    case 4:
      return matrix_4;
    case 5:
      return matrix_5;
    case 6:
      return matrix_6;
    case 7:
      return matrix_7;
    case 8:
      return matrix_8;
    case 9:
      return matrix_9;
    case 10:
      return matrix_10;
    case 11:
      return matrix_11;
    case 12:
      return matrix_12;
    // Any other count, including 2 itself, ends here.
    default:
      return matrix_2;
  }
}

std::vector<int32_t> LevelDataFragment::GetPermutation(int colorCount) const {
  const std::vector<Permutation>& list = GetPermutationList(colorCount);
  if (!list.empty()) {
    int size = static_cast<int>(list.size());
    int k = gameData.permutationIndex % size;
    // The remainder keeps the sign of the index, so the starting value -1 has to be shifted: with
    // 5 entries it becomes 4, the last entry, and the next increase moves on to entry 0.
    if (k < 0) k += size;
    if (!list[static_cast<size_t>(k)].indexes.empty()) return list[static_cast<size_t>(k)].indexes;
  }
  std::vector<int32_t> identity;
  // For 3 colours this gives 0, 1, 2; a negative count gives an empty list.
  for (int i = 0; i < std::max(colorCount, 0); ++i) identity.push_back(i);
  return identity;
}

bool LevelDataFragment::CheckTutLevel(int& flag) const {
  using Game::Scripts::Bus::Config;
  flag = -1;
  int L = gameData.level;
  // Tested in a fixed order, so if two tutorials share a level the earlier one is reported until
  // its flag is set. Nothing is marked as shown here; that is left to the caller.
  if (!gameData.isSwapCarTutShowed && L == Config::SwapCarTutLevel())
    flag = 0;
  else if (!gameData.isVipBusTutShowed && L == Config::VipBusTutLevel())
    flag = 1;
  else if (!gameData.isSwapMinionTutShowed && L == Config::SwapMinionTutLevel())
    flag = 2;
  return flag != -1;
}

void LevelDataFragment::FetchSuperLevel(const std::string& text) {
  // Cleared first, so an empty or unreadable text leaves no super levels rather than the previous
  // ones.
  superLevelPack = SuperLevelPack();
  if (text.empty()) return;
  if (auto pack = engine::JsonUtility::FromJson<SuperLevelPack>(text)) superLevelPack = std::move(*pack);
  engine::Debug::Log("SUPER LEVEL FETCHED");
}

bool LevelDataFragment::IsThisSuperLevelOrMayBeNot() const {
  int L = gameData.level;
  // A single entry beats every exclusion. With single {12}, include 10-20 and exclude 12-14, level
  // 12 is super, 13 is not and 15 is.
  if (Contains(superLevelPack.single, L)) return true;
  for (const LevelRange& r : superLevelPack.include) {
    if (!InRange(r, L)) continue;
    if (Contains(superLevelPack.singleExclude, L)) return false;
    for (const LevelRange& e : superLevelPack.exclude)
      if (InRange(e, L)) return false;
    // The first range holding the level settles the answer; the exclusions belong to the whole
    // pack, so a later range could not change it.
    return true;
  }
  return false;
}

void LevelDataFragment::FetchPlayButtonIconConfig(const std::string& text) {
  playButtonIconConfigDataString = text;
  SetPlayButtonIconConfig();
}

void LevelDataFragment::SetPlayButtonIconConfig() {
  playButtonIconConfig = PlayButtonIconConfigData();
  if (playButtonIconConfigDataString.empty()) return;
  auto parsed = engine::JsonConvert::DeserializeObject<PlayButtonIconConfigData>(playButtonIconConfigDataString);
  if (parsed)
    playButtonIconConfig = std::move(*parsed);
  else
    engine::Debug::LogError("KO fetch dc play button config config r, vo van that");
}

void LevelDataFragment::GetPlayButtonIconConfig() {
  // The reverse of SetPlayButtonIconConfig: it overwrites the stored text from the record and
  // returns nothing.
  playButtonIconConfigDataString = engine::JsonConvert::SerializeObject(playButtonIconConfig);
}

void LevelDataFragment::DefaultPlayButtonIconConfig() {
  playButtonIconConfig = PlayButtonIconConfigData();
  // Level numbers n = asset index + 1, classed by the loader's hardness rule.
  using Game::Scripts::Bus::BusMapHardness;
  // Levels of any other hardness go in neither list. The loop runs upwards, so both lists come out
  // sorted.
  for (int n = 1; n <= static_cast<int>(busLevelSoList.size()); ++n) {
    const BusMapHardness hardness = Game::Scripts::Bus::HardnessOfAssetIndex(n - 1);
    if (hardness == BusMapHardness::SuperHard)
      playButtonIconConfig.superHardLevels.push_back(n);
    else if (hardness == BusMapHardness::Hard)
      playButtonIconConfig.hardLevels.push_back(n);
  }
}

bool LevelDataFragment::LoadLevel() {
  int i = GetLevelIndex();
  BusLevelSO* asset = SelectLevel();
  // Assigned before the build, so it already names the asset while asset->LoadLevel runs, and
  // becomes null when there is none.
  currentLevel = asset;
  if (!asset) {
    engine::Debug::LogErrorFormat("[LevelDataFragment] no level asset for level {} (asset index {})", gameData.level,
                                  i);
    ++refusedLevelCount;
    return false;
  }
  // The index passed is the list index even when an override or old-level asset is being played.
  if (asset->LoadLevel(i)) return true;
  ++refusedLevelCount;
  return false;
}

void LevelDataFragment::AscendLevel() {
  ++gameData.level;
  // Back to the start of the permutation cycle for the new level. levelMark is left alone, so it
  // differs from the new level and CalculateLoseThreshold draws again.
  gameData.permutationIndex = -1;
  if (SpinDataFragment::cur) SpinDataFragment::cur->PassedLevel();
  // Saved last, so the new level and the permutation reset go out in the same write.
  Save();
}

namespace {
// The wallet and the hearts store read the saved level and the baby-sit flag from here.
[[maybe_unused]] const bool kPlayerLinks = [] {
  // Runs during static initialization, when no store need exist yet; the callbacks therefore look
  // up `cur` on each call instead of capturing it.
  PlayerGameLinks& links = PlayerGameLinks::Get();
  links.savedLevel = []() -> std::optional<int> {
    if (!LevelDataFragment::cur) return std::nullopt;
    return LevelDataFragment::cur->gameData.level;
  };
  // Reads as false while there is no store, whereas savedLevel reports nullopt.
  links.isBabySitLevel = [] { return LevelDataFragment::cur && LevelDataFragment::cur->IsBabySitLevel(); };
  return true;
}();
}  // namespace
