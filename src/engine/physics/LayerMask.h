#pragma once
// Layers and layer masks. An object is on one layer (GameObject::layer, 0..31); a query takes a
// mask of 32 bits and sees an object when the bit of its layer is set. Layers outside 0..31 are
// in no mask.
//
// Layer names are project settings, shared by every engine of the process: layers 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in; the game names its own
// layers (8 and up) once at start-up with SetLayerName. Unnamed layers have the empty name.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  int value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int v) : value(v) {}          // NOLINT: implicit, masks are plain ints in queries
  constexpr operator int() const { return value; }  // NOLINT

  /// True when `layer` (0..31) is in the mask.
  static constexpr bool Contains(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u) != 0;
  }
  constexpr bool Contains(int layer) const { return Contains(value, layer); }

  /// The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> layerNames);
  /// The layer with this name, or -1.
  static int NameToLayer(std::string_view layerName);
  /// The name of a layer; empty for unnamed layers and layers outside 0..31.
  static std::string LayerToName(int layer);
  /// Names (or, with an empty name, unnames) a layer 0..31; out of range is logged and ignored.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace engine
