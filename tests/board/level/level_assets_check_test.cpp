// The level data the game needs before it starts: the level list and the map lists read, and what
// they name is there. Each case breaks one file of a small asset folder; the shipped folder passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "board/level/LevelAssetsCheck.h"
#include "engine/assets/Resources.h"
#include "support/Harness.h"
#include "support/TempFolder.h"

using Game::Scripts::Bus::LevelAssetsCheck;
namespace fs = std::filesystem;

namespace {

/// The smallest asset folder the check accepts: two levels, the stadium map, both map lists.
std::map<std::string, std::string> GoodFiles() {
  std::ifstream stadium(std::string(VELORIM_ASSETS_DIR) + "/maps/Stadium.json");
  std::string map((std::istreambuf_iterator<char>(stadium)), std::istreambuf_iterator<char>());
  // Keys are asset paths under the root without their extension, which ProblemWith adds. The null
  // oldLevel_15 is deliberate: an unset slot has to pass, unlike one that names a missing level.
  return {
      {"board/LevelDataFragment",
       R"({"key": "LevelDataFragment_Data", "busLevelSoList": ["levels/level_0001", "levels/level_0002"],
           "overrideLevelDatas": [{"levelIndex": 3, "overrideLevel": "levels/level_0002"}],
           "oldLevel_5": "levels/level_0001", "oldLevel_15": null})"},
      {"levels/level_0001", "{}"},
      {"levels/level_0002", "{}"},
      {"maps/Stadium", map},
      {"maps/LevelMapList",
       R"({"levelMapping": [{"startLevel": 1, "endLevel": 2147483647, "mapConfig": "maps/Stadium"}]})"},
      {"maps/MapDictionary", R"({"levelMapping": {"1": "maps/Stadium"}})"},
  };
}

// Writes the files to a fresh folder, makes it the asset root and returns the check's message,
// which is empty when nothing is wrong. The folder is declared before the harness, so it is
// destroyed after it and the files exist for as long as the harness does.
std::string ProblemWith(const std::map<std::string, std::string>& files) {
  velorim::test::TempFolder dir;
  for (const auto& [name, text] : files) {
    fs::path p = fs::path(dir.path()) / (name + ".json");
    // Names such as "levels/level_0001" contain a folder, and an ofstream does not create missing
    // folders.
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // check reads it.
    std::ofstream(p) << text;
  }
  velorim::test::Harness h;
  engine::Resources::SetRoot(dir.path());
  return LevelAssetsCheck::Problem();
}

}  // namespace

// The inner block ends the first harness before ProblemWith starts its own, so two never exist at
// once.
TEST(LevelAssetsCheck, TheShippedLevelDataAndASmallGoodFolderPass) {
  {
    velorim::test::Harness h;
    engine::Resources::SetRoot(VELORIM_ASSETS_DIR);
    EXPECT_EQ(LevelAssetsCheck::Problem(), "");
  }
  EXPECT_EQ(ProblemWith(GoodFiles()), "");
}

// A case replaces or removes one entry of the good set and lists fragments the message must
// contain. Entry numbers in these fragments count from 0, so "busLevelSoList entry 1" is the
// second level. The last case breaks the map itself, yet the message must also name
// LevelMapList.json, the list through which the map is reached.
TEST(LevelAssetsCheck, ABrokenLevelListOrMapListIsNamedWithWhatIsWrong) {
  // An unfinished object that stops inside the array, so each level list case supplies the rest:
  // adding "]}" gives an empty list, and stopping partway through a name gives a truncated file.
  const std::string list = R"({"key": "LevelDataFragment_Data", "busLevelSoList": [)";
  struct Case {
    const char* what;
    const char* file;
    std::string text;  // empty: the file is left out
    // Each fragment is searched for separately, so their order and the words between them are free
    // to change.
    std::vector<std::string> says;
  } cases[] = {
      {"a truncated level list",
       "board/LevelDataFragment",
       list + R"("levels/level_0001", "levels/lev)",
       {"The level list", "board/LevelDataFragment.json", "cannot be read"}},
      {"no level list", "board/LevelDataFragment", "", {"board/LevelDataFragment.json", "cannot be read"}},
      {"a level list of the wrong type",
       "board/LevelDataFragment",
       list + R"(1, 2]})",
       {"board/LevelDataFragment.json", "cannot be read"}},
      {"an empty level list",
       "board/LevelDataFragment",
       list + "]}",
       {"board/LevelDataFragment.json", "names no level"}},
      {"a level list naming a missing level",
       "board/LevelDataFragment",
       list + R"("levels/level_0001", "levels/level_0300"]})",
       {"busLevelSoList entry 1", "levels/level_0300", "not a file"}},
      {"an override naming a missing level",
       "board/LevelDataFragment",
       list + R"("levels/level_0001"], "overrideLevelDatas": [{"levelIndex": 2, "overrideLevel": "levels/hotfix"}]})",
       {"overrideLevelDatas entry 0", "levels/hotfix"}},
      {"an old-level slot naming a missing level",
       "board/LevelDataFragment",
       list + R"("levels/level_0001"], "oldLevel_15": "levels/old/level_0015"})",
       {"oldLevel_15", "levels/old/level_0015"}},
      {"a level list naming a file outside the folder",
       "board/LevelDataFragment",
       list + R"("../secret"]})",
       {"busLevelSoList entry 0", "../secret"}},
      {"a map list naming a missing map",
       "maps/LevelMapList",
       R"({"levelMapping": [{"startLevel": 1, "endLevel": 9, "mapConfig": "maps/Stadium"},
                            {"startLevel": 10, "endLevel": 99, "mapConfig": "maps/Moon"}]})",
       {"The map list", "maps/LevelMapList.json", "levelMapping entry 1", "maps/Moon", "no such file"}},
      {"a map list entry without a map",
       "maps/LevelMapList",
       R"({"levelMapping": [{"startLevel": 1, "endLevel": 9}]})",
       {"maps/LevelMapList.json", "levelMapping entry 0 names no map"}},
      {"a truncated map list",
       "maps/LevelMapList",
       R"({"levelMapping": [{"startLevel": 1,)",
       {"maps/LevelMapList.json", "cannot be read"}},
      {"a map dictionary naming a missing map",
       "maps/MapDictionary",
       R"({"levelMapping": {"1": "maps/Oval"}})",
       {"The map dictionary", "maps/MapDictionary.json", "maps/Oval"}},
      {"a map that does not read",
       "maps/Stadium",
       R"({"conveyor": {"trayCount": "many"}})",
       {"maps/LevelMapList.json", "maps/Stadium", "cannot be read (the asset error"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for every case keeps the damage to one file; otherwise an earlier fault could be
    // the one reported.
    auto files = GoodFiles();
    // Because empty text means removal, a file that is present but empty cannot be expressed in
    // this table.
    if (c.text.empty())
      files.erase(c.file);
    else
      files[c.file] = c.text;
    const std::string problem = ProblemWith(files);
    // If the check wrongly accepts the folder, the message is empty, no fragment is found and the
    // case fails.
    for (const std::string& s : c.says) EXPECT_NE(problem.find(s), std::string::npos) << s << " in: " << problem;
  }
}
