// The executable on a copy of the shipped assets with one file broken: a refused level file ends a
// headless run with exit code 8 (its level never opened, the game stayed home), a level list or map
// list that cannot be played stops the start with exit code 3 naming the file; neither changes a
// value of the save.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/KillChild.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// Every row of the save: key -> "type:value".
std::map<std::string, std::string> SavedValues(const fs::path& folder) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  const std::string file = (folder / "prefs.db").string();
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW)
      rows[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
          std::to_string(sqlite3_column_int(st, 1)) + ":" + reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
  } else {
    ADD_FAILURE() << "no prefs table in " << file;
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

/// One broken file: `file` (below the asset folder) rewritten by `edit`.
struct Case {
  const char* what;
  const char* file;
  std::function<std::string(const std::string&)> edit;
  int code;
  std::vector<std::string> says;
};

std::function<std::string(const std::string&)> EditJson(std::function<void(json&)> change) {
  return [change](const std::string& text) {
    json j = json::parse(text);
    change(j);
    return j.dump(2);
  };
}

}  // namespace

#ifdef VELORIM_EXECUTABLE
TEST(Executable, ARefusedLevelFileOrLevelListEndsTheRunWithItsCodeAndLeavesTheSaveAlone) {
  velorim::test::TempFolder dir;
  const fs::path assets = fs::path(dir.path()) / "assets";
  fs::copy(VELORIM_ASSETS_DIR, assets, fs::copy_options::recursive);
  const std::string level = "levels/level_0001.json";  // a first start plays it at once
  const Case cases[] = {
      {"a field of the wrong type",
       "levels/level_0001.json",
       EditJson([](json& j) { j["totalMinionNum"] = "many"; }),
       8,
       {"levels/level_0001 cannot be read", "Asset is malformed: levels/level_0001"}},
      {"a colour the game does not know",
       "levels/level_0001.json",
       EditJson([](json& j) { j["busPosDatas"][0]["color"] = 21; }),
       8,
       {"colour 21 out of 0..16"}},
      {"two vehicles on one spot",
       "levels/level_0001.json",
       EditJson([](json& j) { j["busPosDatas"][1]["position"] = j["busPosDatas"][0]["position"]; }),
       8,
       {"under 0.08 s apart"}},
      {"passenger rows that do not match the vehicles",
       "levels/level_0001.json",
       EditJson([](json& j) { j["totalMinionNum"] = j["totalMinionNum"].get<int>() + 4; }),
       8,
       {"is not the rows of the vehicles"}},
      {"a truncated level list",
       "board/LevelDataFragment.json",
       [](const std::string& text) { return text.substr(0, text.size() / 2); },
       3,
       {"The level list", "board/LevelDataFragment.json cannot be read"}},
      {"a map list naming a missing map",
       "maps/LevelMapList.json",
       EditJson([](json& j) { j["levelMapping"][0]["mapConfig"] = "maps/Nowhere"; }),
       3,
       {"The map list", "maps/LevelMapList.json", "maps/Nowhere", "no such file"}},
  };
  // A device that records nothing per start of its own: no notification prompt to count, banners
  // that pay nothing.
  const std::string ads = dir.path() + "/ads.json";
  std::ofstream(ads) << R"({"banner": {"revenue": 0}})";
  auto run = [&](const fs::path& data, std::string& out) {
    out.clear();
    return velorim::test::RunToEnd({VELORIM_EXECUTABLE, "--headless", "--frames", "900", "--assets", assets.string(),
                                    "--data-dir", data.string(), "--not-android", "--ads", ads},
                                   &out);
  };

  // The save before the runs: two starts (the first and second sessions are checked in once each)
  // that were refused the first level and stayed home.
  const fs::path first = fs::path(dir.path()) / "first";
  const std::string shipped = ReadText(assets / level);
  std::ofstream(assets / level, std::ios::trunc) << cases[3].edit(shipped);
  std::string out;
  ASSERT_EQ(run(first, out), 8) << out;
  ASSERT_EQ(run(first, out), 8) << out;
  std::ofstream(assets / level, std::ios::trunc) << shipped;
  const auto before = SavedValues(first);
  ASSERT_FALSE(before.empty());

  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path data = fs::path(dir.path()) / ("data" + std::to_string(n++));
    fs::copy(first, data, fs::copy_options::recursive);
    const std::string original = ReadText(assets / c.file);
    std::ofstream(assets / c.file, std::ios::trunc | std::ios::binary) << c.edit(original);
    EXPECT_EQ(run(data, out), c.code) << out;
    for (const std::string& s : c.says) EXPECT_NE(out.find(s), std::string::npos) << s << " in:\n" << out;
    if (c.code == 8) {
      EXPECT_NE(out.find("the level is not opened"), std::string::npos) << out;
      EXPECT_NE(out.find("A level asset was refused"), std::string::npos) << out;
      EXPECT_NE(out.find("Ran 900 frames"), std::string::npos) << "the run went on at home:\n" << out;
    }
    EXPECT_EQ(SavedValues(data), before) << "the save is as before the run";
    std::ofstream(assets / c.file, std::ios::trunc | std::ios::binary) << original;
  }

  // The mended assets start the first level as ever, and the save shows it (the comparison sees
  // a level entry).
  const fs::path data = fs::path(dir.path()) / "mended";
  fs::copy(first, data, fs::copy_options::recursive);
  EXPECT_EQ(run(data, out), 0) << out;
  EXPECT_EQ(out.find("A level asset was refused"), std::string::npos) << out;
  EXPECT_NE(SavedValues(data), before);
}
#endif
