#pragma once
// AnimBaker: an authoring component of the passenger model used when baking its meshes. When it
// starts it stops its animator (and the second one of a sub-mesh); its other values describe the
// bake and are not read in play.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class AnimBaker : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Animator> subAnimator;
  bool isSubMesh = false;
  engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer, subSkinnedMeshRenderer;
  engine::Ref<engine::Transform> skinnedMeshTrans, subSkinMeshTrans;
  std::string animName, path, preName;
  float step = 0;
  std::vector<engine::Ref<engine::Mesh>> modifyMeshes;

  void Start() override {
    if (animator) animator->speed = 0;
    if (isSubMesh && subAnimator) subAnimator->speed = 0;
  }
};

}  // namespace Game::Scripts::Bus
