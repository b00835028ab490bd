#pragma once
// BusSlide: the moving platform at the edge of the board that carries a row of vehicles past the
// lot (static cur; a scene component). Carrier i holds slide vehicle i; every frame while the
// platform moves, the carriers slide along the anchor list towards its start and wrap around.
// A slide vehicle can be tapped only while its x lies strictly inside touchableMinMaxX, while the
// platform moves and no other slide vehicle is mid-attempt (WantToMove, asked by the vehicle's
// tap): then the platform stops, the vehicles in the search box above it become its blockers and
// it tries to drive out like any vehicle. The vehicle reports the end of its attempt (IsBusDone);
// the platform then moves on, taking a vehicle that stayed back on its carrier, or counting one
// that left (countText shows remainNum). The level loader fills it (FetchData) and starts it.
#include <vector>

#include "board/level/LevelRecords.h"
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/media/Rendering.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class Bus;

class BusSlide : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<BusSlide> cur;
  static constexpr int BUS_LAYER = 256;
  static int OFFSET();

  // Scene values.
  engine::Vector3 checkBoxCenter;      // y and z of the blocker search box
  engine::Vector3 checkBoxHalfExtent;  // its half size
  engine::Vector3 debugCheckBoxCenter;
  engine::Vector3 edgePointOnMap;  // not read
  engine::Vector2 touchableMinMaxX;
  engine::Ref<engine::GameObject> slideObject;
  std::vector<engine::Vector3> anchorPosList;  // world points of the platform's path
  std::vector<engine::Ref<engine::Transform>> movingTransList;
  float movingSpeed = 0.32f;  // path progress per second
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Material> slideMat;

  std::vector<engine::Ref<Bus>> busList;
  std::vector<SlideBusData> busDataList;
  int ActiveMovingCount = 0;
  bool IsActive = false;
  bool IsPlatformMoving = false;
  bool IsBusDone = true;
  int remainNum = 0;

  void Awake() override { cur = this; }
  void Update() override;

  float MovingPer() const { return movingPer_; }
  /// Also scrolls the belt (the material's "_Offset").
  void SetMovingPer(float value);

  void SetActive(bool isOn);
  /// The slide's vehicles, one per entry (weight 999, on their carriers), appended to the station's
  /// activeBus and, unless special, groundBus.
  void FetchData(const std::vector<SlideBusData>& list);
  void Running() { IsPlatformMoving = true; }
  void PauseRunning(bool isPause) { IsPlatformMoving = !isPause; }
  /// Empties the slide (the factory's clear takes the vehicles back), stops and rewinds it.
  void ClearSlide();
  /// Returns every slide vehicle to the factory, then ClearSlide (an editor action).
  void ClearSlideOnEdit();
  /// The tap of a slide vehicle; false refuses it and changes nothing.
  bool WantToMove(Bus* bus);
  std::vector<SlideBusData> GetData() const { return busDataList; }
  /// Seat rows of the slide's vehicles (Car 4, Van 6, Bus 10).
  int GetMinionNum() const;
  /// Carriers placed for path progress p (every frame while the platform moves).
  void PlaceCarriers(float p);

 private:
  engine::Routine FollowUp(engine::Ref<Bus> bus, engine::Ref<engine::Transform> carrier);
  void ShowCount();
  float movingPer_ = 0;
};

}  // namespace Game::Scripts::Bus

// The slide holds its vehicles by handle; copying the scene object needs the whole type.
#include "board/vehicles/Bus.h"  // IWYU pragma: export
