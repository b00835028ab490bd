#pragma once
// PlayerServerData: the player's cloud copy: level, wallet, statistics, profile, daily login,
// daily reward and treasure state, written with the engine's JSON utility into the d text of "sg"
// and read back from the "lg" reply. Dates travel as their 64-bit form (DateTime::ToBinary).
//
// - GetCurrentData(): fills the copy from the stores (a store that is not loaded gives its
//   record's defaults).
// - IsInRange(why): a copy read from the server is refused whole when a count is negative, a
//   date field is not a date, or the free-gift time is not a finite, non-negative number; `why`
//   names the first such field. A level past the end of the level list is a level like any other
//   (the list loops back over its later part), so it is kept.
// - FetchCurrentData(): writes the copy into the loaded stores (the daily login and daily reward
//   through their OverrideDate) and refreshes the booster counters and the gold display. It does
//   not save: the stores are written at the save system's next save.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/Fields.h"

class PlayerServerData {
 public:
  int32_t l = 0;
  int32_t t = 0;
  int32_t bR = 0;
  int32_t bC = 0;
  int32_t bS = 0;
  int64_t jDL = 0;
  int32_t fTW = 0;
  int32_t wS = 0;
  int32_t cWS = 0;
  std::string pN;
  int32_t iC = 0;
  int32_t iA = 0;
  int32_t iF = 0;
  int64_t dLT = 0;
  int32_t tDI = 0;
  bool iCT = false;
  int64_t dRT = 0;
  double lFT = 0.0;
  std::vector<bool> fL;
  int64_t tTL = 0;
  int32_t cP = 0;
  int32_t cL = 0;
  VELORIM_FIELDS(PlayerServerData, l, t, bR, bC, bS, jDL, fTW, wS, cWS, pN, iC, iA, iF, dLT, tDI, iCT, dRT, lFT, fL,
                 tTL, cP, cL)

  void GetCurrentData();
  bool IsInRange(std::string& why) const;
  void FetchCurrentData() const;
};
