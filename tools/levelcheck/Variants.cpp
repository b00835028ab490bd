/*
 * Turns a play variant into the state of a game session before its level loads, and gives each
 * variant a name. A snapshot goes from JSON into key and text pairs, through the game's own fetch
 * into the ads facade, and from there on to the level store and the game manager. ApplyVariant
 * then lays the trigger switch, the heavy count, the tutorial flags and the anchor cut over that
 * result. The state sits in static handles and the shared level store, which TriggerAllowed reads
 * after applying a snapshot the same way.
 */
#include "levelcheck/Variants.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "board/LevelDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/level/Config.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "monetisation/AdsManager.h"
#include "passengers/BusStation.h"
#include "platform/analytics/LocalAnalytics.h"
#include "services/FirebaseManager.h"
#include "shell/GrandManager.h"

namespace velorim::levelcheck {

using namespace Game::Scripts::Bus;

namespace {

// The facade's level-table texts the scene sets (not the remote mapping), by snapshot key.
struct SceneText {
  const char* key;
  std::string AdsManager::*field;
};
// One row serves both ApplyRemote, which writes the member, and SceneTextKeys, which lists the
// key, so a new text needs only a row here.
constexpr SceneText kSceneTexts[] = {
    {"SuperLevelData", &AdsManager::SuperLevelData},
    {"specialTreatmentLevelConfig", &AdsManager::specialTreatmentLevelConfig},
    {"anotherColorTruncateConfig", &AdsManager::anotherColorTruncateConfig},
    {"colorTruncateConfig", &AdsManager::colorTruncateConfig},
    {"triggerTruncateConfig", &AdsManager::triggerTruncateConfig},
    {"hardnessPenaltyAntiCheatConfigDataString", &AdsManager::hardnessPenaltyAntiCheatConfigDataString},
    {"IapCampName", &AdsManager::IapCampName},
    {"IapTriggerConfig", &AdsManager::IapTriggerConfig},
    {"NormalTriggerConfig", &AdsManager::NormalTriggerConfig},
    {"IapTunnelConfig", &AdsManager::IapTunnelConfig},
    {"NormalTunnelConfig", &AdsManager::NormalTunnelConfig},
};
// Kept out of the table because its member is a bool, not a string; it is parsed and listed
// separately.
constexpr const char* kTreatLikeIapCamp = "IsTreatLikeIapCamp";

// Frames the fetch may take on the virtual clock (the service answers after half a second).
constexpr int kFetchFrames = 600;

// The live store if the session has one, otherwise the loaded resource; callers still check for
// null.
LevelDataFragment* Store() {
  if (LevelDataFragment::cur) return LevelDataFragment::cur.get();
  return engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
}

// The store works the index out from its own level field, which counts from 0, so shown level 15
// is written as 14. The field keeps that value after the call.
int AssetIndexOf(LevelDataFragment& store, int level) {
  store.gameData.level = level - 1;
  return store.GetLevelIndex();
}

/// The first error line logged, or "".
std::string FirstError(const engine::LogCapture& log) {
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error) return line.text;
  return {};
}

// Returns false with the reason in why at the first step that fails; what earlier steps have set
// by then stays set, so the session should not be played after a failure.
bool ApplyRemote(const RemoteSnapshot& snapshot, engine::Engine& engine, std::string& why) {
  // Opened before anything else runs, so that the check at the end sees errors logged by the
  // fetch, the mapping and the table parsers alike.
  engine::LogCapture log;
  platform::LocalAnalytics* service = platform::Analytics::Local();
  LevelDataFragment* store = Store();
  if (!service || !store) {
    why = "the remote snapshot needs the in-process analytics service and the progression store";
    return false;
  }
  // Inactive: the components neither awake nor start, so nothing boots; the game's lookups find
  // them through their static handles.
  engine::GameObject* holder = engine::GameObject::Create("RemoteConfig");
  holder->SetActive(false);
  auto* ads = holder->AddComponent<AdsManager>();
  auto* game = holder->AddComponent<GrandManager>();
  auto* firebase = holder->AddComponent<FirebaseManager>();
  AdsManager::Ins = ads;
  GrandManager::ins = game;
  // A key the snapshot lacks leaves the facade's member at its own default.
  for (const SceneText& t : kSceneTexts)
    if (auto it = snapshot.values.find(t.key); it != snapshot.values.end()) ads->*t.field = it->second;
  if (auto it = snapshot.values.find(kTreatLikeIapCamp); it != snapshot.values.end()) {
    // A JSON boolean passes as well as a string, since Read stores it as the text true or false;
    // True or 1 is refused.
    if (it->second != "true" && it->second != "false") {
      why = fmt::format("remote snapshot: {} is \"{}\", not true or false", kTreatLikeIapCamp, it->second);
      return false;
    }
    ads->IsTreatLikeIapCamp = it->second == "true";
  }
  // The game's fetch: the service serves the values, the fetch activates and maps them.
  service->SetServerValues(snapshot.values);
  firebase->fetch(nullptr);
  int frames = 0;
  // The done flag alone is not enough: the service must also have no calls pending. The frame
  // limit keeps a fetch that never finishes from hanging the check.
  while (frames < kFetchFrames && !(firebase->is_remote_config_done && service->PendingCalls() == 0)) {
    engine.Tick();
    ++frames;
  }
  engine.Tick();  // the activation's hand-over to the main thread
  if (frames == kFetchFrames) {
    why = "the remote snapshot's fetch did not complete";
    return false;
  }
  // The boot's hand-on of the level tables (the level store's assist texts, the game manager's
  // parsers).
  store->FetchSuperLevel(ads->SuperLevelData);
  store->FetchSpecialTreatmentLevelConfig(ads->specialTreatmentLevelConfig);
  store->FetchAnotherColorTruncateConfig(ads->anotherColorTruncateConfig);
  store->FetchColorTruncateConfig(ads->colorTruncateConfig);
  store->FetchTriggerTruncateConfig(ads->triggerTruncateConfig);
  store->FetchHardnessPenaltyAntiCheatConfig(ads->hardnessPenaltyAntiCheatConfigDataString);
  game->FetchHardnessConfig();
  game->FetchIapCampName();
  game->FetchIapTriggerLevel();
  game->FetchNormalTriggerLevel();
  game->FetchIapTunnelLevel();
  game->FetchNormalTunnelLevel();
  // These steps report trouble through the log rather than a return value, so one error line is
  // enough to refuse the snapshot.
  if (std::string error = FirstError(log); !error.empty()) {
    why = "the remote snapshot does not apply: " + error;
    return false;
  }
  return true;
}

}  // namespace

std::optional<RemoteSnapshot> RemoteSnapshot::Read(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "no remote snapshot " + file.string();
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions switched off, malformed text gives a discarded value, which the next test
  // turns into a reason.
  nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "remote snapshot " + file.string() + " is not a JSON object of key -> value";
    return std::nullopt;
  }
  RemoteSnapshot s;
  // Strings are taken raw because dump would put quotes around them; other values keep their JSON
  // text, so 5 becomes "5" and [1,2] becomes "[1,2]".
  for (const auto& [key, value] : j.items())
    s.values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  // Taken over the file, not the parsed values, so a mere change of layout also gives the variant
  // another name.
  s.hash = FileHash(file);
  return s;
}

const std::vector<std::string>& SceneTextKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const SceneText& t : kSceneTexts) k.emplace_back(t.key);
    k.emplace_back(kTreatLikeIapCamp);
    return k;
  }();
  return keys;
}

// Joins a part for each setting that differs from the default, in a fixed order, so equal variants
// get equal names. A step of 1/30, a belt of 2 and seen tutorials give "step30+belt2+seen".
std::string VariantName(const PlayVariant& v) {
  std::vector<std::string> parts;
  if (std::abs(v.step - 1.0 / 60.0) > 1e-9) parts.push_back(fmt::format("step{:g}", std::round(1.0 / v.step)));
  if (v.belt != 1) parts.push_back(fmt::format("belt{:g}", v.belt));
  if (v.tutorialsSeen) parts.emplace_back("seen");
  if (v.highWeightFromAnchor) parts.emplace_back("heavy-anchor");
  if (v.trigger) parts.emplace_back("trigger");
  if (v.triggerWhereAllowed) parts.emplace_back("trigger-allowed");
  // A negative penalty means no anchor cut; 0 is a real setting and gives "cut0".
  if (v.anchorCutPenalty >= 0) parts.push_back(fmt::format("cut{}", v.anchorCutPenalty));
  if (v.remote) parts.push_back(fmt::format("remote-{:016x}", v.remote->hash));
  if (parts.empty()) return "standard";
  std::string out = parts.front();
  for (size_t i = 1; i < parts.size(); ++i) out += "+" + parts[i];
  return out;
}

bool ApplyVariant(const PlayVariant& variant, int level, engine::Engine& engine, std::string& why) {
  // Has to come first: it fills the trigger truncate table that the anchor cut below adds to.
  if (variant.remote && !ApplyRemote(*variant.remote, engine, why)) return false;
  if (variant.trigger && Config::cur) Config::cur->triggerNerfUserEveryLevels = true;
  LevelDataFragment* store = Store();
  if (BusStation::cur) {
    BusStation::cur->HighWeightCount = 0;
    if (variant.highWeightFromAnchor) {
      const std::string name = FileOf(level);
      // The count is one less than the file's anchor point, so 8 gives 7, while 0 or 1 gives 0.
      // Without a file it stays at the 0 set above.
      if (const BusLevelSO* file = name.empty() ? nullptr : engine::Resources::Load<BusLevelSO>(name))
        BusStation::cur->HighWeightCount = std::max(0, file->highWeightConfig.anchorPoint - 1);
    }
  }
  if (store) {
    // The sort tutorial's scenario is played with the booster it teaches, and the patient player
    // uses none: its level is verified as the player who has seen it plays it (TutorialChecks.h
    // plays the scenario).
    store->gameData.isSwapMinionTutShowed = true;
    if (variant.tutorialsSeen) store->gameData.isSwapCarTutShowed = store->gameData.isVipBusTutShowed = true;
    if (variant.anchorCutPenalty >= 0) {
      // The truncate list holds asset indices, not shown level numbers, hence the conversion.
      const int assetIndex = AssetIndexOf(*store, level);
      auto& listed = store->triggerTruncateConfigData.triggerTruncateLevels;
      // Added only when absent, so a level the snapshot already lists is not entered twice.
      if (std::find(listed.begin(), listed.end(), assetIndex) == listed.end()) listed.push_back(assetIndex);
      store->gameData.hardnessPenaltyCount = variant.anchorCutPenalty;
    }
  }
  return true;
}

bool TriggerAllowed(const std::filesystem::path& assets, const PlayVariant& variant, int level) {
  engine::Engine engine;
  engine::Resources::SetRoot(assets);
  // Builds the game scene that the lookups below rely on, so it comes after the asset root is set
  // and must outlive them.
  levelsim::LevelPlayer scene(engine);
  std::string why;
  if (variant.remote && !ApplyRemote(*variant.remote, engine, why)) return false;
  // Tested after the snapshot, so a snapshot that does not apply gives false even when the trigger
  // is forced.
  if (variant.trigger) return true;
  LevelDataFragment* store = Store();
  const std::string name = FileOf(level);
  const BusLevelSO* file = name.empty() ? nullptr : engine::Resources::Load<BusLevelSO>(name);
  if (!store || !file) return false;
  const int assetIndex = AssetIndexOf(*store, level);
  // The file's own flag is enough; the hardness row is asked only when a game manager exists.
  return file->triggerNerfUser || (GrandManager::ins && GrandManager::ins->TryGetTriggerNerfUser(assetIndex));
}

}  // namespace velorim::levelcheck
