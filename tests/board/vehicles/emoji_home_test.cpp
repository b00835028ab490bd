// The emoji layer over the passengers, and the home scene's stretch and lights.
#include <gtest/gtest.h>

#include "board/BoardScene.h"
#include "board/EmojiPopping.h"
#include "board/vehicles/HomeModel.h"
#include "board/vehicles/HomePointLight.h"
#include "engine/media/Rendering.h"
#include "engine/render/Screen.h"

using namespace boardtest;
using engine::Vector3;

namespace {

// The base scene is built before this member's initialiser runs, so `cur` already points at the
// scene's layer when it is read.
struct EmojiBoard : BoardScene {
  EmojiPopping* layer = EmojiPopping::cur.get();
  /// Makes `m` the only passenger the layer can pick.
  Minion* Only(int queueIndex) {
    // The recall comes first; a passenger left out by an earlier case could be picked instead of
    // `m`, and its place in the queue would decide the result.
    JunkPile::ins->RecallAll();
    Minion* m = JunkPile::ins->GetMinion(JunkColor::Green);
    m->transform()->SetPosition({1, 0, -2});
    m->QueueIndex = queueIndex;
    return m;
  }
  int Shown() const {
    int n = 0;
    for (auto& o : layer->emojiObjects) n += o->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST(EmojiPopping, SlotsQueueLimitsAndFollowing) {
  EmojiBoard s;
  ASSERT_NE(s.layer, nullptr);
  EXPECT_FALSE(s.layer->gameObject()->activeSelf()) << "off outside play";
  EmojiPopping::Activate(true);
  ASSERT_TRUE(s.layer->gameObject()->activeSelf());
  // A due time this far ahead keeps the layer's own timer quiet, so the counts below come from the
  // `PopEmoji` calls alone.
  s.layer->timePoint = 1e9;  // pops by hand only

  struct Case {
    bool singleLine;
    int queueIndex;
    bool pops;
  };
  // Each pair sits on both sides of a limit: with a single line place 15 still pops and 16 does
  // not, otherwise place 8 pops and 9 does not.
  for (Case c : {Case{true, 15, true}, Case{true, 16, false}, Case{false, 8, true}, Case{false, 9, false}}) {
    SCOPED_TRACE(testing::Message() << c.singleLine << " " << c.queueIndex);
    // Switching off hides the bubbles and frees their slots, so each case counts from zero.
    EmojiPopping::Activate(false);
    EmojiPopping::Activate(true);
    s.lot->isSingleLine = c.singleLine;
    s.Only(c.queueIndex);
    s.layer->PopEmoji();
    EXPECT_EQ(s.Shown(), c.pops ? 1 : 0);
  }
  // Every slot in use: nothing more.
  EmojiPopping::Activate(false);
  EmojiPopping::Activate(true);
  s.lot->isSingleLine = true;
  Minion* m = s.Only(0);
  // One passenger is enough to fill every slot: the same one may be picked again while it already
  // has bubbles.
  for (size_t i = 0; i < s.layer->emojiTrans.size(); ++i) s.layer->PopEmoji();
  EXPECT_EQ(s.Shown(), static_cast<int>(s.layer->emojiTrans.size()));
  s.layer->PopEmoji();
  EXPECT_EQ(s.Shown(), static_cast<int>(s.layer->emojiTrans.size()));
  // The bubbles follow the passenger; once it is back in the pool they stay where they were.
  m->transform()->SetPosition({2, 0, -2});
  s.h.RunFrames(2);
  Vector3 want = Vector3{2, 0, -2} + s.layer->offsetFromMinion;
  EXPECT_NEAR((s.layer->emojiTrans[0]->position() - want).magnitude(), 0, 1e-4f);
  JunkPile::ins->Push(m);
  // A bubble still following would now move to x -3 plus the offset; `want` keeps the x of 2 from
  // before the push.
  m->transform()->SetPosition({-3, 0, -2});
  s.h.RunFrames(2);
  EXPECT_NEAR((s.layer->emojiTrans[0]->position() - want).magnitude(), 0, 1e-4f);
  // Their time runs out: every slot free again.
  s.h.RunFor(3);
  EXPECT_EQ(s.Shown(), 0);
  // The flags are checked besides the objects, because a hidden bubble with its flag still set
  // would keep its slot in use.
  for (bool f : s.layer->emojiFlags) EXPECT_FALSE(f);
}

TEST(EmojiPopping, PopsOnItsOwnAtRandomPausesAndHidingFreesAll) {
  EmojiBoard s;
  EmojiPopping::Activate(true);
  s.lot->isSingleLine = true;
  s.Only(0);
  // Time 0 has already passed, so a pop is due at once; 0.1 seconds leaves room for that one pop
  // only.
  s.layer->timePoint = 0;
  s.h.RunFor(0.1);
  EXPECT_EQ(s.Shown(), 1);
  EXPECT_GT(s.layer->timePoint, engine::Time::time) << "the next after a random pause";
  EmojiPopping::Activate(false);
  EXPECT_EQ(s.Shown(), 0);
  for (bool f : s.layer->emojiFlags) EXPECT_FALSE(f);
}

TEST(EmojiPopping, ALayerWithNothingToPickStaysOff) {
  velorim::test::Harness h;
  // Round 0 leaves out the bubbles, round 1 the durations and round 2 the pauses. The other two
  // lists are filled each time, so a single empty list must be enough to keep the layer off.
  for (int broken = 0; broken < 3; ++broken) {
    auto* g = engine::GameObject::Create("Emoji");
    // The object stays off until its lists are set, so activation sees the finished set-up.
    g->SetActive(false);
    auto* layer = g->AddComponent<EmojiPopping>();
    if (broken != 0) {
      auto* bubble = engine::GameObject::Create("Bubble", g->transform());
      layer->emojiObjects.push_back(bubble);
      layer->emojiTrans.push_back(bubble->transform());
    }
    if (broken != 1) layer->durationOptions = {1};
    if (broken != 2) layer->timeSpaceOptions = {1};
    g->SetActive(true);
    EXPECT_FALSE(layer->IsUsable()) << broken;
    EmojiPopping::Activate(true);
    EXPECT_FALSE(g->activeSelf()) << broken;
    // Nothing is expected of this direct call except that it returns although one list is empty.
    layer->PopEmoji();
    engine::Object::Destroy(g);
    // The frame lets the destruction take effect before the next round creates its own layer.
    h.RunFrames(1);
  }
}

TEST(HomeScene, ModelStretchesTallScreensAndLightsPublishTheirPositions) {
  struct Case {
    int width, height;
    float k;
  };
  // The factor is height / width over 16 / 9, but never below 1: 2000 / 1000 gives 2 / 1.7778 =
  // 1.125, while 2048 / 1536 would give 0.75 and stays at 1.
  for (Case c : {Case{1000, 2000, 1.125f}, Case{1080, 1920, 1.0f}, Case{1536, 2048, 1.0f}}) {
    SCOPED_TRACE(c.height);
    velorim::test::Harness h;
    engine::Screen::SetResolution(c.width, c.height);
    auto* root = engine::GameObject::Create("Home");
    root->SetActive(false);
    auto* model = root->AddComponent<Game::Scripts::Bus::HomeModel>();
    auto point = [root](const char* name, Vector3 p) {
      auto* g = engine::GameObject::Create(name, root->transform());
      g->transform()->SetPosition(p);
      return g->transform();
    };
    model->homeCamRefPoint = point("CamRef", {0, 10, 0});
    model->homeCamRestPoint = point("CamRest", {0, 10, -8});
    model->tableRefPoint = point("TableRef", {1, 0, 1});
    model->tableRestPoint = point("TableRest", {1, 0, 5});
    root->SetActive(true);
    // Only the distance from the reference point grows. The camera goes from -8 to -9 at 1.125,
    // and the table, measured from z 1, from 5 to 5.5.
    EXPECT_NEAR(model->homeCamRestPoint->position().z, -8 * c.k, 1e-4f);
    EXPECT_NEAR(model->tableRestPoint->position().z, 1 + 4 * c.k, 1e-4f);
  }
  velorim::test::Harness h;
  auto* g = engine::GameObject::Create("Lights");
  auto* lights = g->AddComponent<HomePointLight>();
  auto* a = engine::GameObject::Create("A");
  a->transform()->SetPosition({1, 2, 3});
  // The two lists run in parallel: the transform at index 0 is published under the key at index 0.
  lights->lightTrans = {a->transform()};
  lights->keys = {"_HomeLight0"};
  h.RunFrames(1);
  engine::Vector4 v = engine::Shader::GetGlobalVector("_HomeLight0");
  EXPECT_FLOAT_EQ(v.x, 1);
  EXPECT_FLOAT_EQ(v.z, 3);
  EXPECT_FLOAT_EQ(v.w, 0);
}

}  // namespace
