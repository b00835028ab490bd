/*
 * Runs three checks in turn, on the level list, the map list and the map dictionary, and hands
 * back the first problem as one line of text. Level files are only looked up on disk, while map
 * layouts are loaded through their references, so an unreadable layout is reported here but an
 * unreadable level file is not. Each check loads its own list and shares nothing with the others.
 */
#include "board/level/LevelAssetsCheck.h"

#include <filesystem>
#include <system_error>

#include "board/LevelDataFragment.h"
#include "board/level/LevelMapList.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace Game::Scripts::Bus {

namespace {

constexpr const char* kLevelList = "board/LevelDataFragment";
constexpr const char* kMapList = "maps/LevelMapList";
constexpr const char* kMapDictionary = "maps/MapDictionary";

std::string FileOf(const std::string& name) { return (engine::Resources::Root() / (name + ".json")).string(); }

// The name is tested before the path is used, so a refused name never reaches the disk lookup.
// With the error_code overload a failed lookup counts as false instead of throwing.
bool FileExists(const std::string& name) {
  std::error_code ec;
  return engine::Resources::IsSafeName(name) && std::filesystem::is_regular_file(FileOf(name), ec);
}

/// A level the list names: set and present on disk (read later, when its level is entered).
std::string LevelProblem(const LevelDataFragment::LevelRef& ref, const std::string& where) {
  // An empty reference passes, so an override or an old-level slot may stay unset; the main list
  // refuses its empty entries before it calls this.
  if (ref.empty() || FileExists(ref.name())) return {};
  return fmt::format("{} names the level {}, which is not a file of the asset folder", where, ref.name());
}

std::string LevelListProblem() {
  const auto* levels = engine::Resources::Load<LevelDataFragment>(kLevelList);
  const std::string file = "The level list " + FileOf(kLevelList);
  if (!levels) return file + " cannot be read (the asset error above gives the cause)";
  if (levels->busLevelSoList.empty()) return file + " names no level";
  for (size_t i = 0; i < levels->busLevelSoList.size(); ++i) {
    const auto& ref = levels->busLevelSoList[i];
    if (ref.empty()) return fmt::format("{}: busLevelSoList entry {} names no level", file, i);
    if (auto p = LevelProblem(ref, fmt::format("busLevelSoList entry {}", i)); !p.empty()) return file + ": " + p;
  }
  for (size_t i = 0; i < levels->overrideLevelDatas.size(); ++i)
    if (auto p =
            LevelProblem(levels->overrideLevelDatas[i].overrideLevel, fmt::format("overrideLevelDatas entry {}", i));
        !p.empty())
      return file + ": " + p;
  // The slot's address decides which field name the message gives.
  for (const auto* slot : {&levels->oldLevel_5, &levels->oldLevel_15})
    if (auto p = LevelProblem(*slot, slot == &levels->oldLevel_5 ? "oldLevel_5" : "oldLevel_15"); !p.empty())
      return file + ": " + p;
  return {};
}

/// A layout a map list names: it reads.
std::string MapProblem(const engine::AssetRef<MapConfig>& ref, const std::string& where) {
  if (ref.empty()) return where + " names no map";
  // A null here covers both a missing file and one that does not read; FileExists below only picks
  // the wording.
  if (ref.get()) return {};
  return fmt::format("{} names the map {}, which cannot be read ({})", where, ref.name(),
                     FileExists(ref.name()) ? "the asset error above gives the cause" : "no such file");
}

std::string MapListProblem() {
  const std::string file = "The map list " + FileOf(kMapList);
  const auto* list = engine::Resources::Load<LevelMapList>(kMapList);
  if (!list) return file + " cannot be read (the asset error above gives the cause)";
  // A list without entries passes, unlike the level list, which must name at least one level.
  for (size_t i = 0; i < list->levelMapping.size(); ++i)
    if (auto p = MapProblem(list->levelMapping[i].mapConfig, fmt::format("levelMapping entry {}", i)); !p.empty())
      return file + ": " + p;
  return {};
}

std::string MapDictionaryProblem() {
  const std::string file = "The map dictionary " + FileOf(kMapDictionary);
  const auto* dictionary = engine::Resources::Load<MapDictionary>(kMapDictionary);
  if (!dictionary) return file + " cannot be read (the asset error above gives the cause)";
  for (const auto& [shape, ref] : dictionary->levelMapping)
    if (auto p = MapProblem(ref, fmt::format("shape {}", EnumName(shape))); !p.empty()) return file + ": " + p;
  return {};
}

}  // namespace

std::string LevelAssetsCheck::Problem() {
  // Stops at the first problem, so the later lists are not loaded once an earlier one has failed.
  for (auto check : {LevelListProblem, MapListProblem, MapDictionaryProblem})
    if (std::string p = check(); !p.empty()) return p;
  return {};
}

}  // namespace Game::Scripts::Bus
