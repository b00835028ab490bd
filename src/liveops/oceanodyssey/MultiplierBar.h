#pragma once
// MultiplierBar: the Doduz Orezuva streak bar of the table section: five slots x1, x5, x10, x20,
// x100 and a highlight frame. Shown (Refresh), the frame jumps to the previous multiplier and, when
// the multiplier changed since the bar was last shown (the record's MultiplierChanged, which also
// catches the previous value up), slides to the current one after delayAnimation over
// slideMultiplierDuration (upward with slideMultiplierCurve when set, otherwise
// slideProgressBarCurve), then punches the slot's label and bursts `particle`. A value that is not
// one of the five stands on slot 0. Missing scene parts are skipped.
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

class MultiplierBar : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Image> _frame;
  /// The slots in the order x1, x5, x10, x20, x100, and their labels.
  std::vector<engine::Ref<engine::RectTransform>> _multipliers;
  std::vector<engine::Ref<engine::Text>> _multiplierTexts;
  engine::Ref<engine::ParticleSystem> particle;

  void Refresh();
  void SetMultiplier(MultiplierType multiplierType, bool isSlide, bool isUp = true);
  static int GetMultiplierListIndex(MultiplierType multiplierType);
  engine::RectTransform* FrameRt() const;
  bool IsSliding() const { return slide_.IsActive(); }

 private:
  engine::Tween slide_;
};

}  // namespace LiveOps::OceanOdyssey
