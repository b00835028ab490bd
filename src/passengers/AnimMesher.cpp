#include "passengers/AnimMesher.h"

#include <cmath>

namespace Game::Scripts::Bus {

namespace {
engine::Mesh* Pick(const AnimMesher::Meshes& meshes, float factor, float time, int count) {
  if (meshes.empty() || count <= 0) return nullptr;
  auto frame = static_cast<long long>(std::floor(factor * time));
  long long i = frame % count;
  if (i < 0) i += count;
  auto idx = static_cast<size_t>(i);
  if (idx >= meshes.size()) idx %= meshes.size();
  return meshes[idx].get();
}
}  // namespace

void AnimMesher::Awake() {
  cur = this;
  idleCount = static_cast<int>(idleMeshes.size());
  runCount = static_cast<int>(runMeshes.size());
  sitCount = static_cast<int>(sitMeshes.size());
}

engine::Mesh* AnimMesher::GetIdle(float time) const { return Pick(idleMeshes, idleTimeToIndex, time, idleCount); }
engine::Mesh* AnimMesher::GetRun(float time) const { return Pick(runMeshes, runTimeToIndex, time, runCount); }
engine::Mesh* AnimMesher::GetSit(float time) const { return Pick(sitMeshes, sitTimeToIndex, time, sitCount); }

const AnimMesher::Meshes& AnimMesher::Special(int flag, int clip) const {
  const Meshes* sets[7][3] = {
      {&idleMeshes, &runMeshes, &sitMeshes},
      {&ambulanceIdleMeshes, &ambulanceRunMeshes, &ambulanceSitMeshes},
      {&policeIdleMeshes, &policeRunMeshes, &policeSitMeshes},
      {&fireTruckIdleMeshes, &fireTruckRunMeshes, &fireTruckSitMeshes},
      {&vipIdleMeshes, &vipRunMeshes, &vipSitMeshes},
      {&militaryIdleMeshes, &militaryRunMeshes, &militarySitMeshes},
      {&schoolIdleMeshes, &schoolRunMeshes, &schoolSitMeshes},
  };
  int f = flag >= 1 && flag <= 6 ? flag : 0;
  return *sets[f][clip];
}

engine::Mesh* AnimMesher::GetSpecialIdle(float time, int flag) const {
  return Pick(Special(flag, 0), idleTimeToIndex, time, kSpecialMeshCount);
}
engine::Mesh* AnimMesher::GetSpecialRun(float time, int flag) const {
  return Pick(Special(flag, 1), runTimeToIndex, time, kSpecialMeshCount);
}
engine::Mesh* AnimMesher::GetSpecialSit(float time, int flag) const {
  return Pick(Special(flag, 2), sitTimeToIndex, time, kSpecialMeshCount);
}

}  // namespace Game::Scripts::Bus
