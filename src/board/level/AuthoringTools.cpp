/*
 * Holds helpers for laying out levels: a debug grid, a cleaner for a lineup's trays and an asset
 * that carries splines from one container to another. The spline asset works in two stages,
 * Capture filling storedSplines and Apply writing them out, with targetContainer serving as source
 * for the first and target for the second.
 */
#include "board/level/AuthoringTools.h"

#include "engine/assets/AssetFields.h"
#include "engine/input/Input.h"
#include "engine/render/DebugDraw.h"
#include "passengers/Lineup.h"
#include "passengers/Tray.h"

namespace Game::Scripts::Bus {

using engine::Debug;
using engine::Quaternion;
using engine::Vector3;

void MapBaseLine::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::V)) isDraw = !isDraw;
  Draw();
}

void MapBaseLine::Draw() const {
  if (!root || !isDraw) return;
  const Quaternion turn = Quaternion::Euler(0, offsetAngle, 0);
  // Both grid axes start as forward, take their own rotation and are then turned by offsetAngle
  // about the Y axis.
  const Vector3 a = (turn * upLeftDir) * Vector3::forward();
  const Vector3 b = (turn * upRightDir) * Vector3::forward();
  const Vector3 p = root->position();
  auto line = [this](const Vector3& centre, const Vector3& dir) {
    engine::DebugDraw::DrawLine(centre - dir * 20.0f, centre + dir * 20.0f, gridColor);
  };
  for (int i = 0; i < res; ++i) {
    // Lines running along one axis are spaced along the other, on both sides of root. With res 3
    // the offsets are 0, width and 2 * width, which makes 5 distinct lines per direction, each 40
    // long; at 0 the two sides coincide.
    const float d = width * static_cast<float>(i);
    line(p + a * d, b);
    line(p - a * d, b);
    line(p + b * d, a);
    line(p - b * d, a);
  }
}

void LineupCreator::ClearAgentSlot() {
  auto* lineup = GetComponent<Lineup>();
  if (!lineup) return;
  for (auto& slot : lineup->cachedTrays)
    if (slot) engine::Object::DestroyImmediate(slot->gameObject());
  // The list is emptied too, so the lineup keeps no handles to destroyed trays.
  lineup->cachedTrays.clear();
}

bool SplineDataAsset::FromJson(const nlohmann::json& j) { return engine::FillAssetFields(j, *this); }

void SplineDataAsset::Capture() {
  if (!targetContainer) {
    Debug::LogError("SplineDataAsset: set a source spline container in the field targetContainer first");
    return;
  }
  storedSplines.clear();
  for (const engine::Spline& s : targetContainer->splines) {
    SerializableSplineData d;
    // The container's transform goes along with each spline, here and in Apply, so the conversion
    // can take the container's placement into account.
    d.CopyFrom(s, targetContainer->transform());
    storedSplines.push_back(std::move(d));
  }
  Debug::LogFormat("SplineDataAsset: captured {} splines from {}", storedSplines.size(),
                   targetContainer->gameObject()->name);
}

void SplineDataAsset::Apply() {
  if (!targetContainer) {
    Debug::LogError("SplineDataAsset: set a target spline container in the field targetContainer first");
    return;
  }
  // Checked before the target is cleared, so applying an empty asset leaves the container's
  // existing splines alone.
  if (storedSplines.empty()) {
    Debug::LogError("SplineDataAsset: no splines stored; capture data first");
    return;
  }
  targetContainer->splines.clear();
  for (const SerializableSplineData& d : storedSplines) {
    engine::Spline s;
    d.ApplyTo(s, targetContainer->transform());
    targetContainer->splines.push_back(std::move(s));
  }
  Debug::LogFormat("SplineDataAsset: applied {} splines to {}", storedSplines.size(),
                   targetContainer->gameObject()->name);
}

void SplineDataAsset::CreateAndApply() {
  auto* go = engine::GameObject::Create(name + "_Instance");
  // The new container replaces targetContainer, so a later Capture or Apply works on this instance
  // and no longer on the earlier container.
  targetContainer = go->AddComponent<engine::SplineContainerComponent>();
  Apply();
}

}  // namespace Game::Scripts::Bus
