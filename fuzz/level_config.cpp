// libFuzzer target: the level configuration texts over arbitrary input: the remote hardness rows,
// a colour-list text and the five assist configuration records. Nothing may crash; every kept
// hardness row is within its safe range, and a written-back assist record reads back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/LevelDataFragment.h"
#include "board/level/IapCampConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "monetisation/AdsManager.h"
#include "shell/GrandManager.h"

namespace {

// Built once and shared by every input, so the stores still hold what the previous input left in
// them. The engine is a member, so it already exists when the constructor body creates the game
// object and its components. The three pointers are never deleted here.
struct World {
  engine::Engine engine;
  AdsManager* ads = nullptr;
  GrandManager* gm = nullptr;
  LevelDataFragment* levels = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    auto* g = engine::GameObject::Create("Managers");
    ads = g->AddComponent<AdsManager>();
    gm = g->AddComponent<GrandManager>();
    levels = engine::Resources::Keep(std::make_unique<LevelDataFragment>());
  }
};

World& world() {
  // Built on the first call and deliberately not deleted, so no World destructor runs at process
  // exit.
  static World* w = new World();
  return *w;
}

// The four member pointers must name the same configuration. The compiler checks only their types,
// and every stored text is a plain std::string, so passing another record's string would still
// compile. The stored text is copied before each fetch because fetch takes a reference, which
// would otherwise alias the member.
template <class Record>
void RoundTrip(LevelDataFragment& l, const std::string& text, void (LevelDataFragment::*fetch)(const std::string&),
               void (LevelDataFragment::*writeBack)(), std::string LevelDataFragment::*stored,
               Record LevelDataFragment::*record) {
  // The first write-back normalises the text (invalid UTF-8 in names becomes U+FFFD); from then on
  // a written-back record reads back equal.
  (l.*fetch)(text);
  (l.*writeBack)();
  (l.*fetch)(std::string(l.*stored));
  // Must be a copy: the next fetch writes to the same member, and a reference would compare the
  // record with itself.
  const Record before = l.*record;
  (l.*writeBack)();
  (l.*fetch)(std::string(l.*stored));
  if (!(l.*record == before)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World& w = world();
  // Built from pointer and length, as the input has no terminator and may contain zero bytes.
  const std::string text(reinterpret_cast<const char*>(data), size);
  // FetchHardnessConfig takes no text, so the ads object must be given it first.
  w.ads->HardnessConfigString(text);
  w.gm->FetchHardnessConfig();
  for (const auto& row : w.gm->hardnessConfig.hardnessDatas) {
    const auto& hw = row.config.highWeight;
    // A minWeight of 0 is allowed, while an anchorPoint or busCount of 0 aborts.
    if (hw.anchorPoint < 1 || hw.busCount < 1 || hw.minWeight < 0) std::abort();
    Game::Scripts::Bus::MapConfigItem item;
    if (w.gm->TryGetMapConfig(row.levelIndex, item) && EnumName(item.mapType).empty()) std::abort();
  }
  auto colors = Game::Scripts::Bus::IapCampConfig::ConvertStringToColorList(text);
  for (auto c : colors)
    if (EnumName(c).empty()) std::abort();
  // Lists are compared, not texts, so the input may be spelled differently from what the writer
  // produces.
  if (!colors.empty() && Game::Scripts::Bus::IapCampConfig::ConvertStringToColorList(
                             Game::Scripts::Bus::IapCampConfig::ConvertColorListToString(colors)) != colors)
    std::abort();
  LevelDataFragment& l = *w.levels;
  RoundTrip(l, text, &LevelDataFragment::FetchSpecialTreatmentLevelConfig,
            &LevelDataFragment::GetSpecialTreatmentLevelConfig, &LevelDataFragment::specialTreatmentLevelConfigString,
            &LevelDataFragment::specialTreatmentLevelConfigData);
  RoundTrip(l, text, &LevelDataFragment::FetchAnotherColorTruncateConfig,
            &LevelDataFragment::GetAnotherColorTruncateConfig, &LevelDataFragment::anotherColorTruncateDataString,
            &LevelDataFragment::anotherColorTruncateConfigData);
  RoundTrip(l, text, &LevelDataFragment::FetchColorTruncateConfig, &LevelDataFragment::GetColorTruncateConfig,
            &LevelDataFragment::colorTruncateConfigDataString, &LevelDataFragment::colorTruncateConfigData);
  RoundTrip(l, text, &LevelDataFragment::FetchTriggerTruncateConfig, &LevelDataFragment::GetTriggerTruncateConfig,
            &LevelDataFragment::triggerTruncateConfigDataString, &LevelDataFragment::triggerTruncateConfigData);
  RoundTrip(l, text, &LevelDataFragment::FetchHardnessPenaltyAntiCheatConfig,
            &LevelDataFragment::GetHardnessPenaltyAntiCheatConfigData,
            &LevelDataFragment::hardnessPenaltyAntiCheatConfigDataString,
            &LevelDataFragment::hardnessPenaltyAntiCheatConfigData);
  return 0;
}
