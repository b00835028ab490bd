/*
 * Converts one wire row into typed hardness settings. Values are read into locals through a shared
 * context and copied to the members only after all six convert, which is what keeps a rejected row
 * from leaving a half-filled object.
 */
#include "board/level/HardnessData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace Game::Scripts::Bus {

namespace {

bool ToInt32(const nlohmann::json& j, int32_t& out, engine::json_detail::Ctx& ctx) {
  int64_t v = 0;
  if (!engine::json_detail::ReadI64(j, v, ctx)) return false;
  // Checked in 64 bits before narrowing: 2147483648 is refused here, where the cast would
  // otherwise change its value.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return ctx.Fail("integer out of range");
  out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

bool HardnessData::SetData(const nlohmann::json& values, std::string* why) {
  engine::json_detail::Ctx ctx;
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  if (!values.is_array()) return fail("a hardness row is not an array");
  if (values.size() < 6) return fail("a hardness row has " + std::to_string(values.size()) + " values, 6 needed");
  int32_t index = 0, type = 0, anchor = 0, minWeight = 0, busCount = 0;
  bool nerf = false;
  static constexpr const char* kNames[] = {"level index",    "map shape",     "anchor point",
                                           "minimum weight", "vehicle count", "nerf flag"};
  int32_t* ints[] = {&index, &type, &anchor, &minWeight, &busCount};
  // Names, targets and wire positions share the index i, so a change to the row layout must touch
  // both arrays together.
  for (int i = 0; i < 5; ++i)
    if (!ToInt32(values[i], *ints[i], ctx)) return fail(std::string(kNames[i]) + ": " + ctx.error);
  if (!engine::json_detail::ReadBool(values[5], nerf, ctx)) return fail(std::string(kNames[5]) + ": " + ctx.error);
  levelIndex = index;
  config.type = static_cast<MapLoopType>(type);
  // The braces fill HighWeightConfig in its declaration order; all three are int32_t, so swapped
  // fields would still compile.
  config.highWeight = HighWeightConfig{anchor, minWeight, busCount};
  config.isTriggerNerfUser = nerf;
  return true;
}

}  // namespace Game::Scripts::Bus
