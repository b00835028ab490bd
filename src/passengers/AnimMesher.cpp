/*
 * Turns a play time into one mesh of a baked array. Each getter hands Pick an array, a rate and a
 * length, and Pick does the arithmetic. The normal getters use the counts stored by Awake, so they
 * return null until it has run, and an array resized later keeps its old count. The special
 * getters use the fixed length and share the three normal rates.
 */
#include "passengers/AnimMesher.h"

#include <cmath>

namespace Game::Scripts::Bus {

namespace {
// With factor 30 and time 1.25 the frame is 37.5, cut to 37; a count of 30 gives index 7, and an
// array of only 5 meshes then gives 7 % 5 = 2.
engine::Mesh* Pick(const AnimMesher::Meshes& meshes, float factor, float time, int count) {
  if (meshes.empty() || count <= 0) return nullptr;
  // Play time only grows (frame times are never negative); a clip played for years wraps first.
  float frame = factor * time;
  // The negated test also catches NaN, which fails every comparison and would otherwise reach the
  // integer cast.
  if (!(frame >= 0)) frame = 0;
  // A float beyond the int range must not be cast to int, so the wrap happens while the value is
  // still a float.
  if (frame >= 1e9f) frame = std::fmod(frame, static_cast<float>(count));
  auto idx = static_cast<size_t>(static_cast<int>(frame) % count);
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
  // The explicit reference return type matters: without it the lambda would copy the array, and
  // Special would return a reference to a dead temporary.
  auto pick = [clip](const Meshes& idle, const Meshes& run, const Meshes& sit) -> const Meshes& {
    return clip == 0 ? idle : clip == 1 ? run : sit;
  };
  switch (flag) {
    case 1:
      return pick(ambulanceIdleMeshes, ambulanceRunMeshes, ambulanceSitMeshes);
    case 2:
      return pick(policeIdleMeshes, policeRunMeshes, policeSitMeshes);
    case 3:
      return pick(fireTruckIdleMeshes, fireTruckRunMeshes, fireTruckSitMeshes);
    case 4:
      return pick(vipIdleMeshes, vipRunMeshes, vipSitMeshes);
    case 5:
      return pick(militaryIdleMeshes, militaryRunMeshes, militarySitMeshes);
    case 6:
      return pick(schoolIdleMeshes, schoolRunMeshes, schoolSitMeshes);
    default:
      return pick(idleMeshes, runMeshes, sitMeshes);
  }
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
