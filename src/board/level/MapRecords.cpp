/*
 * Copies map records into live scene objects and back. ConveyorMapData and LineupMapData each
 * apply their path first, then their own settings, and spawn trays or slots last, so that spawning
 * meets a baked path and current values. Applying reuses what exists where it can: zones are
 * trimmed or extended and a spline container is looked up before one is made, while control points
 * are always rebuilt. CopyFrom reads the live state, so counts come from the trays present at that
 * moment.
 */
#include "board/level/MapRecords.h"

#include "engine/core/Debug.h"
#include "engine/spline/SplineContainerComponent.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"

namespace Game::Scripts::Bus {

using engine::GameObject;

// The pose goes to the container's transform, which all splines of a path share. With two records
// the container ends in the second one's pose; records captured together carry the same pose, so
// the order does not matter for them.
void SerializableSplineData::ApplyTo(engine::Spline& spline, engine::Transform* t) const {
  spline.Clear();
  spline.SetClosed(closed);
  for (const SerializableKnotData& k : knots) spline.Add(k.ToKnot());
  if (t) {
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
    t->SetLocalScale(localScale);
  }
}

void SerializableSplineData::CopyFrom(const engine::Spline& spline, const engine::Transform* t) {
  knots.clear();
  for (const engine::BezierKnot& k : spline.knots()) knots.emplace_back(k);
  closed = spline.closed();
  if (t) {
    localPosition = t->localPosition();
    localRotation = t->localRotation();
    localScale = t->localScale();
  }
}

// Tolerates a null path, so a belt or lineup without one still receives its other settings.
void ConveyorPathData::ApplyTo(ConveyorPath* path) const {
  if (!path) return;
  path->isLoop = isLoop;
  path->resolution = resolution;
  path->splineFitErrorThreshold = splineFitErrorThreshold;
  // Destroys just the points the path lists; other children of the parent stay.
  for (auto& cp : path->controlPoints)
    if (cp) engine::Object::Destroy(cp->gameObject());
  path->controlPoints.clear();
  engine::Transform* parent = path->controlPointParent ? path->controlPointParent.get() : path->transform();
  for (size_t k = 0; k < controlPoints.size(); ++k) {
    GameObject* cp = GameObject::Create("CP_" + std::to_string(k), parent);
    // Control points are world positions, here and in CopyFrom, so the parent's own pose does not
    // shift them.
    cp->transform()->SetPosition(controlPoints[k]);
    path->controlPoints.push_back(cp->transform());
  }
  // A record without splines leaves an existing container and its splines untouched.
  if (!splines.empty()) {
    engine::SplineContainerComponent* container = nullptr;
    // The assignment inside the condition leaves container null when no direct child has the
    // component, and the block below then creates a holder.
    for (const auto& child : path->gameObject()->children())
      if ((container = child->GetComponent<engine::SplineContainerComponent>())) break;
    if (!container) {
      GameObject* holder = GameObject::Create("Splines", path->transform());
      holder->transform()->SetLocalPosition({});
      holder->transform()->SetLocalRotation(engine::Quaternion::identity());
      holder->transform()->SetLocalScale({1, 1, 1});
      container = holder->AddComponent<engine::SplineContainerComponent>();
    }
    container->splines.clear();
    for (const SerializableSplineData& rec : splines) {
      container->splines.emplace_back();
      rec.ApplyTo(container->splines.back(), container->transform());
    }
  }
  // Baking comes last because it needs the new control points and settings.
  path->BakePath();
}

void ConveyorPathData::CopyFrom(const ConveyorPath& path) {
  isLoop = path.isLoop;
  resolution = path.resolution;
  splineFitErrorThreshold = path.splineFitErrorThreshold;
  controlPoints.clear();
  // Empty references are dropped and the rest close up: of three points with the middle one gone,
  // two are stored, and applying them creates CP_0 and CP_1.
  for (const auto& cp : path.controlPoints)
    if (cp) controlPoints.push_back(cp->position());
  splines.clear();
  const engine::SplineContainerComponent* container = nullptr;
  for (const auto& child : path.gameObject()->children())
    if ((container = child->GetComponent<engine::SplineContainerComponent>())) break;
  // Only when no direct child holds a container is one looked for up the hierarchy.
  if (!container) container = path.gameObject()->GetComponentInParent<engine::SplineContainerComponent>(true);
  if (!container) return;
  engine::Debug::Log(container->gameObject()->name + " found for capturing spline data.");
  for (const engine::Spline& sp : container->splines) {
    SerializableSplineData d;
    d.CopyFrom(sp, container->transform());
    splines.push_back(d);
  }
}

void ConveyorMapData::ApplyTo(Conveyor* conveyor) const {
  if (!conveyor) return;
  pathData.ApplyTo(conveyor->conveyorPath.get());
  conveyor->trayMoveSpeed = trayMoveSpeed;
  auto& out = conveyor->outputZones;
  // Trims from the back, destroying a zone's markers before its entry goes. With 3 live zones and
  // 2 records the third is removed; with 4 records the loop below creates one more.
  while (out.size() > zones.size()) {
    Conveyor::OutputZone& last = out.back();
    if (last.checkinTF) engine::Object::Destroy(last.checkinTF->gameObject());
    if (last.checkoutTF) engine::Object::Destroy(last.checkoutTF->gameObject());
    out.pop_back();
  }
  for (size_t k = 0; k < zones.size(); ++k) {
    const ZoneMapData& z = zones[k];
    if (k >= out.size()) {
      Conveyor::OutputZone zone;
      zone.name = z.name;
      zone.checkinTF = GameObject::Create(z.name + "_Checkin", conveyor->transform())->transform();
      zone.checkoutTF = GameObject::Create(z.name + "_Checkout", conveyor->transform())->transform();
      out.push_back(zone);
    }
    Conveyor::OutputZone& zone = out[k];
    zone.name = z.name;
    zone.checkinPoint = z.checkinPos;
    zone.checkoutPoint = z.checkoutPos;
    if (zone.checkinTF) zone.checkinTF->SetPosition(z.checkinPos);
    if (zone.checkoutTF) zone.checkoutTF->SetPosition(z.checkoutPos);
    // The points have just changed, so distances worked out for the old ones no longer hold.
    zone.distancesValid = false;
  }
  // Spacing has to be set before the spawn call that follows.
  conveyor->traySpacing = spacing;
  conveyor->SpawnTrayOnConveyor(trayCount);
}

void ConveyorMapData::CopyFrom(const Conveyor& conveyor) {
  if (conveyor.conveyorPath) pathData.CopyFrom(*conveyor.conveyorPath);
  trayCount = static_cast<int32_t>(conveyor.trays.size());
  trayMoveSpeed = conveyor.trayMoveSpeed;
  spacing = conveyor.traySpacing;
  zones.clear();
  // Takes the stored points, not the marker transforms.
  for (const Conveyor::OutputZone& z : conveyor.outputZones) zones.push_back({z.name, z.checkinPoint, z.checkoutPoint});
}

void LineupMapData::ApplyTo(Lineup* lineup) const {
  if (!lineup) return;
  lineup->gameObject()->name = name;
  // A lineup with no path assigned gets the one on its own object, if there is one.
  if (!lineup->lineupPath) lineup->lineupPath = lineup->gameObject()->GetComponent<ConveyorPath>();
  pathData.ApplyTo(lineup->lineupPath.get());
  lineup->offset = offset;
  // Needed for reused lineups, which an earlier load with fewer records may have switched off.
  lineup->gameObject()->SetActive(true);
  lineup->priority = priority;
  lineup->SpawnSlotsOnLineup(slotCount);
}

void LineupMapData::CopyFrom(const Lineup& lineup) {
  name = lineup.gameObject()->name;
  if (lineup.lineupPath) pathData.CopyFrom(*lineup.lineupPath);
  slotCount = static_cast<int32_t>(lineup.cachedTrays.size());
  offset = lineup.offset;
  priority = lineup.priority;
}

}  // namespace Game::Scripts::Bus
