// libFuzzer target: the feature stores' loaders over arbitrary text (travel offer, car race, space
// mission, leaderboard, mini-game, play records, treasure, engagement, Rovi Zodod, win streak,
// quests, daily challenge, dragon quest, King Cup, lucky spin, daily login, daily reward). The
// first byte picks the store; the rest is the stored text. Whatever loads must save and reload to
// itself; nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "board/PlayerRecordDataFragment.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "features/CarRaceDataFragment.h"
#include "features/ChallengeDataFragment.h"
#include "features/DailyLoginDataFragment.h"
#include "features/DailyRewardDataFragment.h"
#include "features/DragonQuestDataFragment.h"
#include "features/QuestDataFragment.h"
#include "features/SpaceMissionDataFragment.h"
#include "features/SpinDataFragment.h"
#include "features/TreasureDataFragment.h"
#include "features/WinstreakDataFragment.h"
#include "framework/UnbiasedTime.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/kingcup/KingCupDataFragment.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "minigame/MiniGameLevelDataFragment.h"
#include "monetisation/TravelOfferDataFragment.h"
#include "server/LeaderboardDataFragment.h"

namespace {

struct World {
  engine::Engine engine;
  static constexpr size_t kStores = 18;
  DataFragment* stores[kStores] = {};
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    UnbiasedTime::SetIsValidTime(true);
    stores[0] = Make<TravelOfferDataFragment>();
    stores[1] = Make<CarRaceDataFragment>();
    stores[2] = Make<SpaceMissionDataFragment>();
    stores[3] = Make<LeaderboardDataFragment>();
    stores[4] = Make<MiniGameLevelDataFragment>();
    stores[5] = Make<PlayerRecordDataFragment>();
    stores[6] = Make<TreasureDataFragment>();
    stores[7] = Make<EngagementDataFragment>();
    stores[8] = Make<LavaQuestDataFragment>();
    auto* streak = static_cast<WinstreakDataFragment*>(Make<WinstreakDataFragment>());
    streak->checkPoints = {0, 2, 5, 9};
    streak->rewardBundlesList.resize(streak->checkPoints.size(), {{{WinstreakDataFragment::RewardType::Gold, 1}}});
    stores[9] = streak;
    stores[10] = Make<QuestDataFragment>();
    stores[11] = Make<ChallengeDataFragment>();
    stores[12] = Make<DragonQuestDataFragment>();
    stores[13] = Make<KingCupDataFragment>();
    stores[14] = Make<SpinDataFragment>();
    stores[15] = Make<DailyLoginDataFragment>();
    stores[16] = Make<DailyRewardDataFragment>();
    stores[17] = Make<OceanOdysseyDataFragment>();
  }
  template <class T>
  DataFragment* Make() {
    auto* s = engine::Resources::Keep(std::make_unique<T>());
    s->key = "Fuzz_Store";
    return s;
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

std::string Cycle(DataFragment& store, const std::string& text) {
  engine::PlayerPrefs::SetString(store.key, text);
  store.Load();
  store.Save();
  return engine::PlayerPrefs::GetString(store.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  DataFragment& store = *w.stores[data[0] % World::kStores];
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string once = Cycle(store, text);
  if (Cycle(store, once) != once) std::abort();
  engine::PlayerPrefs::DeleteAll();
  return 0;
}
