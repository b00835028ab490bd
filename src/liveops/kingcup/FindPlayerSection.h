#pragma once
// LiveOps::KingCup::FindPlayerSection: the King Cup screen's fetch host. Never shown: Execute runs
// the store's PrepareKingCupData on the scheduler's host (without the store: the loading object is
// hidden and OnFail runs).
#include <functional>

#include "liveops/LiveOpsUICanvas.h"
#include "liveops/kingcup/KingCupDataFragment.h"

namespace LiveOps::KingCup {

class FindPlayerSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas*) override {}
  void Begin() override {}
  void Execute(int numberOfUsersToFetch, engine::Ref<engine::GameObject> loadingObject,
               std::function<void(const KingCupDataFragment::Table&)> OnSuccess,
               std::function<void(const KingCupDataFragment::Table&)> OnDataUnchanged, std::function<void()> OnFail);
};

}  // namespace LiveOps::KingCup
