/*
 * Fingerprints the data a verdict depends on, so that a stored verdict can be compared with the
 * data as it is now. CurrentDataHashes hashes the config file, the map files and the level's place
 * in the progression separately, and ChangedData names the parts that differ between two such
 * sets.
 */
#include "levelcheck/VerdictRecord.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>

#include "board/LevelDataFragment.h"
#include "engine/assets/Resources.h"
#include "levelcheck/LevelCheck.h"

#ifndef VELORIM_BUILD_COMMIT
#define VELORIM_BUILD_COMMIT "unknown"
#endif

namespace velorim::levelcheck {

namespace {

// Running 64-bit FNV-1a: each Add continues from the last state, so the order of the calls
// matters.
struct Fnv {
  uint64_t h = 0xcbf29ce484222325ull;
  void Add(std::string_view bytes) {
    for (char c : bytes) {
      // Without the cast a byte above 127 would be sign-extended where char is signed, and the
      // hash would vary by platform.
      h ^= static_cast<unsigned char>(c);
      h *= 0x100000001b3ull;
    }
  }
  /// The file's name and bytes (a missing file adds its name only).
  void AddFile(const std::filesystem::path& file) {
    Add(file.filename().string());
    // Marks where the name ends and the bytes begin; the explicit length is needed because a plain
    // "\0" literal would make an empty view.
    Add(std::string_view("\0", 1));
    std::ifstream in(file, std::ios::binary);
    char buffer[4096];
    // The last short read fails yet still delivers bytes, so gcount decides: 5000 bytes come as
    // 4096 and then 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
      Add(std::string_view(buffer, static_cast<size_t>(in.gcount())));
  }
};

uint64_t MapsHash(const std::filesystem::path& assets) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(assets / "maps", ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified, so sorting keeps the hash stable between runs.
  std::sort(files.begin(), files.end());
  Fnv f;
  for (const auto& file : files) f.AddFile(file);
  return f.h;
}

// Covers only what concerns this level, so moving another level's tutorial leaves its hash alone.
// Gives 0 without a store.
uint64_t ProgressionHash(int level) {
  LevelDataFragment* store = LevelDataFragment::cur
                                 ? LevelDataFragment::cur.get()
                                 : engine::Resources::Load<LevelDataFragment>("board/LevelDataFragment");
  if (!store) return 0;
  const int playerLevel = level - 1;
  Fnv f;
  f.Add("file " + FileOf(level) + "\n");
  for (const LevelDataFragment::TutData& t : store->tutDatas)
    if (t.level == playerLevel) f.Add("tutorial " + std::to_string(t.index) + "\n");
  const std::pair<const char*, int32_t> mechanics[] = {{"colorLink", store->colorLinkTutLevel},
                                                       {"multiDir", store->multiDirTutLevel},
                                                       {"doubleDecker", store->doubleDeckerTutLevel},
                                                       {"autoBus", store->autoBusTutLevel},
                                                       {"itemMold", store->itemMoldTutLevel}};
  for (const auto& [name, at] : mechanics)
    if (at == playerLevel) f.Add(std::string("mechanic ") + name + "\n");
  return f.h;
}

}  // namespace

const char* BuildId() { return VELORIM_BUILD_COMMIT; }

DataHashes CurrentDataHashes(const std::filesystem::path& assets, int level) {
  DataHashes d;
  Fnv config;
  config.AddFile(assets / "board" / "Config.json");
  d.config = config.h;
  d.maps = MapsHash(assets);
  d.progression = ProgressionHash(level);
  return d;
}

// Lists the differing parts in a fixed order, such as "config, progression"; empty when nothing
// changed.
std::string ChangedData(const DataHashes& recorded, const DataHashes& now) {
  std::string out;
  auto add = [&out](bool changed, const char* what) {
    if (!changed) return;
    if (!out.empty()) out += ", ";
    out += what;
  };
  add(recorded.config != now.config, "config");
  add(recorded.maps != now.maps, "maps");
  add(recorded.progression != now.progression, "progression");
  return out;
}

}  // namespace velorim::levelcheck
