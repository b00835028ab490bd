#pragma once
// AnimMeshPlayer: plays a passenger's clip by swapping its mesh every frame. Each frame it sets the
// mesh filter's shared mesh to the scene's AnimMesher mesh for the current clip at time_ (the
// special kinds' sets for animFlag 1..6), then advances time_ by the frame time x animSpeed (x 0.5
// for a special passenger). time_ is never reset, so a clip change keeps the phase. A clip value
// other than the three leaves the mesh as it is, and so does a missing mesher. While nothing draws
// meshes (headless play: MeshFilter::meshesDrawn) Update only advances time_: the mesh is a pure
// function of the clip and time_, so the first drawn frame shows the same mesh either way.
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class AnimMeshPlayer : public engine::MonoBehaviour {
 public:
  enum class AnimSpecialType : int32_t {
    Normal = 0,
    Ambulance = 1,
    Police = 2,
    FireTruck = 3,
    Vip = 4,
    Military = 5,
    School = 6
  };

  static const int ANIM_IDLE;
  static const int ANIM_RUN;
  static const int ANIM_SEAT;

  engine::Ref<engine::MeshFilter> meshFilter;
  int curAnim = 0;
  float time_ = 0;
  float animSpeed = 1;
  int32_t animFlag = 0;

  AnimMeshPlayer();
  void PlayAnim(int anim) { curAnim = anim; }
  void SwitchType(int animSpecialType) { animFlag = animSpecialType; }
  /// One frame of playback with frame time dt (Update passes Time::deltaTime).
  void Step(float dt);
  void Update() override;

 private:
  /// time_ += dt x animSpeed (x 0.5 for a special passenger).
  void Advance(float dt);
};

}  // namespace Game::Scripts::Bus
