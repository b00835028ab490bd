/*
 * Moves a train of trays along a path, fills empty trays with waiting rows and tracks which trays
 * are inside the output zones. Movement drives the rest: Update moves each tray, the stretch it
 * covered is matched against the sorted lineup checkpoints, and a crossing raises
 * OnTrayPassedLineup, whose handler hands the lineup's head row to the tray. The zone lists are
 * refreshed after all trays have moved, so boarding queries see this frame's positions. Speed
 * changes made by the hold, the button and the end game all go through ChangeSpeed, which also
 * notifies listeners. Trays are recycled through a pool, and a colour index is updated whenever a
 * row is put on a tray.
 */
#include "passengers/Conveyor.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "board/level/Config.h"
#include "board/lot/ParkingLot.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "passengers/ButtonSpeedUp.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Minion.h"
#include "passengers/MoveItem.h"
#include "passengers/Tray.h"
#include "passengers/WaitingRow.h"

namespace Game::Scripts::Bus {

namespace {
// Brings a distance into one lap, negative ones included: with length 10, 12.5 gives 2.5 and -1
// gives 9. The length must be above zero, which both callers check first. The clamp catches
// results that rounding pushes just outside the range.
float Wrap(float d, float length) {
  float w = d - length * std::floor(d / length);
  return std::clamp(w, 0.0f, length);
}
// The multiplier can be a product of floats, so 1x is recognised within about one millionth
// instead of by exact equality.
bool IsOne(float m) {
  float tol = std::max(1e-6f * std::max(std::abs(m), 1.0f), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(m - 1.0f) <= tol;
}
float ConveyorSpeedConfig() { return Config::cur ? Config::cur->conveyorSpeed : 3.0f; }
}  // namespace

void Conveyor::Awake() {
  cur = this;
  Tray::conveyor = this;
  // The multiplier is static and outlives a conveyor, so a boost left by an earlier one is reset
  // here. No event is raised; listeners get the value from SetUp or by reading it.
  conveyorSpeedMultiply = 1;
  speed = ConveyorSpeedConfig();
}

void Conveyor::OnEnable() {
  engine::Ref<Conveyor> self(this);
  passedLineupHandler_ = OnTrayPassedLineup.Add(this, [self](Tray* t, Lineup* l) {
    if (self) self->HandleTrayPassedLineupLog(t, l);
  });
}

void Conveyor::OnDisable() { OnTrayPassedLineup.Remove(passedLineupHandler_); }

void Conveyor::Update() {
  // Runs ahead of the isMoving test so that a finger lifted during a pause is still noticed;
  // missing that release would leave the boost on after Resume.
  HandleManualSpeedBoost();
  if (!isMoving) return;
  if (lineupCheckpointsDirty) RefreshLineupCheckpoints();
  MoveAllTrays(engine::Time::deltaTime);
  UpdateTraysInZone();
  UpdatePendingAttachAgents(engine::Time::deltaTime);
}

// ---- trays and pool ----

Tray* Conveyor::GetTray() {
  // Pooled trays destroyed in the meantime read empty and are dropped. A tray returned from the
  // pool still has isPushed set; SpawnTrayOnConveyor clears it.
  while (!trayPool_.empty()) {
    engine::Ref<Tray> t = trayPool_.back();
    trayPool_.pop_back();
    if (!t) continue;
    t->gameObject()->SetActive(true);
    return t.get();
  }
  if (!trayPrefab) return nullptr;
  return engine::Instantiate(trayPrefab.get(), itemParent ? itemParent.get() : transform());
}

void Conveyor::PushTray(Tray* tray) {
  // isPushed keeps a tray from entering the pool twice, which would later hand the same tray to
  // two places on the belt.
  if (!tray || tray->isPushed) return;
  tray->isPushed = true;
  tray->gameObject()->SetActive(false);
  tray->transform()->SetParent(nullptr);
  trayPool_.push_back(tray);
}

void Conveyor::ClearTrayOnConveyor() {
  for (auto& t : trays)
    if (t) PushTray(t.get());
  trays.clear();
}

void Conveyor::SpawnTrayOnConveyor(int amount) {
  // Written as a negated comparison so that a NaN length is refused as well as zero or a negative
  // one.
  if (!conveyorPath || !(conveyorPath->TotalLength() > 0)) {
    engine::Debug::LogWarning("ConveyorPath not set or not baked!");
    return;
  }
  ClearTrayOnConveyor();
  for (int i = 0; i < amount; ++i) {
    float d = static_cast<float>(i) * traySpacing;
    // With a spacing of 0.3127, trays start at 0, 0.3127, 0.6254 and so on. An open path of length
    // 0.9 gets three trays however many are asked for, because the fourth would start at 0.9381.
    if (!conveyorPath->isLoop && d >= conveyorPath->TotalLength()) break;
    Tray* t = GetTray();
    if (!t) break;
    t->transform()->SetParent(itemParent ? itemParent.get() : transform());
    t->isPushed = false;
    t->path = conveyorPath.get();
    // Both distances start equal, so a fresh tray has no covered stretch behind it and cannot
    // report a lineup it never passed.
    t->currentDistance = t->previousDistance = d;
    t->UpdatePosition();
    trays.push_back(t);
  }
  engine::Debug::LogFormat("Spawned {0} trays on conveyor path", trays.size());
}

void Conveyor::SetLineupArea(LineupArea* area) {
  lineupArea = area;
  // Only marks the checkpoints; the rebuild waits for the next Update in which the belt is moving.
  lineupCheckpointsDirty = true;
}

void Conveyor::RefreshLineupCheckpoints() {
  lineupCheckpoints.clear();
  // Cleared even when the path or the lineups are absent, so the attempt is not repeated every
  // frame. Whoever supplies them later has to set the flag again, as SetLineupArea does.
  lineupCheckpointsDirty = false;
  if (!conveyorPath || !lineupArea || lineupArea->lineUps.empty()) return;
  for (auto& l : lineupArea->lineUps)
    if (l) lineupCheckpoints.push_back({l, conveyorPath->GetClosestDistanceOnPath(l->GetMarkedPos())});
  // ReportRange does a binary search and depends on this ascending order. The stable sort keeps
  // lineups at equal distances in the area's own order.
  std::stable_sort(lineupCheckpoints.begin(), lineupCheckpoints.end(),
                   [](const LineupCheckpoint& a, const LineupCheckpoint& b) { return a.distance < b.distance; });
}

void Conveyor::SetUp() {
  ChangeSpeed(1);
  isManualBoosting = false;
  manualHoldApplied = false;
  isSpeedToggledByButton = false;
  manualHoldPointerId = kNoPointer;
  // Hooked after ChangeSpeed(1), so the label reads the reset multiplier even if the button was
  // not subscribed when the event was raised.
  if (ButtonSpeedUp::cur) ButtonSpeedUp::cur->HookConveyor();
}

// Each row leaves the lot's lists before its tray is released, and pooling comes last because
// ClearTrayOnConveyor empties the list walked here. The end-game flag is dropped but the
// multiplier is left as it is; SetUp brings it back to 1x.
void Conveyor::RecallAll(bool recallTrays) {
  traysDic.clear();
  isSpeedUpEndGame = false;
  isMoving = true;
  ParkingLot* lot = ParkingLot::cur.get();
  for (auto& t : trays) {
    if (!t) continue;
    if (lot) lot->PopMinionRow(t->currentRow.get());
    t->Release();
  }
  if (lot) lot->PruneRowQueues();
  if (recallTrays) ClearTrayOnConveyor();
}

// ---- rows ----

AgentRow* Conveyor::AddMinionRow(Minion* minion, AgentRow::Minions*& minions) {
  // Cleared first so that a caller never keeps an old list when no tray is free.
  minions = nullptr;
  for (auto& t : trays) {
    if (!t || t->IsOccupied || !t->currentRow) continue;
    t->Hold(minion, minions);
    t->currentRow->PlayAnim(Minion::ANIM_RUN, false);
    // Must follow Hold, since the tray is filed under the colour its row has at this moment.
    AddTrayToColorDic(t.get());
    return t->currentRow.get();
  }
  return nullptr;
}

// ---- boarding ----

std::vector<Tray*> Conveyor::GetTraysInOutputArea() const {
  std::vector<Tray*> out;
  if (!conveyorPath || !(conveyorPath->TotalLength() > 0)) return out;
  // Zones may overlap, so a tray listed in two of them is taken only from the first.
  for (const auto& z : outputZones)
    for (const auto& t : z.traysInZone)
      if (t && std::find(out.begin(), out.end(), t.get()) == out.end()) out.push_back(t.get());
  return out;
}

bool Conveyor::IsTrayInOutputArea(const Tray* tray) const {
  if (!tray) return false;
  // The pointer is only compared as a key and never dereferenced.
  return std::any_of(outputZones.begin(), outputZones.end(),
                     [tray](const OutputZone& z) { return z.traysInZoneLookup.count(tray) > 0; });
}

bool Conveyor::ContainFreeTray() const {
  return std::any_of(trays.begin(), trays.end(), [](const engine::Ref<Tray>& t) { return t && !t->IsOccupied; });
}

std::vector<JunkColor> Conveyor::trayColors() const {
  std::vector<JunkColor> out;
  out.reserve(traysDic.size());
  // Each colour appears once, in the map's key order. The result is only right while no key has an
  // empty list, which is why RemoveTrayToColorDic erases a colour along with its last tray.
  for (const auto& [c, list] : traysDic) out.push_back(c);
  return out;
}

void Conveyor::AddTrayToColorDic(Tray* tray) {
  if (!tray || !tray->currentRow) return;
  // Nothing checks for an earlier entry, so call this once per row put on a tray;
  // RemoveTrayToColorDic takes out a single entry.
  traysDic[tray->currentRow->rowColor].emplace_back(tray);
}

void Conveyor::RemoveTrayToColorDic(Tray* tray) {
  if (!tray || !tray->currentRow) return;
  // The entry is looked up by the row's present colour. Call this before the row is recoloured or
  // detached from the tray, or the old entry is not found and stays in the index.
  auto it = traysDic.find(tray->currentRow->rowColor);
  if (it == traysDic.end()) return;
  auto& list = it->second;
  auto pos = std::find_if(list.begin(), list.end(), [tray](const engine::Ref<Tray>& t) { return t.get() == tray; });
  if (pos != list.end()) list.erase(pos);
  if (list.empty()) traysDic.erase(it);
}

void Conveyor::RefreshTrayDic() {
  traysDic.clear();
  // Rebuilds from the rows themselves, so any drift in the index is gone afterwards. Trays whose
  // rows hold no passengers are left out.
  for (auto& t : trays)
    if (t && t->currentRow && t->currentRow->IsHoldingAgents()) traysDic[t->currentRow->rowColor].push_back(t);
}

// ---- speed ----

void Conveyor::ChangeSpeed(float multiply) {
  conveyorSpeedMultiply = multiply;
  // Always computed from the configured base, so repeated calls do not compound: with a base of 3,
  // a multiplier of 2 gives 6 however often it is set.
  speed = ConveyorSpeedConfig() * multiply;
  OnSpeedMultiplierChanged.Invoke(multiply);
}

void Conveyor::ToggleSpeed(float& outSpeed) {
  // Any speed other than 1x goes back to 1x, even when a held finger caused it. Two clicks during
  // a hold therefore go 2x, 1x, 2x, and the last one sets isSpeedToggledByButton, so lifting the
  // finger then keeps 2x.
  if (IsOne(conveyorSpeedMultiply)) {
    ChangeSpeed(manualBoostMultiplier);
    outSpeed = manualBoostMultiplier;
    isSpeedToggledByButton = true;
  } else {
    ChangeSpeed(1);
    outSpeed = 1;
    isSpeedToggledByButton = false;
  }
}

void Conveyor::SpeedUpEndGame() {
  // The flag stops the hold handling here and the click in ButtonSpeedUp. ToggleSpeed does not
  // test it, so other callers have to ask IsSpeedUpEndGame first.
  isSpeedUpEndGame = true;
  ChangeSpeed(Config::cur ? Config::cur->speedUpEndGameMultiply : 2.0f);
}

void Conveyor::Pause() {
  // With this off, Update also skips the zone lists and the pending attachments, so both stay
  // frozen until Resume.
  isMoving = false;
  for (auto& t : trays)
    if (t && t->currentRow) t->currentRow->PlayAnim(Minion::ANIM_IDLE, false);
}

void Conveyor::Resume() {
  isMoving = true;
  for (auto& t : trays)
    if (t && t->currentRow) t->currentRow->PlayAnim(Minion::ANIM_RUN, false);
}

bool Conveyor::IsPressBlocked(int pointerId, const engine::Vector2& screen) const {
  if (engine::EventSystem::current().IsPointerOverGameObject(pointerId)) return true;
  // An empty mask means no layer blocks a press, and without a camera the press is let through as
  // well. UI is tested before either case, so it blocks regardless.
  if (blockManualBoostLayers.value == 0) return false;
  engine::Camera* cam = inputCamera ? inputCamera.get() : engine::Camera::main();
  if (!cam) return false;
  engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
  return engine::Physics::Raycast(ray, 2000.0f, blockManualBoostLayers.value, engine::QueryTriggerInteraction::Ignore);
}

void Conveyor::HandleManualSpeedBoost() {
  if (isSpeedUpEndGame) return;
  // Press.
  int pressId = kNoPointer;
  engine::Vector2 pressPos;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Began) {
      pressId = t.fingerId;
      pressPos = t.position;
      break;
    }
  // The mouse is consulted only when no touch began this frame, so a touch takes precedence. The
  // left button uses id -1, which is distinct from kNoPointer.
  if (pressId == kNoPointer && engine::Input::GetMouseButtonDown(0)) {
    pressId = -1;
    pressPos = engine::Input::mousePosition();
  }
  // A second finger while a hold is in progress is not a new hold: taking it over would leave the
  // boost of the first finger on for good once the second one lifts.
  if (pressId != kNoPointer && !isManualBoosting) {
    if (IsPressBlocked(pressId, pressPos)) return;
    manualHoldPointerId = pressId;
    isManualBoosting = true;
    // The hold is still recorded when it changes nothing, so that its release is matched to the
    // same finger. With manualHoldApplied false, that release leaves the existing speed alone.
    if (isSpeedToggledByButton || !IsOne(conveyorSpeedMultiply)) {
      manualHoldApplied = false;
      return;
    }
    manualHoldApplied = true;
    ChangeSpeed(conveyorSpeedMultiply * manualBoostMultiplier);
    return;
  }
  // Release.
  if (!isManualBoosting) return;
  int releaseId = kNoPointer;
  for (const engine::Touch& t : engine::Input::touches())
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) {
      releaseId = t.fingerId;
      break;
    }
  if (releaseId == kNoPointer && engine::Input::GetMouseButtonUp(0)) releaseId = -1;
  if (releaseId == kNoPointer || releaseId != manualHoldPointerId) return;
  isManualBoosting = false;
  // The speed returns to 1x only if this hold raised it and the button has not claimed the boost
  // in the meantime.
  if (manualHoldApplied && !isSpeedToggledByButton) ChangeSpeed(1);
  manualHoldApplied = false;
  manualHoldPointerId = kNoPointer;
}

// ---- motion and checkpoints ----

void Conveyor::MoveAllTrays(float dt) {
  // By index: a transfer may not add or remove trays, but a destroyed tray reads empty.
  for (size_t i = 0; i < trays.size(); ++i) {
    Tray* t = trays[i].get();
    if (!t) continue;
    t->MoveAlongPath(dt);
    if (!lineupCheckpoints.empty()) NotifyPassedLineupsForTray(t);
  }
}

void Conveyor::ReportRange(Tray* tray, float from, float to) {
  if (to < from) return;
  // The range excludes from and includes to. With checkpoints at 1, 2 and 3, a move from 1 to 3
  // reports 2 and 3, and the next move, starting at 3, does not report 3 again.
  auto it = std::upper_bound(lineupCheckpoints.begin(), lineupCheckpoints.end(), from,
                             [](float v, const LineupCheckpoint& c) { return v < c.distance; });
  // Copy the hits first: a handler may not change the list, but it is cheap to be sure.
  std::vector<engine::Ref<Lineup>> hits;
  for (; it != lineupCheckpoints.end() && it->distance <= to; ++it) hits.push_back(it->lineup);
  for (auto& l : hits) OnTrayPassedLineup.Invoke(tray, l.get());
}

void Conveyor::NotifyPassedLineupsForTray(Tray* tray) {
  if (!tray || !conveyorPath || lineupCheckpoints.empty()) return;
  float length = conveyorPath->TotalLength();
  if (conveyorPath->isLoop && length > 0) {
    float p = Wrap(tray->previousDistance, length);
    float c = Wrap(tray->currentDistance, length);
    // A wrapped position behind the previous one means that the tray went past the start. With
    // length 10, a move from 9.8 to 10.3 becomes 9.8 to 0.3 and is reported as two stretches. Only
    // the two ends are compared, so a single move has to be shorter than one lap.
    if (p > c) {
      ReportRange(tray, p, length);
      // The wrapped range starts at the path's start itself: a checkpoint at distance 0 is
      // crossed here and reported, as every other checkpoint is reported once per lap.
      ReportRange(tray, -1.0f, c);
    } else {
      ReportRange(tray, p, c);
    }
    return;
  }
  ReportRange(tray, tray->previousDistance, tray->currentDistance);
}

engine::Routine Conveyor::UnlockLineupNextFrame(engine::Ref<Lineup> lineup) {
  engine::Ref<Conveyor> self(this);
  // The address serves only as a key for the set, so the entry can be erased even if the lineup is
  // destroyed during the wait.
  const Lineup* key = lineup.get();
  co_yield nullptr;
  if (!self) co_return;
  self->lineupsInTransfer.erase(key);
}

// The handover has two stages. The passengers, colour and lot lists move to the tray's row at
// once, so the tray counts as occupied from this frame. The figures then run after the tray, and
// the callback attaches them and retires the old row.
void Conveyor::HandleTrayPassedLineupLog(Tray* tray, Lineup* lineup) {
  if (!enablePassLineupLog || !tray || !lineup) return;
  if (lineupsInTransfer.count(lineup)) return;
  // The tray needs a row object of its own that holds no passengers, because the head row's
  // contents are copied into it.
  if (tray->IsOccupied || !tray->currentRow || tray->currentRow->IsMinionExist()) return;
  WaitingRow* head = lineup->TryTakeHeadAgentRow();
  if (!head) return;
  AgentRow* row = tray->currentRow.get();
  tray->IsOccupied = true;
  // This is a copy: the head row keeps its list while it runs, and the callback uses that list to
  // place each passenger before clearing it.
  row->agents = head->agents;
  for (auto& m : row->agents)
    if (m) m->currentRow = row;
  row->rowColor = head->rowColor;
  if (ParkingLot* lot = ParkingLot::cur.get()) {
    // The head row leaves the lot's queue before the tray's row joins it, so the same passengers
    // are not queued under two rows.
    lot->PopMinionRow(head);
    lot->MinionRowQueue.emplace_back(row);
    lot->TryAddPriorityRow(row);
    lot->rowList.emplace_back(row);
  }
  AddTrayToColorDic(tray);
  lineupsInTransfer.insert(lineup);
  StartCoroutine(UnlockLineupNextFrame(engine::Ref<Lineup>(lineup)));
  engine::Ref<Tray> trayRef(tray);
  engine::Ref<Lineup> lineupRef(lineup);
  engine::Ref<WaitingRow> headRef(head);
  // The snapping distance grows with the belt speed, since a faster tray covers more ground per
  // frame: 0.01 at 1x becomes 0.02 at 2x.
  float threshold = (Config::cur ? Config::cur->snapToTrayThreshold : 0.01f) * conveyorSpeedMultiply;
  head->FollowTray(tray, lineup, threshold, [trayRef, lineupRef, headRef] {
    if (!trayRef || !headRef) return;
    AgentRow* trayRow = trayRef->currentRow.get();
    // Stand positions come from the lineup's row prefab. If the lineup is gone, passengers are
    // still parented to the tray's row but get no new local pose.
    const WaitingRow* templ = lineupRef ? lineupRef->agentRowPrefab.get() : nullptr;
    for (size_t i = 0; i < headRef->agents.size(); ++i) {
      Minion* m = headRef->agents[i].get();
      // A passenger already walking into a vehicle (its row boarded while it was still running
      // after the tray) is left to its walk.
      if (!m || !trayRow || m->targetBus) continue;
      m->transform()->SetParent(trayRow->transform(), true);
      if (templ && i < templ->agentStandPos.size() && templ->agentStandPos[i]) {
        m->transform()->SetLocalPosition(templ->agentStandPos[i]->localPosition());
        m->transform()->SetLocalRotation(templ->agentStandPos[i]->localRotation());
      }
    }
    // Emptied before RemoveRow, so the retired row no longer lists passengers that now belong to
    // the tray.
    headRef->agents.clear();
    if (lineupRef) lineupRef->RemoveRow(headRef.get());
    if (ParkingLot::cur && trayRow) ParkingLot::cur->CheckNewSpecialRowAdded(trayRow->rowColor);
  });
  if (ParkingLot* lot = ParkingLot::cur.get()) lot->FillMinionToLineup(lineup);
}

// ---- output zones ----

void Conveyor::RecalculateZoneDistancesIfNeeded(OutputZone& z) {
  if (!z.checkinTF || !z.checkoutTF) {
    z.distancesValid = false;
    return;
  }
  engine::Vector3 a = z.checkinTF->position(), b = z.checkoutTF->position();
  // Finding the closest path distance is repeated only when a marker has moved by more than 0.01
  // units; 0.0001 is that distance squared. Small shifts add up, because the comparison is with
  // the positions last used.
  if (z.distancesValid && (a - z.lastStartPos).sqrMagnitude() <= 0.0001f &&
      (b - z.lastEndPos).sqrMagnitude() <= 0.0001f)
    return;
  z.checkinPoint = z.lastStartPos = a;
  z.checkoutPoint = z.lastEndPos = b;
  z.startDistance = conveyorPath->GetClosestDistanceOnPath(a);
  z.endDistance = conveyorPath->GetClosestDistanceOnPath(b);
  z.distancesValid = true;
}

// On a loop with the forward flag, a zone may run over the start: with length 10, start 9 and end
// 1, distances 9.5 and 0.5 are inside and 5 is not. Without the flag the ends are simply ordered,
// so the same zone covers 1 to 9 and 5 is inside. The epsilon widens both ends a little.
bool Conveyor::IsDistanceInZone(float d, float start, float end) const {
  if (!conveyorPath) return false;
  float length = conveyorPath->TotalLength();
  if (!(length > 0)) return false;
  float e = zoneDistanceEpsilon;
  if (!conveyorPath->isLoop) return std::min(start, end) - e <= d && d <= std::max(start, end) + e;
  d = Wrap(d, length);
  start = Wrap(start, length);
  end = Wrap(end, length);
  if (!zoneUseForwardDirectionOnLoop) return std::min(start, end) - e <= d && d <= std::max(start, end) + e;
  if (end >= start) return start - e <= d && d <= end + e;
  return d >= start - e || d <= end + e;
}

void Conveyor::UpdateTraysInZone() {
  if (!conveyorPath || !(conveyorPath->TotalLength() > 0)) {
    for (auto& z : outputZones) {
      z.traysInZone.clear();
      z.traysInZoneLookup.clear();
      // Forces the distances to be computed afresh once a usable path is back, even if the markers
      // have not moved.
      z.distancesValid = false;
    }
    return;
  }
  for (auto& z : outputZones) {
    RecalculateZoneDistancesIfNeeded(z);
    bool dropped = false;
    for (size_t i = z.traysInZone.size(); i-- > 0;)
      if (!z.traysInZone[i]) {
        z.traysInZone.erase(z.traysInZone.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
      }
    if (dropped) {
      // A destroyed tray's address may come back as a new tray: the lookup keeps only live entries.
      z.traysInZoneLookup.clear();
      for (auto& t : z.traysInZone) z.traysInZoneLookup.insert(t.get());
    }
    for (auto& tr : trays) {
      Tray* t = tr.get();
      if (!t) continue;
      bool inside = z.distancesValid && IsDistanceInZone(t->currentDistance, z.startDistance, z.endDistance);
      bool listed = z.traysInZoneLookup.count(t) > 0;
      // Only changes of state touch the lists, so traysInZone keeps the order of entry. The vector
      // and the lookup set must change together, since GetTraysInOutputArea reads one and
      // IsTrayInOutputArea the other.
      if (inside && !listed) {
        z.traysInZoneLookup.insert(t);
        z.traysInZone.push_back(t);
        if (debugZoneLogEnterExit)
          engine::Debug::LogFormat("[OutputZone:{0}] Enter: {1} (distance={2:.2f})", z.name, t->gameObject()->name,
                                   t->currentDistance);
      } else if (!inside && listed) {
        z.traysInZoneLookup.erase(t);
        std::erase_if(z.traysInZone, [t](const engine::Ref<Tray>& r) { return r.get() == t; });
        if (debugZoneLogEnterExit)
          engine::Debug::LogFormat("[OutputZone:{0}] Exit: {1} (distance={2:.2f})", z.name, t->gameObject()->name,
                                   t->currentDistance);
      }
    }
  }
}

void Conveyor::UpdatePendingAttachAgents(float dt) {
  // Walked backwards so that erasing an entry shifts only those already handled this frame.
  for (size_t i = pendingAttachAgents.size(); i-- > 0;) {
    PendingAttachAgent& p = pendingAttachAgents[i];
    AgentRow* row = p.tray ? p.tray->currentRow.get() : nullptr;
    // Everything is checked again each frame, because the passenger, the tray or its row can
    // disappear while the entry waits. The index test comes before the stand position is read.
    bool valid = p.agent && p.tray && row && p.standIndex >= 0 &&
                 static_cast<size_t>(p.standIndex) < row->agentStandPos.size() &&
                 row->agentStandPos[static_cast<size_t>(p.standIndex)];
    if (!valid) {
      pendingAttachAgents.erase(pendingAttachAgents.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (p.delayRemaining > 0) {
      p.delayRemaining -= dt;
      continue;
    }
    engine::Transform* a = p.agent->transform();
    // Read anew each frame, as the stand position travels with the tray.
    engine::Vector3 target = row->agentStandPos[static_cast<size_t>(p.standIndex)]->position();
    a->SetPosition(engine::Vector3::MoveTowards(a->position(), target, attachMoveSpeed * dt));
    a->SetLocalRotation(engine::Quaternion::identity());
    if ((a->position() - target).sqrMagnitude() <= 0.0001f) {
      a->SetPosition(target);
      // The shared state is copied out before the erase, because p refers to the element being
      // removed. The last passenger of the row to arrive brings remain to zero and takes the
      // lineup out of the transfer set.
      std::shared_ptr<PendingAttachRowState> state = p.rowState;
      pendingAttachAgents.erase(pendingAttachAgents.begin() + static_cast<std::ptrdiff_t>(i));
      if (state && --state->remain <= 0 && state->transferSet) state->transferSet->erase(state->lineup.get());
    }
  }
}

// ---- without callers ----

std::vector<Minion*> Conveyor::GetMinionsInOutputArea() const {
  std::vector<Minion*> out;
  for (Tray* t : GetTraysInOutputArea())
    if (t->currentRow)
      for (auto& m : t->currentRow->agents) out.push_back(m.get());
  return out;
}

bool Conveyor::IsAllTrayOccupied() const {
  // An empty belt counts as not occupied, and so does one with a destroyed tray in the list.
  return !trays.empty() &&
         std::all_of(trays.begin(), trays.end(), [](const engine::Ref<Tray>& t) { return t && t->IsOccupied; });
}

Tray* Conveyor::GetNearestTrayToMoveItem(const MoveItem* item, const Tray* exclude) const {
  if (!item) return nullptr;
  Tray* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  engine::Vector3 p = item->transform()->position();
  for (auto& t : trays) {
    if (!t || t.get() == exclude) continue;
    // Squared distances are enough for a comparison. On a tie the tray earlier in the list wins,
    // and null is returned when no tray qualifies.
    float d = (t->transform()->position() - p).sqrMagnitude();
    if (d < bestD) {
      bestD = d;
      best = t.get();
    }
  }
  return best;
}

void Conveyor::BakeZonePoints() {
  for (auto& z : outputZones) {
    // Only the stored points change. The cached distances and last marker positions are left
    // alone, so RecalculateZoneDistancesIfNeeded still notices a moved marker.
    if (z.checkinTF) z.checkinPoint = z.checkinTF->position();
    if (z.checkoutTF) z.checkoutPoint = z.checkoutTF->position();
  }
}

void Conveyor::LogDistanceBetweenTrays() const {
  if (trays.size() < 2) {
    engine::Debug::Log("Not enough trays to measure distance.");
    return;
  }
  if (!trays[0] || !trays[1]) {
    engine::Debug::Log("One of the trays is null.");
    return;
  }
  engine::Debug::LogFormat(
      "Distance between Tray 0 and Tray 1: {0:.4f}",
      engine::Vector3::Distance(trays[0]->transform()->position(), trays[1]->transform()->position()));
}

float Conveyor::GetPathLength() const {
  // Without a path the result is 0, and the value is logged on each call.
  float length = conveyorPath ? conveyorPath->TotalLength() : 0.0f;
  engine::Debug::LogFormat("Path Length: {0:.2f}m", length);
  return length;
}

engine::Vector3 Conveyor::GetLineupMarker(const Lineup* lineup) const {
  // A null lineup gives a default vector, so the caller cannot tell it from a real marker at that
  // position.
  return lineup ? lineup->GetMarkedPos() : engine::Vector3{};
}

}  // namespace Game::Scripts::Bus
