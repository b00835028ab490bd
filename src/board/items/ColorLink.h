#pragma once
// ColorLink: two vehicles of the board that swap colours. Each time another vehicle leaves its
// place (the scene-wide OnBusMoveOutParkZone event, answered by OnBusMoveOut) while both still
// stand on the board, the two exchange their colours and their IsBusTaken marks (the mark that the
// station already called passengers for a colour follows the colour), with a 0.28 s blend of
// their two-colour materials and a burst on each. The link ends for good when one of the two
// leaves the board or is the clear booster's pick: its rainbow highlight fades in 0.32 s and both
// vehicles, where still on the board, rejoin the station's ground list (they keep the colour they
// have). Made by the factory for each level (JunkPile::GetColorLink), set up by the loader, and
// destroyed when the board is cleared.
//
// Material contract of the transit material: "_Color" the vehicle's own colour at set-up,
// "_Target_Color" its partner's, "_Float" 0 shows the first and 1 the second, "_Rainbow_Per" (0..1)
// the link's highlight.
#include <array>

#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Bus {

class Bus;

class ColorLink : public engine::MonoBehaviour {
 public:
  static int FLOAT();
  static int COLOR();
  static int TARGET_COLOR();
  static int RAINBOW_PER();

  engine::Ref<Bus> bus, subBus;
  JunkColor colorTag = JunkColor::Blue, subColorTag = JunkColor::Blue;
  engine::Ref<engine::Material> mat, subMat;

  // Template values: the link marker on each vehicle, the burst played on a swap, and the marker's
  // local pose on a Car, a Van and a Bus.
  engine::Ref<engine::Transform> effectTrans, subEffectTrans;
  engine::Ref<engine::GameObject> effectObject, subEffectObject;
  engine::Ref<engine::ParticleSystem> effect, subEffect;
  std::array<engine::Vector3, 3> localPosition{};
  std::array<engine::Vector3, 3> localScale{engine::Vector3{1, 1, 1}, engine::Vector3{1, 1, 1},
                                            engine::Vector3{1, 1, 1}};

  bool isSwitch = false;
  engine::Tween switchTween;
  float curFloat = 0;
  bool isActive = false;

  /// Links the two vehicles: out of the ground list, private transit materials, markers attached.
  void Setup(Bus* bus, Bus* subBus);
  /// The scene-wide OnBusMoveOutParkZone event: swap, or end the link when one of the pair left
  /// the board or is the clear booster's pick.
  void OnBusMoveOut();
  void OnDestroy() override;

 private:
  void Swap();
  void Disable();
  void SetFloat(float v);
  engine::Tween rainbowTween_;
};

}  // namespace Game::Scripts::Bus
