#pragma once
// WaitingRow: a row waiting in a side lineup; IsOccupied once it has been given passengers. When
// its lineup hands it to an empty tray it chases the tray (FollowTray), a routine resumed once per
// frame: it ends without attaching when the tray or any passenger is gone; attaches once the time
// budget is spent (distance / chase speed x 1.35, at most 0.5 s) or once within the attach
// threshold (never below 0.06); otherwise it moves toward the tray by chase speed x dt
// (Config.followTraySpeed x belt multiplier) and turns toward its rotation. At most one chase.
#include <functional>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"
#include "passengers/AgentRow.h"

namespace Game::Scripts::Bus {

class Lineup;
class Tray;

class WaitingRow : public AgentRow {
 public:
  bool IsOccupied = false;
  engine::Coroutine chaseTween;
  float minAttachThreshold = 0.06f;
  float followTimeBudgetMultiplier = 1.35f;
  float maxFollowSecondsCap = 0.5f;

  /// Stops a running chase and starts a new one; onAttachToTray runs when it attaches.
  void FollowTray(Tray* tray, Lineup* lineup, float attachThreshold, std::function<void()> onAttachToTray);
  /// Stops the chase (if any) and the row's move.
  void StopFollowTray();
  bool IsChasing() const { return chasing_; }
  void OnDestroy() override;

 private:
  engine::Routine FollowRoutine(engine::Ref<Tray> tray, float attachThreshold, std::function<void()> onAttach);
  bool chasing_ = false;
};

}  // namespace Game::Scripts::Bus
