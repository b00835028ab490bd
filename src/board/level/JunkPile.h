#pragma once
// JunkPile: the board object factory (static ins). Every vehicle of a board comes from it and
// returns to it: a pool per plain body and per special kind, a list of everything handed out (so
// RecallAll clears a board in one call), the per-colour materials and display colours, and the
// board scale of the current level (ScaleFactor, set by the loader).
// Pool bookkeeping: a pooled vehicle is inactive with IsPushed set; one on the board is active,
// listed once in activeBuses (IsInActiveList) and IsPushed clear. Pushing twice pools once.
// The pile hands objects out and takes them back; what each does on the board belongs to its own
// class (passengers, tunnels, moulds, links and the special vehicle kinds).
#include <vector>

#include "board/level/BusType.h"
#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/math/Color.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class Bus;
class ItemMold;
class ItemKey;
class ItemRope;
class BusAutoMove;
class BusDoubleDecker;
class BusMultiDirection;
class BusTunnel;
class ColorLink;
class LeaderBusTag;
class LeaderMinionTag;
class Minion;

class JunkPile : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<JunkPile> ins;

  bool IsRenameStuff = false;
  float ScaleFactor = 1;

  engine::Ref<Bus> carPrefab, vanPrefab, busPrefab;
  std::vector<engine::Ref<engine::Material>> busMats;
  engine::Ref<Bus> ambulancePrefabs, policePrefab, fireTruckPrefab, vipProMaxPrefab, militaryPrefab, schoolPrefab;
  std::vector<engine::Ref<engine::Material>> busGrayMats;
  std::vector<engine::Ref<engine::Material>> busRainbowMats;
  std::vector<engine::Color> junkColorList;

  std::vector<engine::Ref<Bus>> activeBuses;

  // Kinds made fresh for each level (never pooled: IsPushed from birth, destroyed by RecallAll),
  // templates by body (Car, Van, Bus) for multi-direction and auto-move; the leader vehicle's tag.
  std::vector<engine::Ref<BusMultiDirection>> busMultiDirectionPrefabs;
  engine::Ref<BusDoubleDecker> busDoubleDeckerPrefabs;
  std::vector<engine::Ref<BusAutoMove>> busAutoMovePrefabs;
  engine::Ref<LeaderBusTag> leaderBusTagPrefab;
  std::vector<engine::Ref<BusMultiDirection>> activeBusMultiDirections;
  std::vector<engine::Ref<BusDoubleDecker>> activeBusDoubleDeckers;
  std::vector<engine::Ref<BusAutoMove>> activeBusAutoMoves;
  /// A new vehicle of the kind, posed, coloured, listed and initialised; nullptr (logged) for a
  /// body without a template.
  BusMultiDirection* GetBusMultiDirection(BusType type, JunkColor color, const engine::Vector3& position,
                                          const engine::Quaternion& rotation);
  BusAutoMove* GetBusAutoMove(BusType type, JunkColor color, const engine::Vector3& position,
                              const engine::Quaternion& rotation);
  BusDoubleDecker* GetBusDoubleDecker(JunkColor firstDeckColor, JunkColor secondDeckColor,
                                      const engine::Vector3& position, const engine::Quaternion& rotation);

  // Passengers: a pool of one template; materials per colour 0..16 (a row of the grid each).
  engine::Ref<Minion> minionPrefab;
  std::vector<std::vector<engine::Ref<engine::Material>>> minionMats;
  engine::Ref<LeaderMinionTag> leaderMinionTagPrefab;
  std::vector<engine::Ref<Minion>> activeMinions;
  std::vector<engine::Ref<Minion>> cachedMinions;

  // Moulds, vehicle keys and tow ropes. Moulds are always instantiated (the pool stays empty),
  // listed in activeItemMolds and destroyed by RecallAll; the key marker template is instantiated
  // by the vehicle's key set-up. Ropes are made for the loader (GetRope), listed in activeRopes and
  // destroyed with their two ends by RecallAll, together with the vehicles they join. posKey and
  // eulerKey are the pose a flying key takes on its way to its lock.
  std::vector<engine::Ref<ItemMold>> itemMoldPool;
  engine::Ref<ItemMold> itemMoldPrefab;
  std::vector<engine::Ref<ItemMold>> activeItemMolds;
  engine::Ref<ItemKey> keyPrefab;
  engine::Ref<ItemRope> ropePrefabs;
  engine::Vector3 posKey;
  engine::Vector3 eulerKey;
  std::vector<engine::Ref<ItemRope>> activeRopes;
  /// A new mould from the template, listed; nullptr (logged) without a template.
  ItemMold* GetItemMold();
  /// A new rope from the template at the pose, listed; nullptr (logged) without a template.
  ItemRope* GetRope(const engine::Vector3& position, const engine::Quaternion& rotation);

  void Awake() override { ins = this; }

  /// A plain vehicle of the body from its pool (or a new one), placed, coloured and initialised;
  /// nullptr (logged) for a value outside the three bodies.
  Bus* GetBus(BusType type, JunkColor color, const engine::Vector3& position, const engine::Quaternion& rotation);
  /// A special vehicle of colour 11..16; nullptr for any other colour.
  Bus* GetSpecialBus(JunkColor color, const engine::Vector3& position, const engine::Quaternion& rotation);
  /// Deactivates the vehicle and pools it (once) by its colour and body; a vehicle the traffic
  /// record holds stays out of the pool when isRecordCheck. Colours 17..99 have no pool.
  void Push(Bus* bus, bool isRecordCheck);
  static bool IsSpecialType(JunkColor c) {
    auto v = static_cast<int32_t>(c);
    return v > 10 && v < 100;
  }
  static bool IsLeaderColor(JunkColor c) { return static_cast<int32_t>(c) >= 100; }
  void ChangeColor(Bus* bus, JunkColor color);

  /// A passenger of the colour from the pool (or new): detached, active, the material row of its
  /// base colour, animation flag (colour - 10 for 11..16, else 0), listed once, OnInit; a leader
  /// colour makes it a leader. Null (logged) for colours 17..99 or when no passenger can be made.
  Minion* GetMinion(JunkColor junkColor);
  /// Colour, materials, animation flag and leader tag for the new colour (17..99 logged, ignored).
  void ChangeColor(Minion* minion, JunkColor color);
  /// Back to the pool once: inactive under the factory, walk stopped, leader tag removed.
  void Push(Minion* minion);
  const std::vector<engine::Ref<Minion>>& ActiveMinions() const { return activeMinions; }
  void ChangeToRainBow(Bus* bus, JunkColor color);
  void ChangeToGray(Bus* bus, JunkColor color);
  void ChangeMaterial(Bus* bus, engine::Material* material);
  engine::Color GetColor(JunkColor color) const;
  /// Every vehicle, then every passenger, back to its pool; tunnels pooled; links, ropes, moulds
  /// and the kinds made fresh destroyed; the slide emptied and hidden; the active lists emptied.
  void RecallAll();
  /// The board scale of a player level when a level has no fit of its own.
  static float GetScaleFactor(int playerLevel);
  float GetScaleFactor() const;

  /// The pool of a body or special colour (tests and the tools read the counts).
  const std::vector<engine::Ref<Bus>>* PoolOf(JunkColor color, BusType type) const;

  // ---- tunnels and colour links (JunkPile_TunnelsLinks.cpp) ----
  // Tunnels are pooled (IsPushed while in busTunnelPool); links are made for each level and
  // destroyed by RecallAll. transitColorMat: the links' two-colour material by BusType.
  engine::Ref<BusTunnel> busTunnelPrefab;
  engine::Ref<ColorLink> colorLinkPrefab;
  std::vector<engine::Ref<engine::Material>> transitColorMat;
  std::vector<engine::Ref<BusTunnel>> activeTunnels;
  std::vector<engine::Ref<ColorLink>> activeColorLinks;
  /// A tunnel from the pool (or new): detached, active, listed, OnInit; nullptr without a template.
  BusTunnel* GetTunnel();
  /// Back to the pool once: inactive, its release animations killed.
  void Push(BusTunnel* busTunnel);
  /// A new link, listed; nullptr without a template.
  ColorLink* GetColorLink();

 private:
  void RecallFresh();
  void RecallItemMolds();
  void RecallRopes();
  template <class T>
  T* MakeFresh(const engine::Ref<T>& prefab, const engine::Vector3& position, const engine::Quaternion& rotation);
  std::vector<engine::Ref<Bus>>* Pool(JunkColor color, BusType type);
  Bus* Take(std::vector<engine::Ref<Bus>>& pool, const engine::Ref<Bus>& prefab, const engine::Vector3& position,
            const engine::Quaternion& rotation);
  void SetMaterial(Bus* bus, engine::Material* m);
  engine::Material* MatOf(const std::vector<engine::Ref<engine::Material>>& mats, JunkColor c) const;

  std::vector<engine::Ref<Bus>> carPool, vanPool, busPool;
  void SetMinionColor(Minion* minion, JunkColor color);
  std::vector<engine::Ref<Minion>> minionPool;
  std::vector<engine::Ref<Bus>> ambulancePool, policePool, fireTruckPool, vipProMaxPool, militaryPool, schoolPool;
  std::vector<engine::Ref<BusTunnel>> busTunnelPool;
  /// RecallAll's step for tunnels (pooled) and links (destroyed), lists emptied (the station's too).
  void RecallTunnelsAndLinks();
};

}  // namespace Game::Scripts::Bus

// Copying the factory holds its passenger templates by handle; that needs the whole types.
#include "board/items/ColorLink.h"             // IWYU pragma: export
#include "board/items/ItemKey.h"               // IWYU pragma: export
#include "board/items/ItemMold.h"              // IWYU pragma: export
#include "board/items/ItemRope.h"              // IWYU pragma: export
#include "board/lot/BusTunnel.h"               // IWYU pragma: export
#include "board/vehicles/BusAutoMove.h"        // IWYU pragma: export
#include "board/vehicles/BusDoubleDecker.h"    // IWYU pragma: export
#include "board/vehicles/BusMultiDirection.h"  // IWYU pragma: export
#include "board/vehicles/LeaderBusTag.h"       // IWYU pragma: export
#include "passengers/LeaderMinionTag.h"        // IWYU pragma: export
#include "passengers/Minion.h"                 // IWYU pragma: export
