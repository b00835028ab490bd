/*
 * Passes the table request straight to the store, which answers through the callbacks.
 */
#include "liveops/oceanodyssey/FindPlayerSection.h"

namespace LiveOps::OceanOdyssey {

void FindPlayerSection::Execute(int numberOfUsersToFetch, engine::GameObject* loadingObject,
                                const OceanOdysseyDataFragment::TableCallback& OnSuccess,
                                const OceanOdysseyDataFragment::TableCallback& OnDataUnchanged,
                                const std::function<void()>&) {
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) {
    // With no store nobody else would hide the loading object, so it is hidden here and neither
    // callback runs.
    if (loadingObject) loadingObject->SetActive(false);
    return;
  }
  store->PrepareOceanOdysseyData(numberOfUsersToFetch, loadingObject, OnSuccess, OnDataUnchanged);
}

}  // namespace LiveOps::OceanOdyssey
