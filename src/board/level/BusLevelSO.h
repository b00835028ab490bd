#pragma once
// BusLevelSO: one level of the puzzle, a data asset (assets/levels/level_NNNN.json, NNNN the asset
// number). Its 30 authored fields are the file's keys, in order; the object-graph reader fills
// them (a missing key keeps the default, a value that does not convert refuses the file). The
// game never writes an asset's authored data: loading copies what it changes. `active` is the
// asset being played (set at the start of every load).
//
// Operations here: the fit (FitPosition, FitScale; CalculateFit / ApplyFit for the tools), the
// ambulance countdown lookup, index-list conversions and the colour count. LoadLevel, which builds
// the board, lives in BusLevelSO_Load.cpp.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/level/BusMapHardness.h"
#include "board/level/HardnessConfig.h"
#include "board/level/HighWeightConfig.h"
#include "board/level/LevelRecords.h"
#include "board/level/MapLoopType.h"
#include "board/level/MapType.h"
#include "engine/assets/Resources.h"

namespace Game::Scripts::Bus {

struct AnchorPoint;
class Bus;

class BusLevelSO : public engine::ScriptableObject {
 public:
  static inline engine::Ref<BusLevelSO> active;

  BusMapHardness busMapHardness = BusMapHardness::Easy;
  MapType mapType = MapType::SingleLine;
  MapLoopType loopType = MapLoopType::None;
  int32_t mapIndex = 1;
  float scaleFactor = 1;
  std::vector<BusPosData> busPosDatas;
  std::vector<TunnelDataPack> tunnelDataPacks;
  int32_t totalMinionNum = 0;
  engine::ArrayField<AnchorPointData> anchorPoints;
  engine::ArrayField<AnchorPointData> busSlideAnchorPoints;
  std::vector<int32_t> grayBusIndexes;
  std::vector<SlideBusData> busSlideDataList;
  std::vector<KeyData> keyDatas;
  std::vector<ItemRopeData> itemRopeDatas;
  std::vector<ColorLinkData> colorLinkDatas;
  engine::ArrayField<int32_t> policeCarIndex;
  engine::ArrayField<int32_t> militaryIndex;
  engine::ArrayField<int32_t> schoolIndex;
  engine::ArrayField<int32_t> leaderBusIndex;
  engine::ArrayField<int32_t> leaderMinionIndex;
  std::vector<ItemMoldData> itemMoldDataList;
  std::vector<AmbulanceCountData> ambulanceCountDatas;
  std::vector<int32_t> ambulanceIndex;
  engine::ArrayField<int32_t> busMultiDirectionIndexList;
  std::vector<DoubleDeckData> doubleDeckDataList;
  engine::ArrayField<int32_t> busAutoMoveIndexList;
  HighWeightConfig highWeightConfig{10, 6, 1};
  bool triggerNerfUser = false;
  HardnessConfig hardnessConfig;

 private:
  // The colour casting last applied to this asset (not stored).
  std::vector<JunkColor> cachedColorOriginList;
  std::vector<int32_t> cachedPermutation;
  std::map<JunkColor, int32_t> cachedIndexCast;
  std::vector<JunkColor> cachedMinusColorList;

 public:
  FitResult scaleSetting;

  VELORIM_FIELDS(BusLevelSO, busMapHardness, mapType, loopType, mapIndex, scaleFactor, busPosDatas, tunnelDataPacks,
                 totalMinionNum, anchorPoints, busSlideAnchorPoints, grayBusIndexes, busSlideDataList, keyDatas,
                 itemRopeDatas, colorLinkDatas, policeCarIndex, militaryIndex, schoolIndex, leaderBusIndex,
                 leaderMinionIndex, itemMoldDataList, ambulanceCountDatas, ambulanceIndex, busMultiDirectionIndexList,
                 doubleDeckDataList, busAutoMoveIndexList, highWeightConfig, triggerNerfUser, hardnessConfig,
                 scaleSetting)

  /// Fills the authored fields from the parsed file; false (one logged line) when a value does not
  /// convert. Range and graph checks are the validator's (LevelValidator), run before a load.
  bool FromJson(const nlohmann::json& j) override;

  /// A fit applies when its scale is finite and at least 0.1; otherwise (0, negative, NaN,
  /// infinite) positions stay as authored and the board scale comes from the per-level table.
  static bool HasFit(const FitResult& fit) { return std::isfinite(fit.scale) && fit.scale >= 0.1f; }
  static engine::Vector3 ApplyFitTo(const FitResult& fit, const engine::Vector3& p);
  engine::Vector3 FitPosition(const engine::Vector3& p) const { return ApplyFitTo(scaleSetting, p); }
  engine::Vector3 FitScale(const engine::Vector3& v) const { return v * scaleSetting.scale; }

  /// countNum of the first ambulanceCountDatas entry for this vehicle; 10 when none.
  int GetAmbulanceNum(int busIndex) const;
  // ---- Colour casting (BusLevelSO_Cast.cpp) ----
  // Before the board is built, the working copies' colours are rewritten: colours the campaign
  // table names for this asset index and up to two chosen by the hardness penalty are removed
  // (their vehicles go to the remaining colours in turn, counting across vehicles, tunnel entries
  // and slide entries), then every remaining normal colour goes through this attempt's
  // permutation. Special colours (11 and above) never change. The mapping is cached on the asset
  // for moulds (CastColorFromCache). With one colour left it keeps its colour (a permutation entry
  // or cache lookup outside the origin list changes nothing).

  /// Distinct normal colours (0..10) over the vehicles, every tunnel's entries and the slide, in
  /// ascending order in `origin`.
  int GetColorNum(std::vector<JunkColor>& origin) const;
  int GetColorNum() const;
  void CastNewColor(std::vector<BusPosData>& vehicles, std::vector<TunnelDataPack>& tunnels,
                    std::vector<SlideBusData>& slide);
  /// A mould's target colour through the last casting of this asset; unchanged before any casting
  /// or for a colour the cache does not hold.
  JunkColor CastColorFromCache(JunkColor preColor) const;
  const std::vector<JunkColor>& CachedColorOriginList() const { return cachedColorOriginList; }
  const std::vector<int32_t>& CachedPermutation() const { return cachedPermutation; }
  const std::vector<JunkColor>& CachedMinusColorList() const { return cachedMinusColorList; }
  /// The campaign-segmented trigger number of the current asset index, defaulting to the number
  /// of board anchor points.
  int CampaignTriggerNumber() const;
  /// Triggers kept at a penalty share: percent x trigger rounded (halves to even), and below
  /// 0.99 at most trigger - 1.
  static int KeptAfterPenalty(float percent, int trigger);

  /// Fits the board (vehicle and tunnel boxes) into a target rectangle (size over x and z, centre)
  /// and stores the result in scaleSetting: scale clamped to [0.5, 1.22]; no box gives scale 1.
  void CalculateFit(const engine::Vector2& targetSize, const engine::Vector3& targetCenter);
  /// Authoring: rebuilds the vehicle list, gray indexes and keys from the board on screen (the
  /// station's active vehicles, in order; blocking lists by list position; current weights).
  void SaveLevel();
  /// The boxes of the board, before any fit.
  std::vector<BoxData> CollectBoxes() const;
  static void ApplyFit(std::vector<BoxData>& boxes, const FitResult& fit);
  void LogHighWeightConfigJson() const;

  /// The loader's check of this file at asset index `levelIndex` (BusLevelSO_Load.cpp): the
  /// validator with the scene's lot and map dictionary at the current player level; false with the
  /// errors ("a; b") when it refuses the file. Builds nothing and changes nothing.
  bool CanLoad(int levelIndex, std::string& errors) const;
  /// Builds the board of this asset at asset index `levelIndex` (BusLevelSO_Load.cpp): checked
  /// first (CanLoad); a refused file is logged, the previous board cleared and false returned.
  bool LoadLevel(int levelIndex);
  /// The station's anchor list: board anchors by anchor point, the lowest truncated away.
  std::vector<AnchorPoint> GetAnchorPoints() const;
  /// How many of the lowest anchor points go: current - trigger (campaign table); on a
  /// trigger-truncate level outside the purchase campaign the trigger first shrinks by the
  /// hardness penalty. Records (pre, post) on the play records.
  int GetTruncateNumber() const;
  HighWeightConfig GetHighWeightConfig() const;
  bool GetTriggerNerfUser() const;
  /// The parking lot's layout flags from mapType.
  void SettingMap();
  /// Load steps for the kinds made fresh per level (BusLevelSO_Load.cpp): the listed plain vehicles
  /// replaced by multi-direction, double-decker and auto-move vehicles; false (logged) when the
  /// factory has no template for one. Then, after the physics step, their ground-list removal.
  bool ReplaceFreshKinds(const std::vector<BusPosData>& vehicles, std::vector<engine::Ref<Bus>>& list) const;
  void TakeFreshKindsOffGround(const std::vector<engine::Ref<Bus>>& list) const;
  /// Load steps for colour links, tunnels and the slide (BusLevelSO_LoadLinksTunnelsSlide.cpp):
  /// a link per ColorLinkData; the tunnels filled from the tunnel copy (each cut to the remote
  /// count, dropping the vehicles that would leave first), returning the rows cut; the slide
  /// filled and started, or hidden and cleared.
  void SetUpColorLinks(const std::vector<engine::Ref<Bus>>& list) const;
  int SetUpTunnels(std::vector<TunnelDataPack>& tunnels) const;
  void SetUpSlide(const std::vector<SlideBusData>& slide) const;
  /// SaveLevel's part: one pack per active tunnel (BusTunnel::ExtractDataPack), the slide's data.
  void SaveTunnelsAndSlide();

  /// For each index in order, the element at that position of `list`.
  template <class T>
  static std::vector<T> ConvertToBusList(const std::vector<T>& list, const std::vector<int32_t>& indexes) {
    std::vector<T> out;
    out.reserve(indexes.size());
    for (int32_t i : indexes) out.push_back(list[static_cast<size_t>(i)]);
    return out;
  }
  /// For each element of `sub`, its position in `list` (-1 when absent).
  template <class T>
  static std::vector<int32_t> ConvertToIndexList(const std::vector<T>& list, const std::vector<T>& sub) {
    std::vector<int32_t> out;
    for (const T& e : sub) {
      int32_t found = -1;
      for (size_t k = 0; k < list.size(); ++k)
        if (list[k] == e) {
          found = static_cast<int32_t>(k);
          break;
        }
      out.push_back(found);
    }
    return out;
  }
};

}  // namespace Game::Scripts::Bus
