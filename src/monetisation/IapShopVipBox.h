#pragma once
// IapShopVipBox: one VIP pass box of the shop (one per pass length, registered by type when it
// wakes). It shows the buy panel or the running pass with its countdown, and the daily claim (or
// the inert button once today's claim is taken). Its buy button is a price button bound to the
// pass's product; purchases carry the placement "IAP_SHOP".
//
// - Enabled: Check(), the info bubble hidden. Check() starts the check routine while the box is
//   active: first the panels, the not-purchased text and the banner check; then once a second,
//   while the pass's saved flag is set, the pass check and the countdown; once the flag is clear,
//   the panels, the not-purchased text and the banner check again, and the routine ends.
// - The panels show from the saved flags after CheckNewDay, so a box left open across midnight
//   keeps its claimed state until it is shown again.
#include <string>

#include "engine/core/Core.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class IAPButtonPro;

class IapShopVipBox : public engine::MonoBehaviour {
 public:
  enum class VipType : int32_t { Vip_3 = 0, Vip_7 = 1, Vip_15 = 2 };
  static constexpr const char* PLACEMENT = "IAP_SHOP";
  static constexpr const char* NOT_PURCHASED_TERM = "Not purchased";

  static inline engine::Ref<IapShopVipBox> vip_3;
  static inline engine::Ref<IapShopVipBox> vip_7;
  static inline engine::Ref<IapShopVipBox> vip_15;

  VipType vipType = VipType::Vip_3;
  engine::Ref<engine::GameObject> lockPanelObject;
  engine::Ref<engine::GameObject> unlockPanelObject;
  engine::Ref<engine::GameObject> claimDailyButtonObject;
  engine::Ref<engine::GameObject> dummyClaimButtonObject;
  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<engine::GameObject> popObject;
  engine::Ref<engine::RectTransform> popRect;

  void Awake() override;
  void OnEnable() override;

  /// Restarts the check routine of the registered box of that type, when it exists.
  static void CheckStatic(VipType type);
  void Check();
  /// The saved active flag of this box's pass.
  bool IsUnlock() const;
  void SetPanelState();
  void OnClickBuyPack(IAPButtonPro* button);
  void OnClaimDaily();
  void OnClickChest();

 private:
  static engine::Routine CheckRoutine(engine::Ref<IapShopVipBox> self);
  bool CheckPass(engine::TimeSpan& timeLeft) const;
  bool IsClaimed() const;
  void KillPopTween();
  engine::Coroutine checkRoutine_;
};
