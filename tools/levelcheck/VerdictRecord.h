#pragma once
// What a recorded verdict was measured against besides the level file: the build of the tools and
// the data the play reads.
//
// The data hashes (FNV-1a, 64 bits), each of the files as they are under the asset root:
//   - config: board/Config.json, the tuning (speeds, the call size, the trigger switch);
//   - maps: every maps/*.json in name order (the shape dictionary, the map by level number, the
//     layouts: belt, trays, lineups);
//   - progression: what the progression asset says about this one level: the file it plays (an
//     override or old-level slot included), its tutorial entries and the mechanic tutorials at its
//     player level. The rest of board/LevelDataFragment.json is left out on purpose: the other
//     levels' entries change with every regenerated level, and they do not reach this one.
// Left out too: board/ResolutionProfileSO.json (the camera's fit, which taps through the vehicles'
// entry never see) and the level file itself (the verdict's own hash).
//
// Whether a changed data hash invalidates a verdict: only where asked (levelcheck --bands
// --strict-data; the nightly re-verifies every level anyway). CI's band check reports it and
// passes: CI replays every stored plan (a level that stops being winnable fails there), and a
// change of the tuning or the map would otherwise fail all 300 verdicts at once until a
// regeneration of several hours ran. A record without data hashes (written before they were
// recorded) holds on its level hash alone.
#include <cstdint>
#include <filesystem>
#include <string>

namespace velorim::levelcheck {

/// The commit the tools were built from (taken when the build was configured; a new commit
/// configures again), "unknown" when the sources were not in a git tree (a source tarball).
const char* BuildId();

struct DataHashes {
  uint64_t config = 0;
  uint64_t maps = 0;
  uint64_t progression = 0;
  bool operator==(const DataHashes&) const = default;
};

/// The data hashes of the shown level as the files are now. The progression part needs the
/// progression store loaded (a game scene on the current engine); without it it is 0.
DataHashes CurrentDataHashes(const std::filesystem::path& assets, int level);

/// "config, maps" for the parts that differ; empty when none does.
std::string ChangedData(const DataHashes& recorded, const DataHashes& now);

}  // namespace velorim::levelcheck
