#pragma once
// BusStation: the station that chooses the passenger colours of the level (static cur).
//
// The level load writes the vehicle lists (activeBus: every vehicle still on the board, in asset
// order; groundBus: the ground vehicles the refresh booster may act on), anchor points, the
// high-weight setting and the gray vehicles. The transport centre resets the call state and seeds
// the station's generator at level start.
//
// CallOfDuty (one call; each colour of the result is one row of four passengers), rows counted by
// Bus::GetTrueMinionNum, N = Config.minionsPerCall (21):
//   1. nothing left (no active vehicle, nothing set aside): false, empty list;
//   2. anchor: the first anchor whose point <= MovedBus is consumed; its vehicle joins unless taken;
//   3. free walk over activeBus: untaken vehicles of Weight 0 join while the sum <= N;
//   4. set-aside data (AwaitForFetchDataBus, first in first out) while rows <= N, each entry
//      lowering the weights of the vehicles it blocked;
//   5. last chance, when the vehicles alone give <= N rows: three walks with one sum from 0 (Weight
//      1, Weight 2, any untaken), each adding while the sum <= N;
//   6. colours: per vehicle GetColorData, then the set-aside data; merged per colour in order of
//      first appearance; on the first level (level counter 0) each colour repeated, in order,
//      otherwise cut into chunks, shuffled and spaced (MixMinions);
//   6b. tunnels: while the vehicles give fewer than N rows and some tunnel still holds data, each
//      tunnel in turn hands out its next queued vehicle's colour (set-aside for this call);
//   7. penalty: colours the sort booster already served are removed; a call they empty is made
//      again at once.
// Chunk sizes and shuffles draw from the station's own generator, so no other draw of the game
// (shakes, effects) shifts the sequence of a seeded level.
//
// CheckHighWeightPoint (a vehicle left the board and counted MovedBus/HighWeightCount): every
// highWeightConfig.anchorPoint moves, up to busCount heavy vehicles (the first untaken,
// unanchored vehicle of Weight >= minWeight, else the heaviest) have their rows put at the front
// of the lot's waiting colours, which are then fed to the conveyor and the lineups at once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/level/HighWeightConfig.h"
#include "board/level/JunkColor.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Core.h"
#include "engine/core/Random.h"

namespace Game::Scripts::Bus {

struct BusColorData {
  int num = 0;
  JunkColor color = JunkColor::Blue;
  /// The colour's name, two spaces, the number.
  std::string ToString() const;
  bool operator==(const BusColorData&) const = default;
};
struct BusColorDataWithBackTrack {
  int num = 0;
  JunkColor color = JunkColor::Blue;
  std::vector<engine::Ref<Bus>> backTrackList;
  BusColorData GetColorData() const { return {num, color}; }
  /// Every blocked vehicle that did not come out of a tunnel loses one weight.
  void DecreaseWeight() const;
  std::string ToString() const { return GetColorData().ToString(); }
};
struct AnchorPoint {
  engine::Ref<Bus> bus;
  int anchorPoint = 0;
};

class BusTunnel;

class BusStation : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<BusStation> cur;

  std::vector<engine::Ref<Bus>> activeBus;
  std::vector<engine::Ref<Bus>> groundBus;
  std::vector<AnchorPoint> anchorPoints;
  HighWeightConfig highWeightConfig;
  bool IsTriggerNerfUser = false;
  std::vector<engine::Ref<Bus>> GrayBuses;
  bool IsSuperLevelMixColor = false;
  /// The level's tunnels: a call short of rows asks them for their queued vehicles' colours.
  std::vector<engine::Ref<BusTunnel>> activeTunnels;
  /// Every tunnel has handed out all it holds (true without tunnels).
  bool IsAllTunnelOutOfData() const;

  std::vector<BusColorDataWithBackTrack> AwaitForFetchDataBus;
  std::vector<BusColorData> PenaltyColorData;
  std::vector<BusColorData> AwaitBusDatas;
  bool IsVipBus = false;
  engine::Ref<Bus> CurrentVipBus;
  int MovedBus = 0;
  int HighWeightCount = 0;  // carries across levels
  engine::Ref<Bus> LastMovedBus;

  void Awake() override { cur = this; }

  /// Seeds the station's own generator (level start).
  void SeedGenerator(int seed) { rng_.emplace(seed); }
  /// The next colours; false with an empty list only when nothing is left to call.
  bool CallOfDuty(std::vector<JunkColor>& menAtWar);
  /// Colour data of the vehicles (marked taken), then the set-aside data of this call (emptied),
  /// merged; raw on the first level, mixed otherwise.
  std::vector<JunkColor> ExtractColorData(const std::vector<engine::Ref<Bus>>& busList);
  /// One entry per colour in order of first appearance, rows added up.
  static std::vector<BusColorData> MergeBusColorData(const std::vector<BusColorData>& datas);
  static std::vector<JunkColor> RawMinions(const std::vector<BusColorData>& merged);
  /// Chunks (3-6 at random from 11 rows, else the fixed cuts), shuffled, spaced, flattened.
  /// The shuffled chunks put so that no two neighbours share a colour where a later chunk can
  /// swap in, then laid end to end (the last step of MixMinions).
  static std::vector<JunkColor> SpaceChunks(std::vector<std::vector<JunkColor>>& chunks);
  std::vector<JunkColor> MixMinions(const std::vector<BusColorData>& merged);
  /// No caller: one entry raw; else the normal colours repeated and shuffled, specials appended.
  std::vector<JunkColor> MixMinionsSuperHard(const std::vector<BusColorData>& merged);
  /// The size of the next chunk cut from n remaining rows.
  int NextChunkSize(int n);
  /// Removes served colours (first occurrences, up to each entry's num); true when any went.
  bool ProcessPenaltyColor(std::vector<JunkColor>& colorList, bool isTruncateSpecial);

  void CheckHighWeightPoint();
  bool TrySpawnHighWeightBus();

  /// Removes the vehicle from groundBus (every entry).
  void RemoveGround(Bus* bus);
  /// Removes the vehicle from activeBus when its colour data were taken or it has left the board;
  /// then, when the list is empty, runs onAllBusRemoved (when given).
  void RemoveFromActiveBuses(Bus* bus, const std::function<void()>& onAllBusRemoved);
  /// Removes the vehicle from groundBus when it has left the board.
  void RemoveFromGroundBuses(Bus* bus);
  /// Every vehicle of GrayBuses still gray whose way is free shows its colour again.
  void CheckGrayBus();
  /// Leaving the level: every routine of the station stops.
  void IntoHomeHandle() { StopAllCoroutines(); }

  // ---- the refresh booster (BusStation_Switch.cpp) ----
  /// One ground vehicle's colour data during a refresh.
  struct SwitchData {
    bool isBusTaken = false;
    bool isBusCarTaken = false;
    bool isBusVanTaken = false;
    JunkColor color = JunkColor::Blue;
  };
  /// Shuffles the ground vehicles' colour data among vehicles of the same size (never all back to
  /// their own colour when two or more differ), giving a vehicle with nothing in front the colour
  /// of the waiting row; play is off until the recolouring has been shown.
  void BoosterUltraRandomColor();
  /// The VIP slot exists and has no assigned vehicle.
  bool IsVipBusAble() const;

  // ---- the clear booster (BusStation_Vip.cpp) ----
  /// Arms the clear: the booster buttons hide and the next tap picks a vehicle (CurrentVipBus).
  /// Once the clear tutorial's car is used, a picked vehicle costs one clear ("GAME_PLAY"), takes
  /// the VIP slot and is carried there by the helicopter, where it goes on duty; a tap that picks
  /// nothing spends nothing and shows the buttons again.
  void BoosterVipBus();

  // ---- the sort booster (BusStation_Sort.cpp) ----
  /// Recolours the rows on the belt and in the lineups so that the vehicles on duty get their
  /// missing rows first. Every colour is kept: a colour demanded beyond the rows on the map waits
  /// in the lot's waiting list, and a demanded colour found nowhere is owed by the next calls
  /// (PenaltyColorData). Play is off until the lineups are recoloured.
  void BoosterMinionsMix();
  /// The colours the rows on the map take in the last sort, in row order (belt, then lineups).
  std::vector<JunkColor> SortTargets;

 private:
  engine::Routine RefreshAnimation();
  engine::Routine SortAnimation(std::vector<JunkColor> targets);
  engine::Routine VipBusRoutine();
  void SendToVipSlot(Bus* bus);
  engine::SystemRandom& Rng();
  template <class T>
  void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n >= 2; --n) {
      int k = Rng().Next(static_cast<int>(n));
      using std::swap;
      swap(list[static_cast<size_t>(k)], list[n - 1]);
    }
  }
  std::optional<engine::SystemRandom> rng_;
};

}  // namespace Game::Scripts::Bus

// The station lists the tunnels by handle; copying it needs the whole type.
#include "board/lot/BusTunnel.h"  // IWYU pragma: export
