// JunkPile: the vehicle kinds made fresh for each level (multi-direction, auto-move,
// double-decker). Each is a new copy of its template, marked IsPushed so the pools ignore it,
// listed in its own active list and destroyed by RecallAll.
#include "board/level/JunkColorHelper.h"
#include "board/level/JunkPile.h"
#include "board/vehicles/BusAutoMove.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "board/vehicles/BusMultiDirection.h"
#include "engine/core/Debug.h"

namespace Game::Scripts::Bus {

namespace {
// Uses the body's number as the index into the template list. A negative number, one past the end
// or an empty slot gives null, so callers need a single test.
template <class T>
const engine::Ref<T>* ByBody(const std::vector<engine::Ref<T>>& prefabs, BusType type) {
  auto i = static_cast<size_t>(static_cast<int32_t>(type));
  if (static_cast<int32_t>(type) < 0 || i >= prefabs.size() || !prefabs[i]) return nullptr;
  return &prefabs[i];
}
}  // namespace

// Copies the template on each call without looking at any pool, and returns null if the template
// is empty or copying fails. Colour, listing and OnInit are left to the caller.
template <class T>
T* JunkPile::MakeFresh(const engine::Ref<T>& prefab, const engine::Vector3& position,
                       const engine::Quaternion& rotation) {
  if (!prefab) return nullptr;
  T* bus = engine::Instantiate(prefab.get());
  if (!bus) return nullptr;
  bus->transform()->SetPositionAndRotation(position, rotation);
  bus->gameObject()->SetActive(true);
  // With the flag already set, Push(Bus*) can hide such a vehicle but returns before adding it to
  // a pool.
  bus->IsPushed = true;
  return bus;
}

BusMultiDirection* JunkPile::GetBusMultiDirection(BusType type, JunkColor color, const engine::Vector3& position,
                                                  const engine::Quaternion& rotation) {
  const auto* prefab = ByBody(busMultiDirectionPrefabs, type);
  // A missing template and a failed copy both end as null here and share the error path below.
  BusMultiDirection* bus = prefab ? MakeFresh(*prefab, position, rotation) : nullptr;
  if (!bus) {
    engine::Debug::LogErrorFormat("[JunkPile] no multi-direction template for body {}", static_cast<int32_t>(type));
    return nullptr;
  }
  ChangeColor(bus, color);
  // Kept out of activeBuses, so RecallAll's pooling loop passes it by and RecallFresh handles it.
  activeBusMultiDirections.emplace_back(bus);
  if (IsRenameStuff) bus->gameObject()->name = std::string(EnumName(type));
  bus->OnInit();
  return bus;
}

BusAutoMove* JunkPile::GetBusAutoMove(BusType type, JunkColor color, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
  const auto* prefab = ByBody(busAutoMovePrefabs, type);
  BusAutoMove* bus = prefab ? MakeFresh(*prefab, position, rotation) : nullptr;
  if (!bus) {
    engine::Debug::LogErrorFormat("[JunkPile] no auto-move template for body {}", static_cast<int32_t>(type));
    return nullptr;
  }
  // Colour and listing come before OnInit, which therefore runs on a vehicle that is already
  // posed, coloured and known to RecallFresh.
  ChangeColor(bus, color);
  activeBusAutoMoves.emplace_back(bus);
  if (IsRenameStuff) bus->gameObject()->name = std::string(EnumName(type));
  bus->OnInit();
  return bus;
}

BusDoubleDecker* JunkPile::GetBusDoubleDecker(JunkColor firstDeckColor, JunkColor secondDeckColor,
                                              const engine::Vector3& position, const engine::Quaternion& rotation) {
  // One template serves this kind, so there is no body lookup; MakeFresh itself turns an empty
  // template into null.
  BusDoubleDecker* bus = MakeFresh(busDoubleDeckerPrefabs, position, rotation);
  if (!bus) {
    engine::Debug::LogError("[JunkPile] no double-decker template");
    return nullptr;
  }
  // Both deck colours go in through FetchColor before OnInit, where the other two kinds use
  // ChangeColor with one colour.
  bus->FetchColor(firstDeckColor, secondDeckColor);
  activeBusDoubleDeckers.emplace_back(bus);
  if (IsRenameStuff) {
    bus->gameObject()->name = "Double Bus";
    const auto& kids = bus->gameObject()->children();
    // The first child shows both decks: Red and Blue give "Red and Blue". A vehicle without
    // children keeps only the name set above.
    if (!kids.empty())
      kids.front()->name = std::string(EnumName(firstDeckColor)) + " and " + std::string(EnumName(secondDeckColor));
  }
  bus->OnInit();
  return bus;
}

// Runs as a step of RecallAll, after the pooled vehicles and passengers have been pushed. Null
// entries are skipped.
void JunkPile::RecallFresh() {
  for (auto& b : activeBusMultiDirections)
    if (b) b->SelfDestruct();
  for (auto& b : activeBusDoubleDeckers)
    if (b) b->SelfDestruct();
  for (auto& b : activeBusAutoMoves)
    if (b) b->SelfDestruct();
  // Emptied after the loops so that the next recall does not call SelfDestruct again on vehicles
  // of an earlier board.
  activeBusMultiDirections.clear();
  activeBusDoubleDeckers.clear();
  activeBusAutoMoves.clear();
}

}  // namespace Game::Scripts::Bus
