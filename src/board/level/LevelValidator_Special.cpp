// LevelValidator: the checks of the special vehicle kinds, their passenger schedules, the kinds the
// loader makes fresh for each level and the leader vehicles (see LevelValidator.h).
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "board/level/LevelValidator.h"

namespace Game::Scripts::Bus {

namespace {

// Checks the special vehicle kinds of a level: their bodies, the queue positions at which their
// passengers are scheduled, ambulance countdowns, and the kinds given by index lists. Findings go
// to the report and checking carries on, so one run can show many. The schedules all feed one map
// of positions, read only after the last of them to find clashes. The index lists share a second
// map through `claim`, which lets a vehicle belong to one kind only.
std::string V(int i) { return "vehicle " + std::to_string(i); }

// The body a special colour is built on; nullopt for a normal colour.
std::optional<BusType> SpecialBody(JunkColor c) {
  switch (c) {
    case JunkColor::Ambulance:
    case JunkColor::VipProMax:
    case JunkColor::Military:
      return BusType::Van;
    case JunkColor::PoliceCar:
      return BusType::Car;
    case JunkColor::FireTruck:
    case JunkColor::School:
      return BusType::Bus;
    // Colours not listed ask for no particular body, so the body check passes them by.
    default:
      return std::nullopt;
  }
}

bool IsNormal(JunkColor c) {
  auto v = static_cast<int32_t>(c);
  return v >= 0 && v <= 10;
}

}  // namespace

void LevelValidator::ValidateSpecialKinds(const BusLevelSO& level, LevelReport& r) {
  const auto& buses = level.busPosDatas;
  const int n = static_cast<int>(buses.size());
  const int total = level.totalMinionNum;
  // Returns the number of vehicles and hands their rows back through `rows`, reset on each call.
  // Two vehicles of 3 rows give 2 and 6; a type without known rows adds 0.
  auto count = [&](JunkColor c, int& rows) {
    int k = 0;
    rows = 0;
    for (const BusPosData& b : buses)
      if (b.color == c) {
        ++k;
        rows += BusTypeRows(b.type).value_or(0);
      }
    return k;
  };

  for (int i = 0; i < n; ++i) {
    const BusPosData& b = buses[static_cast<size_t>(i)];
    if (auto body = SpecialBody(b.color); body && *body != b.type)
      r.Error(V(i) + ": a " + std::string(EnumName(b.color)) + " is a " + std::string(EnumName(*body)));
  }

  // Schedules of the kinds whose rows only the queue brings.
  std::map<int32_t, int> kindsAt;
  // Holds references to the level's lists, not copies.
  const struct {
    const std::vector<int32_t>& list;
    JunkColor color;
    const char* name;
  } schedules[] = {{level.policeCarIndex, JunkColor::PoliceCar, "policeCarIndex"},
                   {level.militaryIndex, JunkColor::Military, "militaryIndex"},
                   {level.schoolIndex, JunkColor::School, "schoolIndex"}};
  for (const auto& s : schedules) {
    int rows = 0;
    const int vehicles = count(s.color, rows);
    if (vehicles == 0 && !s.list.empty()) r.Warn(std::string(s.name) + " without its vehicles");
    // One entry is needed for each row, not for each vehicle.
    if (static_cast<int>(s.list.size()) != rows)
      r.Error(std::string(s.name) + ": " + std::to_string(s.list.size()) + " entries for " + std::to_string(rows) +
              " rows of its vehicles");
    for (size_t k = 0; k < s.list.size(); ++k) {
      if (k > 0 && s.list[k] <= s.list[k - 1]) r.Error(std::string(s.name) + " is not strictly ascending");
      // With 20 minions the last position allowed is 18.
      if (s.list[k] < 0 || s.list[k] > total - 2)
        r.Error(std::string(s.name) + ": position " + std::to_string(s.list[k]) + " outside 0 ... totalMinionNum - 2");
      ++kindsAt[s.list[k]];
    }
  }
  {
    int rows = 0;
    const int ambulances = count(JunkColor::Ambulance, rows);
    if (ambulances == 0 && !level.ambulanceIndex.empty()) r.Warn("ambulanceIndex without ambulances");
    // Unlike the schedules above, an ambulance has one entry for the whole vehicle, whatever its
    // rows.
    if (static_cast<int>(level.ambulanceIndex.size()) != ambulances)
      r.Error("ambulanceIndex: " + std::to_string(level.ambulanceIndex.size()) + " entries for " +
              std::to_string(ambulances) + " ambulances");
    for (int32_t p : level.ambulanceIndex) {
      // The margin is wider than for the other kinds: with 20 minions the last position allowed is
      // 13.
      if (p < 0 || p > total - 7)
        r.Error("ambulanceIndex: position " + std::to_string(p) + " outside 0 ... totalMinionNum - 7");
      ++kindsAt[p];
    }
  }
  // Leader vehicles: each waits for one leader row (its colour + 100), scheduled like the police.
  {
    // Compared with the number of leader vehicles, one entry each.
    if (level.leaderMinionIndex.size() != level.leaderBusIndex.size())
      r.Error("leaderMinionIndex: " + std::to_string(level.leaderMinionIndex.size()) + " entries for " +
              std::to_string(level.leaderBusIndex.size()) + " leader vehicles");
    for (size_t k = 0; k < level.leaderMinionIndex.size(); ++k) {
      const int32_t p = level.leaderMinionIndex[k];
      if (k > 0 && p <= level.leaderMinionIndex[k - 1]) r.Error("leaderMinionIndex is not strictly ascending");
      if (p < 0 || p > total - 2)
        r.Error("leaderMinionIndex: position " + std::to_string(p) + " outside 0 ... totalMinionNum - 2");
      ++kindsAt[p];
    }
  }
  for (const auto& [position, kinds] : kindsAt)
    if (kinds > 1) r.Warn("two special kinds at row position " + std::to_string(position));

  for (const AmbulanceCountData& a : level.ambulanceCountDatas) {
    // The range tests come first because the colour test indexes the vehicles.
    if (a.index < 0 || a.index >= n || buses[static_cast<size_t>(a.index)].color != JunkColor::Ambulance) {
      r.Error("ambulanceCountDatas: " + V(a.index) + " is not an ambulance");
      continue;
    }
    if (a.countNum < 10) r.Warn("ambulance count " + std::to_string(a.countNum) + " below 10 counts from 10");
  }
  for (int i = 0; i < n; ++i) {
    const BusPosData& b = buses[static_cast<size_t>(i)];
    if (b.color != JunkColor::Ambulance) continue;
    // A count below 10 is raised to 10, in line with the warning above. An ambulance with a count
    // of 4 therefore passes with a weight of 9 and fails with 10.
    const int countdown = std::max(level.GetAmbulanceNum(i), 10);
    if (b.weight >= countdown)
      r.Error(V(i) + ": the ambulance needs " + std::to_string(b.weight) + " move-outs before it, its count is " +
              std::to_string(countdown));
  }

  // Kinds made fresh for the level: one per vehicle, never on a special vehicle.
  std::map<int32_t, const char*> kindOf;
  // Returns false for an index out of range or a vehicle already taken, and the first kind keeps
  // the vehicle. A special colour is reported but still returns true, as the index is usable.
  // Callers that go on to read the vehicle must stop on false.
  auto claim = [&](int32_t i, const char* kind) {
    if (i < 0 || i >= n) {
      r.Error(std::string(kind) + ": index " + std::to_string(i) + " is not a vehicle");
      return false;
    }
    auto [it, fresh] = kindOf.emplace(i, kind);
    if (!fresh) {
      r.Error(V(i) + ": " + kind + " and " + it->second + " on one vehicle");
      return false;
    }
    if (!IsNormal(buses[static_cast<size_t>(i)].color)) r.Error(V(i) + ": " + kind + " on a special colour");
    return true;
  };
  // The order of these calls decides which kind holds a vehicle claimed twice, and so the wording
  // of the error.
  for (int32_t i : level.busMultiDirectionIndexList) claim(i, "multi-direction");
  for (const DoubleDeckData& d : level.doubleDeckDataList) {
    if (!claim(d.index, "double-decker")) continue;
    const BusPosData& b = buses[static_cast<size_t>(d.index)];
    if (b.type != BusType::Bus) r.Error(V(d.index) + ": a double-decker stands on a Bus entry");
    // The entry's own colour has to repeat the first deck's, so changing one means changing both.
    if (b.color != d.firstDeckColor) r.Error(V(d.index) + ": a double-decker's colour is its first deck's");
    if (!IsNormal(d.firstDeckColor) || !IsNormal(d.secondDeckColor))
      r.Error(V(d.index) + ": double-decker decks must be normal colours");
  }
  for (int32_t i : level.busAutoMoveIndexList) claim(i, "auto-move");
  // A leader vehicle leaves the station's ground list at set-up, as a gray one does until it is
  // free: the two would fight over it. A double-decker's demand has no leader correction.
  for (int32_t i : level.leaderBusIndex) {
    // A leader already claimed by another kind gets that error only; the gray test is not reached.
    if (!claim(i, "leader")) continue;
    if (std::find(level.grayBusIndexes.begin(), level.grayBusIndexes.end(), i) != level.grayBusIndexes.end())
      r.Error(V(i) + ": a leader vehicle is gray");
  }
}

}  // namespace Game::Scripts::Bus
