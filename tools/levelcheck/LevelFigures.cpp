/*
 * Stores the search results of one level as a small text file and reads them back. The writer puts
 * out a comment line, a level line and one seed line per record; the reader accepts the same
 * grammar strictly and gives up at the first line that does not fit, naming its number. Both sides
 * take the outcome words from SettledName, but the keys and their order are spelled out twice and
 * must be changed together.
 */
#include "levelcheck/LevelFigures.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace velorim::levelcheck {

int LevelFigures::Count(CompleteResult::Settled s) const {
  int n = 0;
  for (const SeedRecord& r : records) n += r.settled == s ? 1 : 0;
  return n;
}

// The number is padded to four digits: level 7 gives level_0007.figures, and level 12345 keeps its
// five digits.
std::filesystem::path FiguresPath(const std::filesystem::path& plansDir, int level) {
  return plansDir / fmt::format("level_{:04d}.figures", level);
}

// A directory that cannot be made is not reported on its own: the open then fails, and the
// stream's state turns the result false.
bool WriteFigures(const std::filesystem::path& file, const LevelFigures& f) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file);
  out << "# level figures: seed SETTLED plays P [orders O winning W positions N states B dead D margin M forced F]\n";
  out << fmt::format("level {} seeds {} {} budget {}\n", f.level, f.firstSeed, f.seeds, f.budget);
  for (const SeedRecord& r : f.records) {
    out << fmt::format("seed {} {} plays {}", r.seed, SettledName(r.settled), r.plays);
    if (const auto& g = r.figures)
      out << fmt::format(" orders {} winning {} positions {} states {} dead {} margin {} forced {}", g->orders,
                         g->winningOrders, g->positions, g->states, g->deadStates, g->tightestMargin, g->forcedTaps);
    out << "\n";
  }
  return static_cast<bool>(out);
}

namespace {

std::optional<CompleteResult::Settled> SettledOf(const std::string& word) {
  for (auto s : {CompleteResult::Settled::Won, CompleteResult::Settled::Unwinnable, CompleteResult::Settled::Unknown})
    if (word == SettledName(s)) return s;
  return std::nullopt;
}

// The figures after "plays P": all seven or none, each once, in the written order.
bool ReadSeedFigures(std::istringstream& in, std::optional<SeedFigures>& out) {
  std::string key;
  // A line that ends after the plays is valid and leaves the figures unset.
  if (!(in >> key)) return true;
  SeedFigures g;
  long margin = 0, forced = 0;
  const std::pair<const char*, long*> fields[] = {
      {"orders", &g.orders},   {"winning", &g.winningOrders}, {"positions", &g.positions}, {"states", &g.states},
      {"dead", &g.deadStates}, {"margin", &margin},           {"forced", &forced}};
  bool firstKey = true;
  for (const auto& [name, value] : fields) {
    // The first key was already read above, to learn whether the figures are there at all.
    if (!firstKey && !(in >> key)) return false;
    firstKey = false;
    if (key != name || !(in >> *value)) return false;
  }
  if (in >> key) return false;
  g.tightestMargin = static_cast<int>(margin);
  g.forcedTaps = static_cast<int>(forced);
  // Rejects counts that contradict each other, such as 4 orders with 5 winning. The record is
  // touched only after these checks.
  if (g.orders < 1 || g.winningOrders < 0 || g.winningOrders > g.orders || g.deadStates < 0 ||
      g.deadStates > g.states || g.tightestMargin < -1 || g.forcedTaps < 0)
    return false;
  out = g;
  return true;
}

}  // namespace

std::optional<LevelFigures> ReadFigures(const std::filesystem::path& file, std::string& why) {
  std::ifstream in(file);
  if (!in) {
    why = "no figures file " + file.string();
    return std::nullopt;
  }
  LevelFigures f;
  std::string line;
  bool header = false;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream v(line);
    std::string word, k1, k2, settled;
    // Wider than the 32-bit seed, so that 4294967296 or a negative number is seen and refused
    // instead of wrapping round.
    long long seed = -1;
    bool ok = false;
    if (!header) {
      ok = (v >> word >> f.level >> k1 >> seed >> f.seeds >> k2 >> f.budget) && word == "level" && k1 == "seeds" &&
           k2 == "budget" && seed >= 0 && seed <= 0xffffffffLL && f.seeds >= 0 && !(v >> word);
      f.firstSeed = static_cast<uint32_t>(seed);
      header = ok;
    } else {
      SeedRecord r;
      std::optional<CompleteResult::Settled> s;
      // ReadSeedFigures comes last because it consumes the rest of the line; the tests before it
      // must have passed.
      ok = (v >> word >> seed >> settled >> k1 >> r.plays) && word == "seed" && k1 == "plays" && seed >= 0 &&
           seed <= 0xffffffffLL && (s = SettledOf(settled)) && r.plays >= 0 && ReadSeedFigures(v, r.figures);
      if (ok) {
        r.seed = static_cast<uint32_t>(seed);
        r.settled = *s;
        f.records.push_back(r);
      }
    }
    if (!ok) {
      why = fmt::format("malformed figures file {} (line {})", file.string(), lineNo);
      return std::nullopt;
    }
  }
  // Reached by an empty file or one with nothing but comments.
  if (!header) {
    why = "malformed figures file " + file.string() + " (no level line)";
    return std::nullopt;
  }
  return f;
}

}  // namespace velorim::levelcheck
