/*
 * Looks for a winning tap order near a failed plan by extending prefixes round by round, keeping
 * the best few. Each child is played through the callback unless its parent's play already covers
 * it, and a win returns at once.
 */
#include "levelcheck/BeamSearch.h"

#include <algorithm>
#include <set>

namespace velorim::levelcheck {

namespace {

// play may run past prefix; the shorter prefixes of the first beam share the root's play and
// score.
struct Member {
  std::vector<int> prefix;
  levelsim::PlayResult play;  // a play whose taps begin with prefix
  int score = 0;
};

bool Better(const Member& a, const Member& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.prefix.size() > b.prefix.size();
}

}  // namespace

BeamResult BeamSearch(const std::vector<int>& plan, const levelsim::PlayResult& failed,
                      const std::function<levelsim::PlayResult(const std::vector<int>&)>& play,
                      const BeamOptions& options) {
  BeamResult out;
  // The accepted prefix: the taps the failed play made as planned.
  size_t accepted = 0;
  // Plan 4, 2, 7 played as 4, 2, 9 gives accepted = 2.
  while (accepted < plan.size() && accepted < failed.tapped.size() && failed.tapped[accepted] == plan[accepted])
    ++accepted;
  const std::vector<int> root(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(accepted));
  levelsim::PlayResult rootPlay = failed;
  if (failed.reason == "plan broken") {
    // The broken play stops at the refused tap: play the accepted prefix with the player after it.
    if (options.nodes <= 0) return out;
    rootPlay = play(root);
    ++out.nodes;
    if (rootPlay.won()) {
      out.won = true;
      out.taps = rootPlay.tapped;
      return out;
    }
  }
  std::vector<Member> beam;
  // With accepted = 2 and width 8 this makes three members, of lengths 2, 1 and 0.
  for (size_t k = 0; k < static_cast<size_t>(std::max(options.width, 1)) && k <= accepted; ++k) {
    const size_t len = accepted - k;
    beam.push_back({std::vector<int>(root.begin(), root.begin() + static_cast<std::ptrdiff_t>(len)), rootPlay,
                    static_cast<int>(rootPlay.tapped.size())});
  }
  // Kept across rounds, since a shorter member's extension can rebuild a longer prefix already in
  // the beam's history.
  std::set<std::vector<int>> tried;
  while (!beam.empty() && out.nodes < options.nodes) {
    std::vector<Member> next;
    for (const Member& m : beam) {
      const size_t at = m.prefix.size();
      // The play ended before this tap, so there is no free vehicle to extend with.
      if (at >= m.play.freeAtTap.size()) continue;
      for (int alt : m.play.freeAtTap[at]) {
        std::vector<int> child = m.prefix;
        child.push_back(alt);
        if (!tried.insert(child).second) continue;
        if (at < m.play.tapped.size() && m.play.tapped[at] == alt) {
          next.push_back({std::move(child), m.play, m.score});  // the parent's own play
          continue;
        }
        // Leaves this member only; later members may still add children that need no play.
        if (out.nodes >= options.nodes) break;
        levelsim::PlayResult r = play(child);
        ++out.nodes;
        if (r.won()) {
          out.won = true;
          out.taps = r.tapped;
          return out;
        }
        const int score = static_cast<int>(r.tapped.size());
        next.push_back({std::move(child), std::move(r), score});
      }
    }
    std::stable_sort(next.begin(), next.end(), Better);
    if (next.size() > static_cast<size_t>(options.width)) next.resize(static_cast<size_t>(options.width));
    beam = std::move(next);
  }
  return out;
}

}  // namespace velorim::levelcheck
