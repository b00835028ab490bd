/*
 * Loads multipliers from JSON and finds their extremes by scanning the list on each call.
 */
#include "framework/CamAngleSO.h"

#include <algorithm>
#include <nlohmann/json.hpp>

bool CamAngleSO::FromJson(const nlohmann::json& j) {
  // A missing key yields an empty list.
  camMul = j.value("camMul", std::vector<float>{});
  return true;
}

float CamAngleSO::GetMaxMul() const { return camMul.empty() ? 0.0f : *std::max_element(camMul.begin(), camMul.end()); }

float CamAngleSO::GetMinMul() const { return camMul.empty() ? 0.0f : *std::min_element(camMul.begin(), camMul.end()); }
