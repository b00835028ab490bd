/*
 * Exercises passengers from the pool to the drawn mesh, in a PassengerScene of its own per test.
 * JunkPile::GetMinion hands out a coloured Minion, and Push or RecallAll takes it back. SetAnim
 * picks the clip, and the clock of the AnimMeshPlayer then picks the mesh that AnimMesher serves
 * for that time. Whether frames write meshes at all depends on a drawer count shared through
 * static MeshFilter calls, so a test that adds a drawer must remove it again.
 */
#include <gtest/gtest.h>

#include "engine/media/Rendering.h"
#include "engine/time/Time.h"
#include "passengers/AnimMeshPlayer.h"
#include "passengers/AnimMesher.h"
#include "passengers/LeaderMinionTag.h"
#include "passengers/PassengerScene.h"

using namespace passtest;

namespace {

TEST(FactoryPassengers, ColoursFlagsLeadersAndPooling) {
  PassengerScene s;
  JunkPile* pile = JunkPile::ins.get();
  struct Case {
    JunkColor color;
    int flag;
    JunkColor material;
    bool leader;
  };
  // A leader value stays in Color_ as given, while the material is looked up under another colour:
  // 105 keeps 105 but wears the Pink material, and it alone gets the leader flag and tag.
  const Case cases[] = {
      {JunkColor::Red, 0, JunkColor::Red, false},
      {static_cast<JunkColor>(105), 0, JunkColor::Pink, true},
      {JunkColor::FireTruck, 3, JunkColor::FireTruck, false},
      {JunkColor::School, 6, JunkColor::School, false},
  };
  for (const Case& k : cases) {
    Minion* m = pile->GetMinion(k.color);
    ASSERT_NE(m, nullptr) << static_cast<int>(k.color);
    EXPECT_EQ(m->Color_, k.color);
    EXPECT_EQ(m->anim->animFlag, k.flag);
    EXPECT_EQ(m->IsLeaderForBus, k.leader);
    EXPECT_EQ(static_cast<bool>(m->currentLeaderMinionTag), k.leader);
    ASSERT_FALSE(m->rend->sharedMaterials.empty());
    EXPECT_EQ(m->rend->sharedMaterials[0].get(), pile->minionMats[static_cast<size_t>(k.material)][0].get());
    EXPECT_FALSE(m->IsPushed);
    EXPECT_TRUE(m->gameObject()->activeSelf());
  }
  EXPECT_EQ(pile->GetMinion(static_cast<JunkColor>(20)), nullptr) << "no passenger of colours 17..99";

  Minion* leader = pile->GetMinion(static_cast<JunkColor>(102));
  // Recolouring a leader to an ordinary colour must also drop its flag and tag, or it would still
  // count as a leader after being reused.
  pile->ChangeColor(leader, JunkColor::Blue);
  EXPECT_FALSE(leader->IsLeaderForBus);
  EXPECT_FALSE(leader->currentLeaderMinionTag);
  pile->ChangeColor(leader, JunkColor::Military);
  EXPECT_EQ(leader->anim->animFlag, 5);

  // Read before the two pushes, so the later comparison covers Push and GetMinion together.
  size_t active = pile->activeMinions.size();
  pile->Push(leader);
  pile->Push(leader);
  EXPECT_TRUE(leader->IsPushed);
  EXPECT_FALSE(leader->gameObject()->activeSelf());
  EXPECT_EQ(pile->GetMinion(JunkColor::Green), leader) << "pooled once, handed out again";
  EXPECT_EQ(pile->activeMinions.size(), active) << "listed once however often reused";

  pile->RecallAll();
  EXPECT_TRUE(pile->activeMinions.empty());
  EXPECT_TRUE(leader->IsPushed);
}

TEST(PassengerAnimation, MeshesPerFrameAndHalfSpeedSpecials) {
  PassengerScene s;
  const AnimMesher* mesher = AnimMesher::cur.get();
  ASSERT_NE(mesher, nullptr);
  Minion* normal = JunkPile::ins->GetMinion(JunkColor::Red);
  Minion* police = JunkPile::ins->GetMinion(JunkColor::PoliceCar);
  AnimMeshPlayer* a = normal->anim.get();
  AnimMeshPlayer* b = police->anim.get();
  // Both clocks start at 0, which makes the sums below exact: 30 steps of 0.05 give 1.5, and half
  // of that for the police passenger.
  a->time_ = b->time_ = 0;
  normal->SetAnim(Minion::ANIM_RUN, false);
  police->SetAnim(Minion::ANIM_RUN, false);
  for (int i = 0; i < 30; ++i) {
    // Step shows the mesh for the clock as it stood and only then advances it, so the times are
    // read before stepping.
    float ta = a->time_, tb = b->time_;
    a->Step(0.05f);
    b->Step(0.05f);
    EXPECT_EQ(a->meshFilter->sharedMesh.get(), mesher->GetRun(ta));
    EXPECT_EQ(b->meshFilter->sharedMesh.get(), mesher->GetSpecialRun(tb, 2));
  }
  EXPECT_FLOAT_EQ(a->time_, 1.5f);
  EXPECT_FLOAT_EQ(b->time_, 0.75f) << "special passengers play at half speed";
  EXPECT_EQ(mesher->GetSpecialRun(0.0f, 2), mesher->policeRunMeshes[0].get());
  // At 1.0 s the idle clip is at frame 30, wrapped by idleCount so that it loops.
  EXPECT_EQ(mesher->GetIdle(1.0f), mesher->idleMeshes[static_cast<size_t>(30 % mesher->idleCount)].get());

  // The seat clip hides the shadow; the same clip again without force changes nothing.
  normal->SetAnim(Minion::ANIM_SEAT, false);
  EXPECT_FALSE(normal->shadowObject->activeSelf());
  // The shadow is switched back on by hand as a probe: if the repeated clip were set up again, it
  // would be hidden again.
  normal->shadowObject->SetActive(true);
  normal->SetAnim(Minion::ANIM_SEAT, false);
  EXPECT_TRUE(normal->shadowObject->activeSelf());
  normal->SetAnim(Minion::ANIM_SEAT, true);
  EXPECT_FALSE(normal->shadowObject->activeSelf());
  // A clip value the player does not know leaves the mesh.
  engine::Mesh* before = a->meshFilter->sharedMesh.get();
  a->curAnim = 12345;
  a->Step(0.5f);
  EXPECT_EQ(a->meshFilter->sharedMesh.get(), before);
}

TEST(PassengerAnimation, HeadlessFramesKeepTheClockAndDrawnFramesTheMesh) {
  PassengerScene s;
  const AnimMesher* mesher = AnimMesher::cur.get();
  ASSERT_NE(mesher, nullptr);
  Minion* normal = JunkPile::ins->GetMinion(JunkColor::Red);
  AnimMeshPlayer* a = normal->anim.get();
  normal->SetAnim(Minion::ANIM_RUN, false);
  // Emptied so that a mesh written during an undrawn frame would show up as non-null.
  a->meshFilter->sharedMesh = nullptr;
  // Nothing draws: frames advance the clip's clock exactly as stepping would, and leave the mesh.
  ASSERT_FALSE(engine::MeshFilter::meshesDrawn());
  // A player outside the scene, advanced only by Step. It needs the same flag and speed as the
  // real one, since special flags slow the clock.
  AnimMeshPlayer reference;
  reference.animFlag = a->animFlag;
  reference.animSpeed = a->animSpeed;
  reference.time_ = a->time_;
  for (int i = 0; i < 10; ++i) {
    // The frame runs first, so deltaTime is the one the scene's player has just used.
    s.h.RunFrames(1);
    reference.Step(engine::Time::deltaTime);
  }
  EXPECT_EQ(a->time_, reference.time_) << "bit for bit";
  EXPECT_EQ(a->meshFilter->sharedMesh.get(), nullptr);
  // Once a drawer exists, the next frame shows the mesh of the clip at its clock.
  engine::MeshFilter::AddDrawer();
  // Taken before the frame, because the mesh shown belongs to the clock before it advances.
  const float before = a->time_;
  s.h.RunFrames(1);
  EXPECT_EQ(a->meshFilter->sharedMesh.get(), mesher->GetRun(before));
  engine::MeshFilter::RemoveDrawer();
  EXPECT_FALSE(engine::MeshFilter::meshesDrawn());
}

}  // namespace
