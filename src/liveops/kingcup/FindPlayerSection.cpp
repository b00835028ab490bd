/*
 * Hands a table request to the store and lets the scheduler's host run it, so the routine does not
 * depend on this section being active.
 */
#include "liveops/kingcup/FindPlayerSection.h"

#include "framework/Timer.h"

namespace LiveOps::KingCup {

void FindPlayerSection::Execute(int numberOfUsersToFetch, engine::Ref<engine::GameObject> loadingObject,
                                std::function<void(const KingCupDataFragment::Table&)> OnSuccess,
                                std::function<void(const KingCupDataFragment::Table&)> OnDataUnchanged,
                                std::function<void()> OnFail) {
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  if (!store) {
    // Mirrors a failed fetch, so the caller is not left with a loading panel that nothing hides.
    if (loadingObject) loadingObject->SetActive(false);
    if (OnFail) OnFail();
    return;
  }
  Timer::PlayCoroutine(store->PrepareKingCupData(numberOfUsersToFetch, std::move(loadingObject), std::move(OnSuccess),
                                                 std::move(OnDataUnchanged), std::move(OnFail)));
}

}  // namespace LiveOps::KingCup
