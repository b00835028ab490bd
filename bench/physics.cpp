// Physics queries on a board-sized scene: 300 box colliders (a 15 x 20 grid of vehicles, some
// turned), the casts the board makes when it looks for blockers.
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"

using namespace engine;

namespace {

class Board {
 public:
  explicit Board(bool autoSync) {
    engine_ = std::make_unique<Engine>();
    Debug::SetConsoleEnabled(false);
    Physics::SetAutoSyncTransforms(autoSync);
    GameObject* root = GameObject::Create("Board");
    for (int i = 0; i < 300; ++i) {
      GameObject* g = GameObject::Create("Vehicle", root->transform());
      g->layer = 8;
      g->transform()->SetLocalPosition({(i % 15) * 1.1f - 7.7f, 0, (i / 15) * 1.6f - 16});
      g->transform()->SetLocalEulerAngles({0, (i % 7 == 0) ? 90.0f : (i % 5 == 0 ? 45.0f : 0.0f), 0});
      auto* box = g->AddComponent<BoxCollider>();
      box->size = {0.62f, 0.52f, 1.27f};
    }
    Physics::SyncTransforms();
  }

 private:
  std::unique_ptr<Engine> engine_;
};

// One vehicle's blocker search: a box of its width cast forward 20 units among 300 colliders.
void BM_BoxCast300(benchmark::State& state) {
  Board board(state.range(0) != 0);
  RaycastHit hit;
  for (auto _ : state) {
    bool found = Physics::BoxCast({0.1f, 0, -15}, {0.25f, 0.25f, 0.25f}, Vector3::forward(), hit,
                                  Quaternion::identity(), 20, 1 << 8);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(hit.distance);
  }
}
BENCHMARK(BM_BoxCast300)->ArgName("autoSync")->Arg(0)->Arg(1);

// The same cast collecting every hit along the column.
void BM_BoxCastAll300(benchmark::State& state) {
  Board board(state.range(0) != 0);
  for (auto _ : state) {
    auto hits = Physics::BoxCastAll({0.1f, 0, -15}, {0.25f, 0.25f, 0.25f}, Vector3::forward(), Quaternion::identity(),
                                    20, 1 << 8);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_BoxCastAll300)->ArgName("autoSync")->Arg(0)->Arg(1);

// A diagonal cast with no distance limit, turned 30 degrees: the bounds pre-check helps least.
void BM_BoxCastDiagonalUnbounded300(benchmark::State& state) {
  Board board(false);
  Quaternion turn = Quaternion::Euler(0, 30, 0);
  for (auto _ : state) {
    auto hits = Physics::BoxCastAll({-8, 0, -17}, {0.3f, 0.3f, 0.3f}, {1, 0, 1}, turn);
    benchmark::DoNotOptimize(hits.data());
  }
}
BENCHMARK(BM_BoxCastDiagonalUnbounded300);

// A tap: a camera ray from above onto the board.
void BM_Raycast300(benchmark::State& state) {
  Board board(false);
  RaycastHit hit;
  for (auto _ : state) {
    bool found = Physics::Raycast(Ray({0.1f, 30, -10}, Vector3(0, -1, 0.3f)), hit, 2000);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_Raycast300);

// The slide's search box.
void BM_OverlapBox300(benchmark::State& state) {
  Board board(false);
  for (auto _ : state) {
    auto found = Physics::OverlapBox({0, 0, -10}, {0.5f, 1, 6}, Quaternion::identity(), 1 << 8);
    benchmark::DoNotOptimize(found.data());
  }
}
BENCHMARK(BM_OverlapBox300);

}  // namespace
