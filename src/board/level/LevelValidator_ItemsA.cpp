// LevelValidator: the checks of moulds, vehicle keys and locks, and tow ropes.
//   Kinds: a vehicle carries at most one of: lock, key, rope (towing or towed); none of them on a
//     special, multi-direction, double-decker or auto-move vehicle, a link or a tunnel front; a
//     gray lock.
//   Keys: a bad or repeated index, a key type outside 1..8; per pair used, one key_n and one lock_n
//     on two vehicles, the key not behind its lock (in the lock's backTrackList).
//   Ropes: bad indexes, a vehicle on two ropes or towing itself; the towed vehicle not right behind
//     its tower: another yaw, or a blocker of its own that the tower is not waiting for.
//   Moulds: a kind outside 0..2, bad or repeated indexes, a vehicle under two moulds; counting kinds
//     need numberOfBus >= 1, a colour mould a normal target colour; a key mould at least one key
//     vehicle, none of them under the mould itself.
//   Elimination with the items (LevelValidator_ItemsPlay.h): the board played with its moulds,
//     keys, locks, ropes, tunnels and colour links. Refused when no order of play gets every vehicle
//     out; a warning when some order stalls the board (a colour link that can leave a colour
//     mould's target colour on the vehicle waiting for that mould) or when the links give too many
//     orders to decide.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "board/level/LevelValidator.h"
#include "board/level/LevelValidator_ItemsPlay.h"
#include "engine/math/Mathf.h"
#include "engine/math/Yaw.h"

namespace Game::Scripts::Bus {

namespace {

std::string V(int i) { return "vehicle " + std::to_string(i); }
bool Valid(int32_t i, int n) { return i >= 0 && i < n; }

bool SameYaw(const engine::Quaternion& a, const engine::Quaternion& b) {
  float d = std::fabs(YawOf(a) - YawOf(b));
  d = std::fmod(d, 2 * engine::Mathf::PI);
  return d < 1e-3f || std::fabs(d - 2 * engine::Mathf::PI) < 1e-3f;
}

// The vehicles the tower must wait for (its front*: reachable through nodeIndexList).
std::set<int32_t> FrontOf(const BusLevelSO& level, int32_t v) {
  std::set<int32_t> seen;
  std::vector<int32_t> stack{v};
  const int n = static_cast<int>(level.busPosDatas.size());
  while (!stack.empty()) {
    int32_t u = stack.back();
    stack.pop_back();
    for (int32_t w : level.busPosDatas[static_cast<size_t>(u)].nodeIndexList)
      if (Valid(w, n) && seen.insert(w).second) stack.push_back(w);
  }
  return seen;
}

void CheckKinds(const BusLevelSO& level, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  std::map<int32_t, std::string> taken;
  auto claim = [&](int32_t i, const std::string& what) {
    if (!Valid(i, n)) return;
    auto [it, fresh] = taken.emplace(i, what);
    if (!fresh && it->second != what) r.Error(V(i) + ": both " + it->second + " and " + what);
  };
  for (const KeyData& k : level.keyDatas) claim(k.index, IsLock(k.keyType) ? "a lock" : "a key");
  for (const ItemRopeData& rope : level.itemRopeDatas) {
    claim(rope.indexXeKeo, "on a rope");
    claim(rope.indexXeFollow, "on a rope");
  }
  std::map<int32_t, std::string> other;
  for (int32_t i : level.busMultiDirectionIndexList) other[i] = "a multi-direction vehicle";
  for (const DoubleDeckData& d : level.doubleDeckDataList) other[d.index] = "a double-decker";
  for (int32_t i : level.busAutoMoveIndexList) other[i] = "an auto-move vehicle";
  for (const ColorLinkData& l : level.colorLinkDatas) {
    other[l.index] = "on a colour link";
    other[l.subIndex] = "on a colour link";
  }
  for (const TunnelDataPack& t : level.tunnelDataPacks) other[t.lockBusIndex] = "a tunnel front";
  for (int i = 0; i < n; ++i)
    if (static_cast<int32_t>(level.busPosDatas[static_cast<size_t>(i)].color) > 10) other[i] = "a special vehicle";
  for (const auto& [i, what] : taken)
    if (auto it = other.find(i); it != other.end()) r.Error(V(i) + ": both " + it->second + " and " + what);
  for (int32_t g : level.grayBusIndexes)
    for (const KeyData& k : level.keyDatas)
      if (k.index == g && IsLock(k.keyType)) r.Error(V(g) + ": a gray lock");
}

void CheckKeys(const BusLevelSO& level, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  std::set<int32_t> seen;
  std::map<int, std::vector<int32_t>> keys, locks;  // pair number -> vehicles
  for (const KeyData& k : level.keyDatas) {
    const auto t = static_cast<int32_t>(k.keyType);
    if (!Valid(k.index, n)) {
      r.Error("keyDatas: index " + std::to_string(k.index) + " is not a vehicle");
      continue;
    }
    if (!seen.insert(k.index).second) r.Error("keyDatas: " + V(k.index) + " listed twice");
    if (t < 1 || t > 8) {
      r.Error("keyDatas: " + V(k.index) + " has key type " + std::to_string(t));
      continue;
    }
    (IsKey(k.keyType) ? keys : locks)[(t + 1) / 2].push_back(k.index);
  }
  std::set<int> pairs;
  for (const auto& [p, v] : keys) pairs.insert(p);
  for (const auto& [p, v] : locks) pairs.insert(p);
  for (int p : pairs) {
    const auto& k = keys[p];
    const auto& l = locks[p];
    if (k.size() != 1 || l.size() != 1) {
      r.Error("keys: pair " + std::to_string(p) + " needs one key_" + std::to_string(p) + " and one lock_" +
              std::to_string(p) + " (" + std::to_string(k.size()) + " and " + std::to_string(l.size()) + ")");
      continue;
    }
    const auto& behind = level.busPosDatas[static_cast<size_t>(l[0])].backTrackList;
    if (std::find(behind.begin(), behind.end(), k[0]) != behind.end())
      r.Error("keys: the key of pair " + std::to_string(p) + " (" + V(k[0]) + ") is behind its lock");
  }
}

void CheckRopes(const BusLevelSO& level, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  std::set<int32_t> onRope;
  for (const ItemRopeData& rope : level.itemRopeDatas) {
    const int32_t k = rope.indexXeKeo, f = rope.indexXeFollow;
    if (!Valid(k, n) || !Valid(f, n)) {
      r.Error("itemRopeDatas: a rope index is not a vehicle");
      continue;
    }
    if (k == f) {
      r.Error("itemRopeDatas: " + V(k) + " tows itself");
      continue;
    }
    for (int32_t i : {k, f})
      if (!onRope.insert(i).second) r.Error("itemRopeDatas: " + V(i) + " is on two ropes");
    const BusPosData& tower = level.busPosDatas[static_cast<size_t>(k)];
    const BusPosData& towed = level.busPosDatas[static_cast<size_t>(f)];
    if (!SameYaw(tower.rotation, towed.rotation)) r.Error("rope: " + V(f) + " does not face as its tower does");
    const std::set<int32_t> front = FrontOf(level, k);
    bool behindTower =
        std::find(towed.nodeIndexList.begin(), towed.nodeIndexList.end(), k) != towed.nodeIndexList.end();
    for (int32_t b : towed.nodeIndexList)
      if (b != k && !front.count(b)) behindTower = false;
    if (!behindTower) r.Error("rope: " + V(f) + " is not right behind its tower " + std::to_string(k));
  }
}

void CheckMolds(const BusLevelSO& level, LevelReport& r) {
  const int n = static_cast<int>(level.busPosDatas.size());
  std::set<int32_t> covered;
  for (size_t m = 0; m < level.itemMoldDataList.size(); ++m) {
    const ItemMoldData& d = level.itemMoldDataList[m];
    const std::string what = "mould " + std::to_string(m);
    const auto kind = static_cast<int32_t>(d.itemMoldType);
    if (kind < 0 || kind > 2) {
      r.Error(what + ": kind " + std::to_string(kind));
      continue;
    }
    std::set<int32_t> mine;
    for (int32_t i : d.indexList) {
      if (!Valid(i, n)) {
        r.Error(what + ": index " + std::to_string(i) + " is not a vehicle");
        continue;
      }
      if (!mine.insert(i).second) r.Error(what + ": " + V(i) + " listed twice");
      if (!covered.insert(i).second && mine.count(i)) r.Error(what + ": " + V(i) + " is under two moulds");
    }
    if (d.indexList.empty()) r.Error(what + ": covers no vehicle");
    if (d.itemMoldType == ItemMoldType::RequireKey) {
      if (d.keyIndexList.empty()) r.Error(what + ": a key mould without keys");
      std::set<int32_t> keys;
      for (int32_t k : d.keyIndexList) {
        if (!Valid(k, n))
          r.Error(what + ": key index " + std::to_string(k) + " is not a vehicle");
        else if (!keys.insert(k).second)
          r.Error(what + ": key " + V(k) + " listed twice");
        else if (mine.count(k))
          r.Error(what + ": key " + V(k) + " is under the mould");
      }
    } else {
      if (d.numberOfBus < 1) r.Error(what + ": numberOfBus " + std::to_string(d.numberOfBus) + " never opens");
      if (d.itemMoldType == ItemMoldType::RequireNumberOfColor) {
        const auto c = static_cast<int32_t>(d.targetColor);
        if (c < 0 || c > 10) r.Error(what + ": target colour " + std::to_string(c) + " is not a normal colour");
      }
    }
  }
}

// Elimination with the items (LevelValidator_ItemsPlay.h); the lists and indexes are valid (checked
// before). No order of play that gets every vehicle out refuses the level; an order that stalls the
// board, in a level that some other order finishes, is reported.
std::string StallText(const BusLevelSO& level, const itemplay::Outcome& o) {
  const size_t n = level.busPosDatas.size();
  int left = 0, first = -1;
  for (size_t v = 0; v < n && v < o.stallGone.size(); ++v)
    if (!o.stallGone[v]) {
      if (first < 0) first = static_cast<int>(v);
      ++left;
    }
  std::string why;
  for (size_t m = 0; m < o.stallRemain.size(); ++m)
    if (o.stallRemain[m] > 0)
      why += (why.empty() ? "" : ", ") + std::string("mould ") + std::to_string(m) + " still needs " +
             std::to_string(o.stallRemain[m]);
  if (!o.stallWhy.empty()) why += (why.empty() ? "" : "; ") + o.stallWhy;
  std::string text = std::to_string(left) + " vehicles never get out";
  if (first >= 0) text += ", first " + V(first);
  return text + (why.empty() ? std::string() : " (" + why + ")");
}

void Eliminate(const BusLevelSO& level, LevelReport& r) {
  const itemplay::Outcome o = itemplay::Play(itemplay::BoardOf(level));
  switch (o.finishes) {
    case itemplay::Verdict::No:
      if (o.approximate)
        r.Warn(
            "elimination with the items may fail (slide or auto-move vehicles can change the count of "
            "move-outs): " +
            StallText(level, o));
      else
        r.Error("elimination with the items fails: " + StallText(level, o));
      return;
    case itemplay::Verdict::Unknown:
      r.Warn("elimination with the items: colour links and colour moulds give more orders of play than " +
             std::to_string(o.states) + " states; not decided");
      return;
    case itemplay::Verdict::Yes:
      if (o.canStall) r.Warn("an order of play stalls the board: " + StallText(level, o));
      return;
  }
}

}  // namespace

void LevelValidator::ValidateMoldsKeysRopes(const BusLevelSO& level, LevelReport& report) {
  if (level.keyDatas.empty() && level.itemRopeDatas.empty() && level.itemMoldDataList.empty()) return;
  const size_t before = report.issues.size();
  CheckKinds(level, report);
  CheckKeys(level, report);
  CheckRopes(level, report);
  CheckMolds(level, report);
  bool errors = false;
  for (size_t i = before; i < report.issues.size(); ++i) errors = errors || report.issues[i].error;
  if (!errors && report.ok()) Eliminate(level, report);
}

}  // namespace Game::Scripts::Bus
