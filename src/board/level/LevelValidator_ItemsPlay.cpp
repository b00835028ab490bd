// The item elimination of the level validator (see the header for the rules it plays by).
#include "board/level/LevelValidator_ItemsPlay.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Game::Scripts::Bus::itemplay {

namespace {

// Turns a level into units and moulds, then plays their departures to learn whether the board can
// be emptied and whether it can stall. BoardOf resolves the level's index lists, and Play hands
// the result to a Player whose Run starts Search. Search takes one greedy run when no link
// matters, OnePair when one does and no forced unit is pending, and otherwise branches over the
// tappable units. A unit leaves only through Depart, which keeps moulds, link colours and forced
// departures in step. Branches copy the State, while memo, state count and approximate flag belong
// to the whole run.
bool Valid(int32_t i, int n) { return i >= 0 && i < n; }

std::string Name(JunkColor c) { return std::string(EnumName(c)); }

// One position in the play, copied for each branch. `gone` and `color` are indexed by unit,
// `remain` and `open` by mould.
struct State {
  std::vector<char> gone;
  std::vector<JunkColor> color;  // now: a link's pair swaps at move-outs
  std::vector<int> remain;
  std::vector<char> open;
  // Equals the number of gone units; OnePair needs its parity, since each move-out swaps an intact
  // pair once.
  int departures = 0;
};

// Keeps a reference to the board, which must outlive it. The counters and the memo are not reset,
// so each Player serves one Run.
class Player {
 public:
  Player(const Board& board, int budget) : b_(board), budget_(budget) {}

  Outcome Run() {
    State s;
    const size_t n = b_.units.size();
    s.gone.assign(n, 0);
    for (const Unit& u : b_.units) s.color.push_back(u.color);
    for (const Mould& m : b_.moulds) {
      s.remain.push_back(m.need);
      s.open.push_back(0);
    }
    Outcome o = Search(s);
    o.states = states_;
    o.approximate = approximate_;
    // A stall found state by state: name the links, which alone make the order matter.
    const auto relevant = Relevant(s);
    // A reason already written by OnePair is more exact and is kept; only an empty one is filled
    // in here.
    if (o.canStall && o.stallWhy.empty() && !relevant.empty()) {
      std::string links;
      for (const auto& [a, b] : relevant)
        links += (links.empty() ? "" : ", ") + std::to_string(a) + "/" + std::to_string(b);
      o.stallWhy = "colour link " + links +
                   (o.finishes == Verdict::No ? ": no order of play brings a mould's colour out before it opens"
                                              : ": an order of play brings a mould's colour out too late");
    }
    return o;
  }

 private:
  bool Covered(const State& s, int u) const {
    for (size_t m = 0; m < b_.moulds.size(); ++m)
      if (!s.open[m] &&
          std::find(b_.moulds[m].covered.begin(), b_.moulds[m].covered.end(), u) != b_.moulds[m].covered.end())
        return true;
    return false;
  }
  // Being free takes three things together: no closed mould over the unit, its key vehicle gone if
  // it is a lock, and every blocker gone.
  bool Ready(const State& s, int u) const {
    const Unit& x = b_.units[static_cast<size_t>(u)];
    if (s.gone[static_cast<size_t>(u)] || Covered(s, u)) return false;
    if (x.key >= 0 && !s.gone[static_cast<size_t>(x.key)]) return false;
    return std::all_of(x.blockers.begin(), x.blockers.end(), [&](int w) { return s.gone[static_cast<size_t>(w)]; });
  }
  // These units are never tapped. They leave only from the loop inside Depart, so one that is free
  // at load still waits for a first move-out.
  bool Forced(int u) const {
    const Unit& x = b_.units[static_cast<size_t>(u)];
    return x.tower >= 0 || x.autoMove;
  }
  bool Tappable(const State& s, int u) const { return !Forced(u) && Ready(s, u); }
  int Count() const { return static_cast<int>(b_.units.size()); }

  void SwapIntactPairs(State& s) const {
    for (int v = 0; v < Count(); ++v) {
      const int p = b_.units[static_cast<size_t>(v)].partner;
      // `p > v` visits a pair from its lower unit only; swapping from both sides would restore the
      // colours. It also skips the partner value -1.
      if (p > v && !s.gone[static_cast<size_t>(v)] && !s.gone[static_cast<size_t>(p)])
        std::swap(s.color[static_cast<size_t>(v)], s.color[static_cast<size_t>(p)]);
    }
  }

  // Order matters here: the unit is marked gone and counted by the moulds with its present colour,
  // then the other pairs swap, and only then do forced units leave, seeing the new moulds and
  // colours.
  void Depart(State& s, int u) const {
    const JunkColor c = s.color[static_cast<size_t>(u)];
    s.gone[static_cast<size_t>(u)] = 1;
    ++s.departures;
    for (size_t m = 0; m < b_.moulds.size(); ++m) {
      if (s.open[m]) continue;
      const Mould& d = b_.moulds[m];
      const bool counts =
          d.type == ItemMoldType::RequireNumberOfCar ||
          (d.type == ItemMoldType::RequireNumberOfColor && c == d.target) ||
          (d.type == ItemMoldType::RequireKey && std::find(d.keys.begin(), d.keys.end(), u) != d.keys.end());
      // The count falls only for a closed mould with something left to wait for. With a need of 2,
      // the first counted move-out leaves 1 and the second opens the mould, which can free an
      // auto-move unit in the loop below.
      if (counts && s.remain[m] > 0 && --s.remain[m] == 0) s.open[m] = 1;
    }
    SwapIntactPairs(s);  // the pair of `u`, if any, has ended: each keeps its colour
    for (bool again = true; again;) {
      again = false;
      for (int w = 0; w < Count(); ++w) {
        if (s.gone[static_cast<size_t>(w)]) continue;
        const Unit& x = b_.units[static_cast<size_t>(w)];
        // A towed unit follows its tower without a Ready test, whatever blocks or covers it; an
        // auto-move unit must be free. Each leaves through its own Depart, so it counts and swaps
        // as a separate move-out. The recursion ends because every call marks one more unit gone.
        if ((x.tower >= 0 && s.gone[static_cast<size_t>(x.tower)]) || (x.autoMove && Ready(s, w))) {
          Depart(s, w);
          again = true;
        }
      }
    }
  }

  // Taps every tappable unit not in `held` until none is left.
  void Greedy(State& s, const std::vector<int>& held = {}) const {
    // Passes repeat because a departure can free a unit with a lower index that this pass has
    // already gone by.
    for (bool progress = true; progress;) {
      progress = false;
      for (int u = 0; u < Count(); ++u)
        if (std::find(held.begin(), held.end(), u) == held.end() && Tappable(s, u)) {
          Depart(s, u);
          progress = true;
        }
    }
  }

  bool AllGone(const State& s) const {
    return std::all_of(s.gone.begin(), s.gone.end(), [](char g) { return g != 0; });
  }
  bool AutoPending(const State& s) const {
    for (int u = 0; u < Count(); ++u)
      if (!s.gone[static_cast<size_t>(u)] && b_.units[static_cast<size_t>(u)].autoMove) return true;
    return false;
  }
  bool ForcedPending(const State& s) const {
    for (int u = 0; u < Count(); ++u)
      if (!s.gone[static_cast<size_t>(u)] && Forced(u)) return true;
    return false;
  }

  // Intact pairs (lower unit first) whose colours hold the target of a closed colour mould.
  std::vector<std::pair<int, int>> Relevant(const State& s) const {
    std::vector<std::pair<int, int>> out;
    for (int v = 0; v < Count(); ++v) {
      const int p = b_.units[static_cast<size_t>(v)].partner;
      // Also drops units without a partner, since -1 is below every index.
      if (p <= v || s.gone[static_cast<size_t>(v)] || s.gone[static_cast<size_t>(p)]) continue;
      for (size_t m = 0; m < b_.moulds.size(); ++m)
        if (!s.open[m] && b_.moulds[m].type == ItemMoldType::RequireNumberOfColor &&
            (b_.moulds[m].target == s.color[static_cast<size_t>(v)] ||
             b_.moulds[m].target == s.color[static_cast<size_t>(p)])) {
          out.emplace_back(v, p);
          // One matching mould is enough; without the break a pair could be listed twice and
          // Search would not see it as a single link.
          break;
        }
    }
    return out;
  }

  static Outcome Decided(Verdict v) {
    Outcome o;
    o.finishes = v;
    return o;
  }

  // An empty `why` leaves the wording to Run. The gone flags and mould counts are copied so that
  // the caller can show where play stopped.
  static Outcome Stalled(const State& s, std::string why = {}) {
    Outcome o;
    o.finishes = Verdict::No;
    o.canStall = true;
    o.stallWhy = std::move(why);
    o.stallGone = s.gone;
    o.stallRemain = s.remain;
    return o;
  }

  std::string V(int u) const {
    const Unit& x = b_.units[static_cast<size_t>(u)];
    return x.board >= 0 ? "vehicle " + std::to_string(x.board) : "a tunnel vehicle";
  }

  // One link that matters and no unit left that leaves by itself: before the first of the pair
  // leaves, the other units only help, so the board goes as far as it can without the pair (G).
  // The first leaver takes the colour it has at G; it can take the other colour too exactly when it
  // can leave with one move-out fewer or more, i.e. when some unit Z of G can wait until after it
  // with an odd number of units waiting for Z. Whatever it takes, the rest then only helps again.
  Outcome OnePair(const State& s, int a, int b) {
    // Search calls this only with no forced unit pending, so holding `a` and `b` back really keeps
    // both standing.
    State g = s;
    Greedy(g, {a, b});
    Outcome best;
    best.finishes = Verdict::No;
    int options = 0;
    std::string only;
    for (int first : {a, b}) {
      if (!Tappable(g, first)) continue;
      const int other = b_.units[static_cast<size_t>(first)].partner;
      std::vector<JunkColor> colours{g.color[static_cast<size_t>(first)]};
      for (int z = 0; z < Count() && colours.size() == 1; ++z) {
        // Only units that left between `s` and `g` can be the one that waits.
        if (!g.gone[static_cast<size_t>(z)] || s.gone[static_cast<size_t>(z)] || Forced(z)) continue;
        State h = s;
        Greedy(h, {a, b, z});
        // With 5 departures in `g` and 2 in `h`, the difference of 3 is odd, so the pair's colours
        // stand the other way round in `h` and `first` can take the second colour. A difference of
        // 2 would bring the same colour back.
        if (Tappable(h, first) && (g.departures - h.departures) % 2 == 1)
          colours.push_back(g.color[static_cast<size_t>(other)]);
      }
      for (JunkColor c : colours) {
        ++options;
        State t = g;
        // Swapping turns the pair to the wanted colour before Depart reads it; the gone flags and
        // moulds stay as in `g`.
        if (t.color[static_cast<size_t>(first)] != c) SwapIntactPairs(t);
        Depart(t, first);
        Greedy(t);
        if (AllGone(t)) {
          best.finishes = Verdict::Yes;
          continue;
        }
        const std::string kept = Name(t.color[static_cast<size_t>(other)]);
        if (!best.canStall) {
          // Stalled resets the verdict to No, so a Yes found by an earlier option has to be
          // carried over. A board can both finish and stall.
          const Verdict sofar = best.finishes;
          best = Stalled(t, "colour link " + std::to_string(std::min(a, b)) + "/" + std::to_string(std::max(a, b)) +
                                ": when " + V(first) + " leaves " + Name(c) + ", " + kept + " stays on " + V(other));
          best.finishes = sofar;
        }
        only = V(first) + " can only leave " + Name(c) + ", which leaves " + kept + " on " + V(other);
      }
    }
    // Neither of the pair can be tapped even after all the other units have gone as far as they
    // can, so colour plays no part in this stall.
    if (options == 0) return Stalled(g);
    if (best.finishes == Verdict::No && options == 1)
      best.stallWhy =
          "colour link " + std::to_string(std::min(a, b)) + "/" + std::to_string(std::max(a, b)) + ": " + only;
    else if (best.finishes == Verdict::No)
      best.stallWhy = "colour link " + std::to_string(std::min(a, b)) + "/" + std::to_string(std::max(a, b)) +
                      ": whichever of the pair leaves first, in either colour it can take then, the board stalls";
    return best;
  }

  // The gone flags and linked colours are enough. A departed unit keeps the colour it left with
  // and unlinked units never change theirs, so mould counts follow from the key whatever the order
  // was.
  std::string Key(const State& s) const {
    std::string k(s.gone.begin(), s.gone.end());
    for (int u = 0; u < Count(); ++u)
      if (b_.units[static_cast<size_t>(u)].partner >= 0)
        k.push_back(static_cast<char>(s.color[static_cast<size_t>(u)]));
    return k;
  }

  Outcome Search(const State& s) {
    const auto relevant = Relevant(s);
    if (relevant.empty()) {
      State t = s;
      Greedy(t);
      if (AllGone(t)) return Decided(Verdict::Yes);
      return Stalled(t);
    }
    if (b_.slide || AutoPending(s)) approximate_ = true;
    const std::string key = Key(s);
    // Looked up before the budget test, so known positions still get their answer once the budget
    // is spent.
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    // Costs nothing from the budget, as `states_` grows only for positions that are branched over.
    if (relevant.size() == 1 && !ForcedPending(s))
      return memo_[key] = OnePair(s, relevant[0].first, relevant[0].second);
    if (states_ >= budget_) return Decided(Verdict::Unknown);
    ++states_;
    Outcome out;
    out.finishes = Verdict::No;
    bool moved = false, unknown = false;
    // The loop goes on after a Yes, because another first tap may still lead to a stall. The first
    // stall found is the one kept.
    for (int u = 0; u < Count(); ++u) {
      if (!Tappable(s, u)) continue;
      moved = true;
      State t = s;
      Depart(t, u);
      Outcome r = Search(t);
      if (r.finishes == Verdict::Yes) out.finishes = Verdict::Yes;
      if (r.finishes == Verdict::Unknown) unknown = true;
      if (r.canStall && !out.canStall) {
        out.canStall = true;
        out.stallWhy = r.stallWhy;
        out.stallGone = r.stallGone;
        out.stallRemain = r.stallRemain;
      }
    }
    // Not an emptied board: a link that matters means that both its units still stand.
    if (!moved) return memo_[key] = Stalled(s);
    // A branch cut off by the budget may hide a finish, so No becomes Unknown; a Yes from another
    // branch stands.
    if (out.finishes == Verdict::No && unknown) out.finishes = Verdict::Unknown;
    return memo_[key] = out;
  }

  const Board& b_;
  int budget_;
  int states_ = 0;
  bool approximate_ = false;
  std::map<std::string, Outcome> memo_;
};

}  // namespace

// Board vehicles must be added first, so that unit i is vehicle i and the level's indexes can be
// used directly. Tunnel units are appended behind them.
Board BoardOf(const BusLevelSO& level) {
  Board b;
  const int n = static_cast<int>(level.busPosDatas.size());
  for (int i = 0; i < n; ++i) {
    Unit u;
    u.color = level.busPosDatas[static_cast<size_t>(i)].color;
    u.board = i;
    for (int32_t w : level.busPosDatas[static_cast<size_t>(i)].nodeIndexList)
      if (Valid(w, n)) u.blockers.push_back(w);
    b.units.push_back(u);
  }
  for (const KeyData& l : level.keyDatas)
    if (IsLock(l.keyType) && Valid(l.index, n))
      for (const KeyData& k : level.keyDatas)
        if (static_cast<int32_t>(k.keyType) == static_cast<int32_t>(l.keyType) - 1 && Valid(k.index, n))
          b.units[static_cast<size_t>(l.index)].key = k.index;
  for (const ItemRopeData& r : level.itemRopeDatas)
    if (Valid(r.indexXeKeo, n) && Valid(r.indexXeFollow, n) && r.indexXeKeo != r.indexXeFollow)
      b.units[static_cast<size_t>(r.indexXeFollow)].tower = r.indexXeKeo;
  for (int32_t i : level.busAutoMoveIndexList)
    if (Valid(i, n)) b.units[static_cast<size_t>(i)].autoMove = true;
  // Links the link checks accept: two vehicles, each in one link, of two different colours.
  std::map<int32_t, int> links;
  // All links are counted before any is accepted, so a vehicle in two links loses both rather than
  // keeping the first.
  for (const ColorLinkData& l : level.colorLinkDatas) {
    ++links[l.index];
    ++links[l.subIndex];
  }
  for (const ColorLinkData& l : level.colorLinkDatas)
    if (Valid(l.index, n) && Valid(l.subIndex, n) && l.index != l.subIndex && links[l.index] == 1 &&
        links[l.subIndex] == 1 &&
        b.units[static_cast<size_t>(l.index)].color != b.units[static_cast<size_t>(l.subIndex)].color) {
      // Both directions are set; SwapIntactPairs and Relevant find a pair from its lower unit,
      // OnePair from either.
      b.units[static_cast<size_t>(l.index)].partner = l.subIndex;
      b.units[static_cast<size_t>(l.subIndex)].partner = l.index;
    }
  // Tunnels: their vehicles come out one after another once the front has left; whoever the mouth
  // blocks waits for the last of them.
  for (const TunnelDataPack& t : level.tunnelDataPacks) {
    if (!Valid(t.lockBusIndex, n) || t.datas.empty()) continue;
    int previous = t.lockBusIndex;
    for (const TunnelBusData& d : t.datas) {
      Unit u;
      u.color = d.color;
      u.blockers = {previous};
      // The size before the push is the new unit's index. With 10 vehicles, front 4 and two
      // vehicles inside, unit 10 waits for 4, unit 11 waits for 10, and whoever 4 blocks also
      // waits for 11.
      previous = static_cast<int>(b.units.size());
      b.units.push_back(u);
    }
    // Stops at the board's vehicles: the first tunnel unit is blocked by the front too, and making
    // it wait for the last one would lock the tunnel in a circle.
    for (int i = 0; i < n; ++i) {
      Unit& u = b.units[static_cast<size_t>(i)];
      if (std::find(u.blockers.begin(), u.blockers.end(), t.lockBusIndex) != u.blockers.end())
        u.blockers.push_back(previous);
    }
  }
  b.slide = !level.busSlideDataList.empty();
  for (const ItemMoldData& d : level.itemMoldDataList) {
    Mould m;
    m.type = d.itemMoldType;
    m.target = d.targetColor;
    for (int32_t i : d.indexList)
      if (Valid(i, n)) m.covered.push_back(i);
    for (int32_t k : d.keyIndexList)
      if (Valid(k, n)) m.keys.push_back(k);
    // Counts only the keys that passed the index test, so the mould does not wait for a key that
    // no unit carries.
    m.need = d.itemMoldType == ItemMoldType::RequireKey ? static_cast<int>(m.keys.size()) : d.numberOfBus;
    b.moulds.push_back(m);
  }
  return b;
}

Outcome Play(const Board& board, int budget) { return Player(board, budget).Run(); }

}  // namespace Game::Scripts::Bus::itemplay
