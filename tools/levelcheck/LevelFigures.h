#pragma once
// The exact figures of a level, per seed, stored beside its plan as levels/plans/level_NNNN.figures
// (CompleteSearch.h says what each figure is and why a settled seed's figures are exact).
//
// The file is plain text, for the tools that draw the level curve as much as for this one. Lines
// starting with "#" are comments; blank lines are skipped. Then:
//   level L seeds FIRST COUNT budget PLAYS
//   seed S SETTLED plays P [orders O winning W positions N states B dead D margin M forced F]
// one "seed" line per seed, in the order played. SETTLED is "won" (a Tier B win), "unwinnable"
// (proved: every tap order of the patient player lost) or "unknown"; the bracketed figures appear
// exactly when the complete search finished the seed's tree (every order played), and only then
// are they exact. A won seed without them was won by a search that did not see the whole tree.
// Counts are whole numbers; M is -1 when no order wins.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levelcheck/CompleteSearch.h"

namespace velorim::levelcheck {

struct SeedRecord {
  uint32_t seed = 0;
  CompleteResult::Settled settled = CompleteResult::Settled::Unknown;
  int plays = 0;
  std::optional<SeedFigures> figures;  // when the seed's tree was complete
};

struct LevelFigures {
  int level = 0;
  uint32_t firstSeed = 0;
  int seeds = 0;
  int budget = 0;  // complete-search plays per seed
  std::vector<SeedRecord> records;
  int Count(CompleteResult::Settled s) const;
};

/// levels/plans/level_NNNN.figures beside the level's plan.
std::filesystem::path FiguresPath(const std::filesystem::path& plansDir, int level);
bool WriteFigures(const std::filesystem::path& file, const LevelFigures& figures);
/// nullopt with the reason for a missing or malformed file.
std::optional<LevelFigures> ReadFigures(const std::filesystem::path& file, std::string& why);

}  // namespace velorim::levelcheck
