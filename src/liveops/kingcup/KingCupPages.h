#pragma once
// The King Cup screen's three small pages: the start page (Start leads to today's table and asks
// the home screen to start the day's countdown and refresh the button), the fetch host (never
// shown: it runs the store's PrepareKingCupData on the scheduler's host) and the tutorial page
// (close, or back to today's table).
#include <functional>

#include "liveops/LiveOpsUICanvas.h"
#include "liveops/kingcup/KingCupDataFragment.h"

namespace LiveOps::KingCup {

class StartSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Start();
};

class FindPlayerSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas*) override {}
  void Begin() override {}
  void Execute(int numberOfUsersToFetch, engine::Ref<engine::GameObject> loadingObject,
               std::function<void(const KingCupDataFragment::Table&)> OnSuccess,
               std::function<void(const KingCupDataFragment::Table&)> OnDataUnchanged, std::function<void()> OnFail);
};

class TutorialSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void Begin() override {}
  void Btn_Close();
  void Btn_BackToProgress();
};

}  // namespace LiveOps::KingCup
