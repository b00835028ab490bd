/*
 * Fills the map layouts from JSON by their declared field list.
 */
#include "minigame/MiniMapLayouts.h"

#include "engine/assets/AssetFields.h"

bool MiniMapLayouts::FromJson(const nlohmann::json& j) { return engine::FillAssetFields(j, *this); }
