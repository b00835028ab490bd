#pragma once
// LiveOps::OceanOdyssey::FindPlayerSection: the Doduz Orezuva screen's table host. Never shown:
// Execute hands the request to the store's PrepareOceanOdysseyData, which refreshes the table when
// a refresh is due and hands the stored table on in every case (without the store: the loading
// object is hidden and nothing is shown). OnFail is never called: the table is local.
#include <functional>

#include "liveops/LiveOpsUICanvas.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

class FindPlayerSection : public EventSection {
 public:
  void Init(LiveOpsUICanvas*) override {}
  void Begin() override {}
  static void Execute(int numberOfUsersToFetch, engine::GameObject* loadingObject,
                      const OceanOdysseyDataFragment::TableCallback& OnSuccess,
                      const OceanOdysseyDataFragment::TableCallback& OnDataUnchanged,
                      const std::function<void()>& OnFail);
};

}  // namespace LiveOps::OceanOdyssey
