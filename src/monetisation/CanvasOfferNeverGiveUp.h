#pragma once
// CanvasOfferNeverGiveUp: the never-give-up bundle pop-up ("NEVER GIVE UP"), opened from its home
// button. While open it counts the never-give-up window down once a second; a window that runs out
// shows the zero text and leaves the pop-up open. Buying closes it, refreshes the window and the
// home button.
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "monetisation/OfferPopupCanvas.h"

class IAPButtonPro;

class CanvasOfferNeverGiveUp : public OfferPopupCanvas {
 public:
  CanvasOfferNeverGiveUp() : OfferPopupCanvas(&BuyingPackDataFragment::IsShowingNeverGiveUp) {}

  engine::Ref<engine::Text> timeLeftText;
  engine::Ref<IAPButtonPro> iapButtonPro;

  void OnClickIapButton(IAPButtonPro* button);

 protected:
  void OpeningStep() override;
  std::vector<std::string> ImpressionProducts() const override;

 private:
  static engine::Routine Countdown(engine::Ref<CanvasOfferNeverGiveUp> self);
};
