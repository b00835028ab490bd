#pragma once
// AnimMesher: the scene's pre-baked passenger meshes, one array per clip (idle, run, seat) for the
// normal passenger and for each special kind (static cur). A clip's mesh at time t is
// floor(factor x t) modulo the clip's length, factor being the clip's frames per second; the
// special arrays are read modulo 30 (their baked length), and modulo their real length when one
// holds fewer. An empty array gives no mesh. A flag outside 1..6 reads the normal arrays.
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Rendering.h"

namespace Game::Scripts::Bus {

class AnimMesher : public engine::MonoBehaviour {
 public:
  static constexpr int kSpecialMeshCount = 30;
  using Meshes = std::vector<engine::Ref<engine::Mesh>>;
  static inline engine::Ref<AnimMesher> cur;

  Meshes idleMeshes, runMeshes, sitMeshes;
  Meshes ambulanceIdleMeshes, ambulanceRunMeshes, ambulanceSitMeshes;
  Meshes policeIdleMeshes, policeRunMeshes, policeSitMeshes;
  Meshes fireTruckIdleMeshes, fireTruckRunMeshes, fireTruckSitMeshes;
  Meshes vipIdleMeshes, vipRunMeshes, vipSitMeshes;
  Meshes militaryIdleMeshes, militaryRunMeshes, militarySitMeshes;
  Meshes schoolIdleMeshes, schoolRunMeshes, schoolSitMeshes;
  int idleCount = 0, runCount = 0, sitCount = 0;
  float idleTimeToIndex = 30, runTimeToIndex = 30, sitTimeToIndex = 30;

  /// cur, and the three normal counts from the arrays.
  void Awake() override;

  engine::Mesh* GetIdle(float time) const;
  engine::Mesh* GetRun(float time) const;
  engine::Mesh* GetSit(float time) const;
  engine::Mesh* GetSpecialIdle(float time, int flag) const;
  engine::Mesh* GetSpecialRun(float time, int flag) const;
  engine::Mesh* GetSpecialSit(float time, int flag) const;

 private:
  const Meshes& Special(int flag, int clip) const;
};

}  // namespace Game::Scripts::Bus
