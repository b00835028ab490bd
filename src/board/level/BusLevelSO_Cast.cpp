// BusLevelSO: colour casting of a level's working copies, and the mould's recolouring through the
// asset's cache.
#include <algorithm>
#include <array>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/PlayerRecordDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "engine/core/Debug.h"
#include "shell/GrandManager.h"

namespace Game::Scripts::Bus {

namespace {

int AssetIndex() { return LevelDataFragment::cur ? LevelDataFragment::cur->GetLevelIndex() : 0; }
bool IsIapCamp() { return GrandManager::ins && GrandManager::ins->IsIapCamp(); }

bool Contains(const std::vector<JunkColor>& list, JunkColor c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// The colour-removal gates shared by both tests: level 20 or later, a colour-truncate level, not
// a purchase-campaign user, penalty at least 40.
bool ColorTruncateGates(const LevelDataFragment& levels) {
  if (levels.IsLevelNotHighEnoughToHaveHardnessPenalty()) return false;
  const auto& listed = levels.GetColorTruncateConfigData().colorTruncateLevels;
  if (std::find(listed.begin(), listed.end(), levels.GetLevelIndex()) == listed.end()) return false;
  return !IsIapCamp() && levels.gameData.hardnessPenaltyCount >= 40;
}

// The smallest colour 0..9 present and not yet removed ("ADDITIONAL " + its name).
bool LowestColor(const std::vector<JunkColor>& origin, const std::vector<JunkColor>& minus, JunkColor& out) {
  // Stops at 9, so colour 10, though normal, is not picked here; only the campaign table can
  // remove it.
  for (int v = 0; v <= 9; ++v) {
    auto c = static_cast<JunkColor>(v);
    if (Contains(origin, c) && !Contains(minus, c)) {
      engine::Debug::Log("ADDITIONAL " + std::string(EnumName(c)));
      out = c;
      return true;
    }
  }
  return false;
}

}  // namespace

int BusLevelSO::CampaignTriggerNumber() const {
  const int current = static_cast<int>(anchorPoints.size());
  // Without the manager every board anchor counts as a trigger, so GetTruncateNumber starts from
  // no cut.
  if (!GrandManager::ins) return current;
  return IsIapCamp() ? GrandManager::ins->GetTriggerNumForIapCamp(AssetIndex(), current)
                     : GrandManager::ins->GetTriggerNumForNormalCamp(AssetIndex(), current);
}

int BusLevelSO::KeptAfterPenalty(float percent, int trigger) {
  const double product = static_cast<double>(percent) * trigger;
  // Clamped while still a double, because converting an out-of-range double to int is undefined. A
  // product of 2.5 gives 2, and 3.5 gives 4.
  int kept = static_cast<int>(std::clamp(std::nearbyint(product), -2147483648.0, 2147483647.0));
  // Makes a real penalty cost at least one trigger: 0.98 x 10 = 9.8 rounds to 10 and is cut to 9.
  // A trigger of 0 gives -1, so callers must accept negative results. The INT32_MIN case keeps the
  // subtraction from overflowing.
  if (percent < 0.99f) kept = std::min(trigger == INT32_MIN ? trigger : trigger - 1, kept);
  return kept;
}

int BusLevelSO::GetColorNum(std::vector<JunkColor>& origin) const {
  // One slot for each normal colour, 0 to 10; the IsNormalColor test keeps special colours from
  // indexing past the end. Reading the slots upward gives the ascending order.
  std::array<int, 11> counts{};
  auto count = [&counts](JunkColor c) {
    if (IsNormalColor(c)) ++counts[static_cast<size_t>(c)];
  };
  for (const BusPosData& b : busPosDatas) count(b.color);
  for (const TunnelDataPack& t : tunnelDataPacks)
    for (const TunnelBusData& d : t.datas) count(d.color);
  for (const SlideBusData& s : busSlideDataList) count(s.color);
  origin.clear();
  for (size_t v = 0; v < counts.size(); ++v)
    if (counts[v] > 0) origin.push_back(static_cast<JunkColor>(v));
  return static_cast<int>(origin.size());
}

int BusLevelSO::GetColorNum() const {
  std::vector<JunkColor> origin;
  return GetColorNum(origin);
}

void BusLevelSO::CastNewColor(std::vector<BusPosData>& vehicles, std::vector<TunnelDataPack>& tunnels,
                              std::vector<SlideBusData>& slide) {
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  // 1. The campaign table's colours.
  std::vector<JunkColor> minus;
  if (GrandManager::ins)
    minus = IsIapCamp() ? GrandManager::ins->GetMinusColorListForIapCamp(AssetIndex())
                        : GrandManager::ins->GetMinusColorListForNormalCamp(AssetIndex());
  // 2.
  std::vector<JunkColor> origin;
  // Counts the asset's authored lists, not the arguments, so the arguments must be copies holding
  // the same colours, as in LoadLevel.
  int colorCount = GetColorNum(origin);
  // 3. Test 1: one more colour when the penalty leaves no trigger at all.
  bool removeOne = false;
  if (levels && ColorTruncateGates(*levels)) {
    const int trigger = CampaignTriggerNumber();
    const int kept = KeptAfterPenalty(levels->GetTriggerPercentAfterHardnessPenalty(-10), trigger);
    engine::Debug::Log("ADDITIONAL TARGET TRUNCATE NUM " + std::to_string(kept));
    // A trigger of 1 at 0.5 rounds to 0 and removes a colour; a trigger of 2 at 0.9 keeps 1 and
    // does not.
    if (kept <= 0) {
      levels->MarkFirstTruncateColorMilestone(levels->gameData.hardnessPenaltyCount);
      removeOne = true;
    }
  }
  JunkColor extra = JunkColor::Blue;
  if (removeOne && LowestColor(origin, minus, extra)) minus.push_back(extra);
  // 4. Test 2: a second colour.
  const bool removeAnother =
      levels && ColorTruncateGates(*levels) && levels->IsMatchSubConditionForAnotherColorTruncate();
  // The colour taken by the first test is already in minus, so this finds the next lowest. If the
  // first test failed, it takes the lowest itself.
  if (removeAnother && LowestColor(origin, minus, extra)) minus.push_back(extra);
  // 5.
  if (PlayerRecordDataFragment* records = PlayerRecordDataFragment::cur.get()) {
    records->IsRemoveOneColor = removeOne;
    records->IsRemoveAnotherColor = removeAnother;
  }
  // 6-7. Never every colour.
  const int removed = static_cast<int>(
      std::count_if(origin.begin(), origin.end(), [&minus](JunkColor c) { return Contains(minus, c); }));
  // Counts only removed colours the level really has, since the table may name absent ones. With
  // origin {0, 3} and both in minus, 2 < 2 fails, minus is emptied and both colours stay.
  if (removed < colorCount) {
    colorCount -= removed;
  } else {
    minus.clear();
  }
  std::erase_if(origin, [&minus](JunkColor c) { return Contains(minus, c); });
  // 8-10.
  std::vector<int32_t> permutation;
  if (levels) {
    // Sized by the colours left, so that its entries can serve as positions in the shortened
    // origin list.
    permutation = levels->GetPermutation(colorCount);
  } else {
    for (int i = 0; i < colorCount; ++i) permutation.push_back(i);
  }
  std::map<JunkColor, int32_t> indexCast;
  for (size_t i = 0; i < origin.size(); ++i) indexCast[origin[i]] = static_cast<int32_t>(i);
  int convertIndex = 0;
  cachedColorOriginList = origin;
  cachedIndexCast = indexCast;
  cachedMinusColorList = minus;
  cachedPermutation = permutation;

  // 11. The cast of one colour.
  auto cast = [&](JunkColor c) {
    // The empty test also protects the modulo below from dividing by zero.
    if (!IsNormalColor(c) || origin.empty()) return c;
    JunkColor target = c;
    if (Contains(minus, c)) {
      // Advanced before use, so with three colours left the removed ones go to positions 1, 2, 0,
      // 1 and so on.
      ++convertIndex;
      target = origin[static_cast<size_t>(convertIndex % static_cast<int>(origin.size()))];
    }
    auto it = indexCast.find(target);
    if (it == indexCast.end() || static_cast<size_t>(it->second) >= permutation.size()) return target;
    // With origin {0, 3, 5} and permutation {2, 0, 1}, colour 3 sits at index 1, which maps to 0,
    // so it becomes colour 0.
    const int32_t to = permutation[static_cast<size_t>(it->second)];
    // A permutation entry outside the origin list (one colour left) keeps the colour.
    if (to < 0 || static_cast<size_t>(to) >= origin.size()) return target;
    return origin[static_cast<size_t>(to)];
  };
  // The three loops share convertIndex, so changing their order, or the order inside a list,
  // changes which colour a removed one receives.
  for (BusPosData& b : vehicles) b.color = cast(b.color);
  for (TunnelDataPack& t : tunnels) {
    std::vector<TunnelBusData> recoloured = t.datas;
    for (TunnelBusData& d : recoloured) d.color = cast(d.color);
    t.datas = std::move(recoloured);
  }
  for (SlideBusData& s : slide) s.color = cast(s.color);
}

JunkColor BusLevelSO::CastColorFromCache(JunkColor preColor) const {
  if (!IsNormalColor(preColor) || cachedColorOriginList.empty()) return preColor;
  // There is no running count here: every removed colour goes to the first remaining one, then
  // through the permutation. With origin {3, 5}, permutation {1, 0} and 0 removed, a mould of
  // colour 0 becomes 3 and then 5.
  const JunkColor target = Contains(cachedMinusColorList, preColor) ? cachedColorOriginList.front() : preColor;
  auto it = cachedIndexCast.find(target);
  if (it == cachedIndexCast.end() || it->second < 0 || static_cast<size_t>(it->second) >= cachedPermutation.size())
    return preColor;
  const int32_t to = cachedPermutation[static_cast<size_t>(it->second)];
  // One colour left: the entry points past the list; the colour stays as it is before the
  // permutation (a removed colour still goes to the remaining one).
  if (to < 0 || static_cast<size_t>(to) >= cachedColorOriginList.size()) return target;
  return cachedColorOriginList[static_cast<size_t>(to)];
}

}  // namespace Game::Scripts::Bus
