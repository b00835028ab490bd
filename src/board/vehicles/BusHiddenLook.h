#pragma once
// BusHiddenLook: the look shared by the police car, the military vehicle and the fire truck. The
// vehicle has a normal renderer and a hidden object (the covered body, with a question mark) of
// its own; its gray and lock looks switch between them instead of recolouring the body:
//   TurnToGray: gray flag set; hidden object and question mark shown; normal renderer and arrow off.
//   TurnToGrayForLock: hidden object shown without the question mark; normal renderer and arrow off.
//   TurnBackNormalFromGray: gray flag cleared; normal renderer and arrow on; hidden object off; the
//     show effect plays.
// None of them touches the station's ground list, the materials or the mark tweens. The creation
// hook gives the hidden renderer copies of its own materials.
#include "board/vehicles/Bus.h"
#include "engine/media/Particles.h"

namespace Game::Scripts::Bus {

class BusHiddenLook : public Bus {
 public:
  engine::Ref<engine::Renderer> normalRenderer;
  engine::Ref<engine::Renderer> hiddenRenderer;
  engine::Ref<engine::GameObject> hiddenObject;
  engine::Ref<engine::GameObject> hiddenQuesObject;
  engine::Ref<engine::ParticleSystem> showEffect;

  void Awake() override;
  void TurnToGray() override;
  void TurnToGrayForLock() override;
  void TurnBackNormalFromGray() override;

 protected:
  /// The set-up look: normal renderer on, hidden object hidden.
  void InitLook();
};

}  // namespace Game::Scripts::Bus
