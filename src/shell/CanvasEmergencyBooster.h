#pragma once
// CanvasEmergencyBooster: the booster pop-up over a level (static cur). Normal mode, opened by a
// booster tap with none in the wallet: one booster for gold (the wallet asset's price, placement
// "EMERGENCY_BOOSTER_" + the booster's name) or for a rewarded advertisement ("BOOSTER_ADS_" +
// REFRESH, CLEAR or SORT; a few per level); a booster got here acts on the board at once.
// Tutorial mode, on a booster's tutorial level: the tutorial flag is set and the starting count
// credited ("TUT"); Claim closes it.
//
// Every purchase first checks that the board can take the booster now: the transport centre's
// booster window, a ground vehicle for the refresh, a vehicle on duty for the sort. Otherwise the
// in-level screen's toast shows and nothing is spent or watched. The pop-up closes itself once
// the level is over (victory or lose screen, or not in a level any more).
#include <array>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"

class CanvasEmergencyBooster : public UICanvasPrime {
 public:
  static inline engine::Ref<CanvasEmergencyBooster> cur;
  static constexpr const char* priceSuffix = " <sprite=0>";

  int currentFlag = 0;
  std::array<engine::Ref<engine::GameObject>, 3> boosterInfoBoards;
  std::array<engine::Ref<engine::GameObject>, 3> boosterNameTextObjects;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::GameObject> adsButtonObject;
  engine::Ref<engine::GameObject> goldButtonObject;
  engine::Ref<engine::RectTransform> goldButtonRect;
  engine::Vector2 goldButtonRootPos{200, 0};
  engine::Vector2 goldButtonTargetPos{0, 0};
  engine::Ref<engine::GameObject> normBottomObject;
  engine::Ref<engine::GameObject> exitButtonObject;
  engine::Ref<engine::GameObject> tutBottomObject;
  engine::Ref<engine::GameObject> claimButtonObject;

  void Awake() override;
  void OnOpenCanvas() override;
  void OnCloseCanvas() override;
  void Update() override;

  void SetupPanel(int index, bool isTut);
  static int GetPrice(int index);
  void ProcessPurchase(const std::string& placement, bool isAds);

  void OnClickExit();
  void OnClickBuyGold();
  void OnClickBuysAds();
  void OnClickClaim();

 private:
  /// The board can take the booster now; otherwise the toast shows (false).
  bool CanUseNow() const;
};
