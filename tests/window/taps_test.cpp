// Taps in the window as a player makes them: quick clicks (press and release in one frame) on a
// busy board reach the vehicles exactly as headless taps do, and script lines tap a chosen
// vehicle or a board point.
#include "WindowGame.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasHome.h"
#include "window/Script.h"

namespace window_test {
namespace {

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Vector2;

class WindowTaps : public WindowGame {
 protected:
  /// Home at 0-based `level`, then Play: true once the level is played.
  bool IntoLevel(int level, int w = 540, int ht = 1170) {
    Start(level, w, ht);
    if (!RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0))
      return false;
    Frames(30);
    GameObject* play = GameObject::Find("PlayButton");
    if (!play) return false;
    Click(BoxOf(play).centre(), false);
    if (!RunUntil([] { return TransportCenter::cur && TransportCenter::cur->IsGamePlaying; }, 20.0)) return false;
    Frames(90);
    return true;
  }
  /// The vehicles still on the board that a tap can move (way free) or bump (blocked).
  static std::vector<Bus*> Waiting(bool free) {
    std::vector<Bus*> out;
    for (auto& b : BusStation::cur->activeBus)
      if (b && b->gameObject()->activeInHierarchy() && b->IsStayOnBusZone && b->IsTouchable && !b->IsLockBus() &&
          !b->CurrentParkSlot && (b->GetNextNode() == nullptr) == free)
        out.push_back(b.get());
    return out;
  }
  /// What a press at the vehicle's screen point hits, for the failure message.
  static std::string HitAt(Vector2 p) {
    const engine::RaycastResult r = engine::EventSystem::current().Raycast(p);
    GameObject* g = r.gameObject.get();
    return g ? g->name + (r.module == engine::RaycastResult::Module::UI ? " (UI)" : " (world)") : "nothing";
  }
};

TEST_F(WindowTaps, QuickClicksOnABusyBoardMoveEveryFreeVehicleAndBumpEveryBlockedOne) {
  ASSERT_TRUE(IntoLevel(284));  // level 285: a busy board
  Shot("taps_busy_level");
  int moved = 0, shook = 0, bumped = 0;
  for (int tap = 0; tap < 9; ++tap) {
    std::vector<Bus*> free = Waiting(true);
    if (free.empty() || !TransportCenter::cur->IsGamePlaying) break;
    Bus* bus = free[static_cast<size_t>(tap) % free.size()];
    engine::Ref<Bus> ref(bus);
    const Vector2 p = ScreenOf(bus->transform()->position());
    const std::string hit = HitAt(p);
    ParkSlot* slot = nullptr;
    const bool full = ParkingLot::cur->IsAllSlotTaken(slot);
    Click(p, tap % 2 == 0);
    Frames(3);
    if (full) {
      // No slot free: the vehicle shakes in its place (the refusal shows).
      EXPECT_TRUE(ref && ref->IsStayOnBusZone && ref->shakeTween.IsActive())
          << ref->gameObject()->name << " hit " << hit;
      ++shook;
      Frames(63);
      continue;
    }
    Frames(63);  // 1.1 s in all
    EXPECT_TRUE(!ref || !ref->IsStayOnBusZone) << ref->gameObject()->name << " at " << p.ToString() << " hit " << hit;
    moved += !ref || !ref->IsStayOnBusZone;
  }
  EXPECT_GE(moved + shook, 9) << "every click answered";
  EXPECT_GE(moved, 3);
  EXPECT_FALSE(Conveyor::cur && Conveyor::cur->isManualBoosting) << "no click left the belt's boost held";

  for (int tap = 0; tap < 3; ++tap) {
    std::vector<Bus*> blocked = Waiting(false);
    if (blocked.empty() || !TransportCenter::cur->IsGamePlaying) break;
    Bus* bus = blocked[static_cast<size_t>(tap) % blocked.size()];
    const Vector2 p = ScreenOf(bus->transform()->position());
    const std::string hit = HitAt(p);
    Click(p, true);
    Frames(2);
    EXPECT_TRUE(bus->moveTween.IsActive() || !bus->IsTouchable) << bus->gameObject()->name << " hit " << hit;
    bumped += bus->moveTween.IsActive() || !bus->IsTouchable;
    Frames(90);
    EXPECT_TRUE(bus->IsTouchable && bus->IsStayOnBusZone) << "back in its place, touchable";
  }
  EXPECT_GT(bumped, 0);
}

TEST_F(WindowTaps, ScriptTapsTheBoardsVehicleNAndABoardPoint) {
  ASSERT_TRUE(IntoLevel(284));
  std::vector<Bus*> free = Waiting(true);
  ASSERT_GE(free.size(), 2u);
  // The level's vehicles carry their place in the level as their names.
  int index = -1;
  for (size_t i = 0; i < BusStation::cur->activeBus.size(); ++i)
    if (BusStation::cur->activeBus[i].get() == free[0]) index = static_cast<int>(i);
  ASSERT_GE(index, 0);
  EXPECT_EQ(free[0]->gameObject()->name, "Vehicle " + std::to_string(index));
  engine::Ref<Bus> first(free[0]), second(free[1]);
  const engine::Vector3 at = second->transform()->position();
  auto script = std::make_unique<velorim::window::Script>();
  std::string error;
  const double t = engine::Time::unscaledTime;
  ASSERT_TRUE(script->Load(std::to_string(t) + " tap vehicle " + std::to_string(index) + "\n" + std::to_string(t + 1) +
                               " tap world " + std::to_string(at.x) + " " + std::to_string(at.z) + "\n",
                           error))
      << error;
  window->SetScript(std::move(script));
  Frames(30);
  EXPECT_FALSE(first && first->IsStayOnBusZone) << "vehicle " << index << " drove off";
  EXPECT_TRUE(second && second->IsStayOnBusZone) << "the board point is not tapped yet";
  Frames(60);
  EXPECT_FALSE(second && second->IsStayOnBusZone) << "the vehicle at the board point drove off";
}

TEST(WindowScriptTaps, VehicleAndWorldTapsNeedTheirNumbers) {
  velorim::window::Script script;
  std::string error;
  EXPECT_TRUE(script.Load("1 tap vehicle 0\n2 tap world -1.5 3\n3 tap PlayButton\n", error)) << error;
  for (const char* bad :
       {"1 tap vehicle", "1 tap vehicle x", "1 tap vehicle -1", "1 tap world 2", "1 tap world 1 2 3"}) {
    EXPECT_FALSE(script.Load(std::string("0 back\n") + bad + "\n", error)) << bad;
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace window_test
