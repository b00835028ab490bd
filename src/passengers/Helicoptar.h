#pragma once
// Helicoptar: the clear booster's helicopter (static cur; a scene object). PickupBus flies to a
// vehicle on the board, lifts it off, carries it to the lot's VIP slot, sets it down (onDone) and
// flies away; Reposition stops any flight, lets go of a hanging vehicle (keeping its pose) and
// hides the helicopter. The transport centre repositions it at every level start.
//
// The flight, with f the vehicle's forward direction, d = outSideDistance, h the lift height of the
// vehicle's size (Config carHeight / vanHeight / busHeight; a double-decker its own busHeight) and
// V, S the vehicle's and the VIP slot's positions, A = (V.x, h, V.z), B = (S.x, h, S.z):
//   1. shown; a gray vehicle shows its colour again;
//   2. approach: from (V.x, flyHeight, V.z) - d f along a cubic Bezier to A, both control points at
//      (V.x, flyHeight + 0.12, V.z) - 0.72 f, looking at A + 2.45 f all along, out-sine;
//   3. lift: the vehicle hangs from the helicopter (world pose kept), its smoke shows and it leaves
//      the board (IsStayOnBusZone off, OnMoveOutOfParkZone, TrafficRecord.RecordForHelicoptar); a
//      slide vehicle leaves 0.32 s later;
//   4. carry: a cubic Bezier from A to B with control points A + 0.24 (S - V) + flyHeight up and
//      B - 0.42 (S - V) + flyHeight up, in-out-sine, turning to the slot's rotation over the same
//      time (out-sine);
//   5. drop: onDone, the vehicle is let go, then a straight flight to B + 4.52 up + 5.92 along the
//      helicopter's forward (in-sine) and Reposition.
// Every leg runs at moveSpeed units per second along its own length, on scaled time.
#include <functional>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace Game::Scripts::Bus {

class Bus;

class Helicoptar : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<Helicoptar> cur;

  // Scene values.
  float outSideDistance = 5;
  float flyHeight = 6;
  float moveSpeed = 12;
  /// The visible body, shown during a flight.
  engine::Ref<engine::GameObject> model;

  engine::Tween flyTween;
  engine::Tween turnTween;
  engine::Ref<Bus> currentBus;

  void Awake() override;
  void OnDestroy() override;
  void PickupBus(Bus* bus, std::function<void()> onDone);
  void Reposition();
  bool IsFlying() const { return static_cast<bool>(flyTween); }

  /// A point of the cubic Bezier p0-c0-c1-p1 at t in [0, 1].
  static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& c0, const engine::Vector3& c1,
                                const engine::Vector3& p1, float t);
  /// The lift height of the vehicle's size.
  static float LiftHeight(const Bus& bus);

 private:
  void Approach(std::function<void()> onDone);
  void Lift();
  void Carry(std::function<void()> onDone);
  void Drop(std::function<void()> onDone);
  /// Lets go of the hanging vehicle (world pose kept, back under its own parent).
  void Release();
  engine::Ref<engine::Transform> busParent_;
  engine::Vector3 busStart_;  // V at the pick-up
  engine::Vector3 busForward_;
  float lift_ = 0;
};

}  // namespace Game::Scripts::Bus
