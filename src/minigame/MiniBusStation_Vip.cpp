// MiniBusStation: the lift booster's arming routine.
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniUFO.h"

void MiniBusStation::BoosterVipBus() { vipBusCor = StartCoroutine(VipBusRoutine()); }

void MiniBusStation::NukeVipCor() {
  if (vipBusCor) StopCoroutine(vipBusCor);
  vipBusCor = {};
  IsVipBus = false;
}

engine::Routine MiniBusStation::VipBusRoutine() {
  engine::Ref<MiniBusStation> self(this);
  IsVipBus = true;
  CanvasGameplayMinigame::CheckBoosterGuideStatic();
  CurrentVipBus = nullptr;
  while (!self->CurrentVipBus) {
    // The next frame with a press: a tap reaches the vehicle's handler in the input phase, before
    // this routine looks again.
    const int from = engine::Time::frameCount;
    engine::WaitUntil pressed(
        [from] { return engine::Time::frameCount != from && engine::Input::GetPrimaryPointerDown(); });
    co_await pressed;
    if (!self) co_return;
  }
  self->IsVipBus = false;
  CanvasGameplayMinigame::CheckBoosterGuideStatic();
  engine::Ref<MiniBus> bus = self->CurrentVipBus;
  if (!bus) co_return;
  bus->IsTouchable = false;
  if (MiniUFO::cur)
    MiniUFO::cur->PickupBus(bus.get(), [self] {
      if (self) self->CurrentVipBus = nullptr;
    });
}
