/*
 * Fills the template list from JSON; a missing key empties it.
 */
#include "framework/UIRefSO.h"

#include <nlohmann/json.hpp>

bool UIRefSO::FromJson(const nlohmann::json& j) {
  uiCanvasRefList = j.value("uiCanvasRefList", std::vector<std::string>{});
  return true;
}
