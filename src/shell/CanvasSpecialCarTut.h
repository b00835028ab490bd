#pragma once
// CanvasSpecialCarTut: the once-per-player explanations of the special vehicles and mechanics. The
// game manager calls TriggerTut and then TriggerMultiLineTut on level entry.
//
// TriggerTut: the mechanic panels of the colour link, multi-direction, double-decker and item mould
// run on their designer levels; then, when the level has a TutData entry (the first for the current
// 0-based level), the vehicle tutorials run for the vehicle at that index of the station's active
// list: its special colour (ambulance, police car, fire truck, VIP, military, school bus), a key, a
// rope (it tows), a leader vehicle, and the auto bus (on autoBusTutLevel). An index outside the
// active list skips the vehicle tutorials with a log line; the mechanic panels still run.
// TriggerMultiLineTut: the multi-line panel on a DoubleBarrier or TripleBarrier map.
//
// Each tutorial shows once: its flag (a main-record boolean, saved with the record) or its key (the
// key-value store, written 2710, tested for presence) is spent when it shows. A mechanic panel
// closes 2 s after opening at the next press; a vehicle tutorial points the hand at its vehicle and
// closes at the next vehicle leaving the board (OnBusLeave on scene-wide OnBusMoveOutParkZone).
// Opening fades the screen in after 0.32 s over 0.32 s and hides every panel first, so when several
// tutorials apply on one level only the last one's panel remains. Close fades out over 0.32 s.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventChannels.h"
#include "framework/UICanvasPrime.h"

namespace Game::Scripts::Bus {
class Bus;
}

class CanvasSpecialCarTut : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasSpecialCarTut> cur;
  static inline bool IsOpen = false;
  static constexpr int kStoredMark = 2710;

  /// Panels by index: 0 ambulance, 1 police, 2 fire truck, 3 VIP, 4 key, 5 rope, 6 military,
  /// 7 school, 8 leader, 9 auto bus.
  std::vector<engine::Ref<engine::GameObject>> tutObjects;
  std::vector<engine::Ref<engine::RectTransform>> tutRects;
  engine::Ref<engine::RectTransform> handTutRect;
  engine::Ref<engine::GameObject> handObject;
  engine::Ref<engine::GameObject> colorLinkTutPanelObject, multiDirTutPanelObject, doubleDeckerTutObject,
      itemMoldTutObject, multiLineTutPanelObject;
  engine::Ref<engine::CanvasGroup> canvasGroup;

  static void TriggerTut();
  static void TriggerMultiLineTut();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnOpenCanvas() override;
  void Close() override;
  void OnCloseCanvas() override;
  /// Closes the screen when it is open.
  void OnBusLeave();

 private:
  static void MechanicTut(bool condition, const char* key, engine::Ref<engine::GameObject> CanvasSpecialCarTut::*panel);
  /// A vehicle tutorial; `flag` null means the key `key` is the once-only mark.
  static void VehicleTut(Game::Scripts::Bus::Bus& bus, bool condition, bool* flag, const char* key, int panel,
                         bool hideOthers);
  engine::Routine CloseOnTap();
  engine::Tween fadeTween_;
  engine::Ref<VoidEventChannelSO> channel_;
  uint64_t listenId_ = 0;
};
