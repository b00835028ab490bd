/*
 * Keeps the layer names in one 32-entry table, built on first use, that the lookups scan and the
 * setter overwrites.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    // The masks of several names combine: "Water" gives 16 and "UI" gives 32, so both together
    // give 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (layerName.empty()) return -1;
  const auto& names = Names();
  // When two layers share a name, the lower number wins.
  for (int i = 0; i < 32; ++i)
    if (names[i] == layerName) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= 32) {
    Debug::LogErrorFormat("Layer {} is out of range 0..31; its name is not set", layer);
    return;
  }
  Names()[layer] = std::move(name);
}

}  // namespace engine
