#pragma once
// Keys of the scene-wide event channels raised by the board.
enum class VoidEventType : int {
  None = 0,
  OnBusMoveOutParkZone = 1,
  OnRevive = 2,
  TriggerFiretruck = 3,
  ShutDownFiretruck = 4,
  TriggerAmbulance = 5,
  ShutDownAmbulance = 6,
  OnBusLeaveTheCity = 7,
};
