/*
 * Plays passenger animations by swapping ready-made meshes on the mesh filter. Update advances the
 * clock every frame but picks a mesh only while meshes are drawn, so an animation resumes at the
 * right moment when drawing returns. The current animation and animFlag choose the mesh source.
 */
#include "passengers/AnimMeshPlayer.h"

#include "engine/media/Animator.h"
#include "engine/time/Time.h"
#include "passengers/AnimMesher.h"

namespace Game::Scripts::Bus {

const int AnimMeshPlayer::ANIM_IDLE = engine::Animator::StringToHash("IDLE");
const int AnimMeshPlayer::ANIM_RUN = engine::Animator::StringToHash("RUN");
const int AnimMeshPlayer::ANIM_SEAT = engine::Animator::StringToHash("SEAT");

AnimMeshPlayer::AnimMeshPlayer() { curAnim = ANIM_IDLE; }

void AnimMeshPlayer::Step(float dt) {
  const AnimMesher* m = AnimMesher::cur.get();
  bool special = animFlag >= 1 && animFlag <= 6;
  if (m && meshFilter) {
    engine::Mesh* mesh = nullptr;
    bool known = true;
    if (curAnim == ANIM_IDLE)
      mesh = special ? m->GetSpecialIdle(time_, animFlag) : m->GetIdle(time_);
    else if (curAnim == ANIM_RUN)
      mesh = special ? m->GetSpecialRun(time_, animFlag) : m->GetRun(time_);
    else if (curAnim == ANIM_SEAT)
      mesh = special ? m->GetSpecialSit(time_, animFlag) : m->GetSit(time_);
    else
      known = false;
    // Most frames show the mesh of the frame before: the handle is only rebuilt on a change.
    if (known && mesh && meshFilter->sharedMesh.get() != mesh) meshFilter->sharedMesh = mesh;
  }
  // The clock moves after the mesh is chosen, so the first step shows time_ as it stood. An
  // unknown animation keeps the old mesh while time still runs.
  Advance(dt);
}

void AnimMeshPlayer::Advance(float dt) {
  bool special = animFlag >= 1 && animFlag <= 6;
  // Flags 1 to 6 run at half speed: dt 0.02 at animSpeed 1 adds 0.01.
  time_ += dt * animSpeed * (special ? 0.5f : 1.0f);
}

void AnimMeshPlayer::Update() {
  if (engine::MeshFilter::meshesDrawn())
    Step(engine::Time::deltaTime);
  else
    Advance(engine::Time::deltaTime);
}

}  // namespace Game::Scripts::Bus
