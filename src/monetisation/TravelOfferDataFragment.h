#pragma once
// TravelOfferDataFragment: the travel offer's saved state (a paid milestone ladder that opens twice
// a month for five days). A feature store (static cur, set when its asset loads); its record is
// saved as JSON under the store's key. This unit holds the record, Load / Save / ResetData, the
// price step's product (IAPPackId), which the offer's analytics event reads, and OnPackBought.
//
// The record's claim flags are a fixed list: a stored list replaces the ten default entries rather
// than being appended to them, so loading never shifts the claimed flags.
#include <cstdint>
#include <string>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/text/DateTime.h"
#include "player/DataFragment.h"

class TravelOfferDataFragment : public DataFragment {
 public:
  /// Length of a window, in seconds.
  static constexpr int TIME_SPACE_FIVE_DAY = 432000;

  struct Data {
    bool isUnlock = false;
    engine::DateTime eventTime = engine::DateTime::MinValue;
    bool isNeedToResetEvent = false;
    int32_t levelPassed = 0;
    int32_t saleIndex = -1;
    bool isPackBought = false;
    engine::ArrayField<bool> claimFlag = engine::ArrayField<bool>(10, false);
    int32_t lastAutoShowLevelPoint = 0;
    VELORIM_FIELDS(Data, isUnlock, eventTime, isNeedToResetEvent, levelPassed, saleIndex, isPackBought, claimFlag,
                   lastAutoShowLevelPoint)
  };

  static inline engine::Ref<TravelOfferDataFragment> cur;
  Data gameData;

  void OnLoaded() override { cur = this; }
  /// The stored record, or a fresh one when none is stored (or it does not read).
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  /// The product of the price step: 0, 1 and 2 pick their own, every other step (-1 included)
  /// the last one.
  std::string IAPPackId() const;
  /// The pack of the current window was bought (the travel-offer grant).
  void OnPackBought() { gameData.isPackBought = true; }
};
