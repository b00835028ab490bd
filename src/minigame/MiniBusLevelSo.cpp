#include "minigame/MiniBusLevelSo.h"

#include "engine/assets/AssetFields.h"

bool MiniBusLevelSo::FromJson(const nlohmann::json& j) { return engine::FillAssetFields(j, *this); }
