#include "levelcheck/CompleteSearch.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

namespace velorim::levelcheck {

namespace {

// A node of the tree of tap orders: a point where the player taps (or, terminal, where a play
// ended), reached by the taps from the root.
struct Node {
  std::vector<std::pair<int, int>> children;  // (vehicle tapped, node), in the order first played
  bool terminal = false;
  bool win = false;  // some order through it wins
  uint64_t board = 0;
  int freeSlots = 0;
};

class Tree {
 public:
  Tree() { nodes_.emplace_back(); }
  /// Adds a play's path; returns false when it contradicts the tree (a free vehicle the tree
  /// does not know, or a play ending where an earlier one went on).
  bool Add(const levelsim::PlayResult& r) {
    int at = 0;
    std::vector<int> path{0};
    for (size_t j = 0; j < r.tapped.size(); ++j) {
      if (nodes_[static_cast<size_t>(at)].terminal) return false;
      Node& n = nodes_[static_cast<size_t>(at)];
      n.board = j < r.boardAtTap.size() ? r.boardAtTap[j] : 0;
      n.freeSlots = j < r.freeSlotsAtTap.size() ? r.freeSlotsAtTap[j] : 0;
      at = Child(at, r.tapped[j]);
      path.push_back(at);
    }
    Node& leaf = nodes_[static_cast<size_t>(at)];
    if (!leaf.children.empty()) return false;
    leaf.terminal = true;
    ++orders_;
    if (r.won()) {
      ++wins_;
      for (int p : path) nodes_[static_cast<size_t>(p)].win = true;
    }
    return true;
  }
  long Orders() const { return orders_; }
  long Wins() const { return wins_; }

  SeedFigures Figures(std::vector<int>& bestLine) const {
    SeedFigures f;
    f.orders = orders_;
    f.winningOrders = wins_;
    std::unordered_map<uint64_t, bool> states;  // board -> some order through it wins
    for (const Node& n : nodes_) {
      if (n.terminal) continue;
      ++f.positions;
      states[n.board] = states[n.board] || n.win;
    }
    f.states = static_cast<long>(states.size());
    for (const auto& [board, win] : states) f.deadStates += win ? 0 : 1;
    if (!nodes_[0].win) return f;
    std::vector<int> margin(nodes_.size(), -1);
    Margins(0, margin);
    f.tightestMargin = margin[0] == INT_MAX ? -1 : margin[0];
    // The best line: at each node the first winning child whose margin makes the node's.
    for (int at = 0; !nodes_[static_cast<size_t>(at)].terminal;) {
      const Node& n = nodes_[static_cast<size_t>(at)];
      int winning = 0, next = -1, tap = 0;
      for (const auto& [vehicle, child] : n.children) {
        if (!nodes_[static_cast<size_t>(child)].win) continue;
        ++winning;
        if (next < 0 && std::min(n.freeSlots, margin[static_cast<size_t>(child)]) == margin[static_cast<size_t>(at)]) {
          next = child;
          tap = vehicle;
        }
      }
      f.forcedTaps += winning == 1 ? 1 : 0;
      bestLine.push_back(tap);
      at = next;
    }
    return f;
  }

 private:
  int Child(int at, int vehicle) {
    for (const auto& [v, c] : nodes_[static_cast<size_t>(at)].children)
      if (v == vehicle) return c;
    const int c = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    nodes_[static_cast<size_t>(at)].children.emplace_back(vehicle, c);
    return c;
  }
  // The tightest slot margin of the best winning order below each winning node (INT_MAX at a won
  // end). The tree's depth is the level's tap count, a few hundred at most.
  int Margins(int at, std::vector<int>& margin) const {
    const Node& n = nodes_[static_cast<size_t>(at)];
    int best = n.terminal ? INT_MAX : -1;
    for (const auto& [vehicle, child] : n.children)
      if (nodes_[static_cast<size_t>(child)].win) best = std::max(best, std::min(n.freeSlots, Margins(child, margin)));
    margin[static_cast<size_t>(at)] = best;
    return best;
  }
  std::vector<Node> nodes_;
  long orders_ = 0, wins_ = 0;
};

}  // namespace

const char* SettledName(CompleteResult::Settled s) {
  switch (s) {
    case CompleteResult::Settled::Won:
      return "won";
    case CompleteResult::Settled::Unwinnable:
      return "unwinnable";
    default:
      return "unknown";
  }
}

CompleteResult CompleteSearch(const std::function<levelsim::PlayResult(const std::vector<int>&)>& play,
                              const levelsim::PlayResult* first, const CompleteOptions& options) {
  CompleteResult out;
  Tree tree;
  std::vector<std::vector<int>> pending;  // prefixes still to play, depth first
  bool broken = false, won = false;
  auto take = [&](const levelsim::PlayResult& r, size_t prefix) {
    if (r.outcome == levelsim::PlayResult::Outcome::Refused || r.reason == "plan broken" || r.reason == "time limit" ||
        r.freeAtTap.size() != r.tapped.size() || !tree.Add(r)) {
      broken = true;
      return;
    }
    if (r.won() && !won) {
      won = true;
      out.taps = r.tapped;
    }
    // The taps past the prefix were the player's: every other free vehicle there is an order to play.
    for (size_t j = r.tapped.size(); j-- > prefix;) {
      std::vector<int> alts = r.freeAtTap[j];
      std::sort(alts.begin(), alts.end());
      alts.erase(std::unique(alts.begin(), alts.end()), alts.end());
      for (int alt : alts) {
        if (alt == r.tapped[j]) continue;
        std::vector<int> p(r.tapped.begin(), r.tapped.begin() + static_cast<std::ptrdiff_t>(j));
        p.push_back(alt);
        pending.push_back(std::move(p));
      }
    }
  };
  ++out.plays;
  if (first)
    take(*first, 0);
  else
    take(play({}), 0);
  // The pending orders are a floor on the plays still needed: past the budget the tree cannot be
  // finished, and the search stops at once.
  while (!broken && !pending.empty() && out.plays + static_cast<int>(pending.size()) <= options.plays) {
    std::vector<int> prefix = std::move(pending.back());
    pending.pop_back();
    ++out.plays;
    take(play(prefix), prefix.size());
  }
  out.complete = !broken && pending.empty();
  if (out.complete) {
    std::vector<int> best;
    out.figures = tree.Figures(best);
    if (won) out.taps = std::move(best);
  }
  out.settled = won            ? CompleteResult::Settled::Won
                : out.complete ? CompleteResult::Settled::Unwinnable
                               : CompleteResult::Settled::Unknown;
  return out;
}

}  // namespace velorim::levelcheck
