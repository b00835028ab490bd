#pragma once
// CamAngleSO: camera multipliers. Asset file: {"camMul": [1.0, 1.2, ...]}.
// GetMaxMul / GetMinMul: the largest / smallest entry; 0 for an empty list.
#include <vector>

#include "engine/assets/Resources.h"

class CamAngleSO : public engine::ScriptableObject {
 public:
  std::vector<float> camMul;

  float GetMaxMul() const;
  float GetMinMul() const;

  bool FromJson(const nlohmann::json& j) override;
};
