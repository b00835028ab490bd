#include "framework/CamAngleSO.h"

#include <algorithm>

float CamAngleSO::GetMaxMul() const { return camMul.empty() ? 0.0f : *std::max_element(camMul.begin(), camMul.end()); }

float CamAngleSO::GetMinMul() const { return camMul.empty() ? 0.0f : *std::min_element(camMul.begin(), camMul.end()); }
