// The weekly mini-game in a real window, entered from home the way a player does: the play camera
// shows the places a player must see on a phone and on a tablet (the loading spot, the passenger
// queue from its head to its tail, the sub line's, every parked vehicle), on every map.
#include <string>
#include <vector>

#include "WindowGame.h"
#include "framework/UIManager.h"
#include "framework/UnbiasedTime.h"
#include "minigame/CanvasMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusStation.h"
#include "shell/CameraCon.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasHome.h"
#include "shell/GrandManager.h"

namespace window_test {
namespace {

using engine::Vector3;

class MinigameView : public WindowGame {
 protected:
  /// Home at level 60 in a window of w x ht, then the home's mini-game button and a free play;
  /// false (and a test failure) when play does not open.
  bool Play(int w, int ht) {
    Start(60, w, ht);
    if (HasFatalFailure()) return false;
    h->SetDeviceUtc(2025, 10, 14, 12, 0, 0);  // week 0
    UnbiasedTime::SetIsValidTime(true);
    GrandManager::ins->IntoHomeHandle();  // home again, on that day
    if (!RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 10.0))
      return false;
    UIManager::CloseAllUIExcept<CanvasHome, CanvasFloatingStuff>();
    Frames(2);
    Frames(60);
    UIManager::CloseAllUIExcept<CanvasHome, CanvasFloatingStuff>();
    Frames(2);
    if (!ClickNamed("MinigameButton") || !RunUntil([] { return CanvasMinigame::IsOpen; }, 5.0)) return false;
    Frames(30);
    if (!ClickNamed("MinigamePlay")) return false;
    return RunUntil([] { return CountryPatrol::cur && CountryPatrol::cur->IsGamePlaying; }, 15.0);
  }
  /// Where a world point is drawn, as a fraction of the window (0 ... 1 inside it).
  engine::Vector2 OnScreen(Vector3 p) const {
    const Vector3 s = CameraCon::ins->cam->WorldToScreenPoint(p);
    return {s.x / static_cast<float>(w), s.y / static_cast<float>(ht)};
  }
  /// Every named point lies inside the window, clear of its edges by `margin` of its width.
  void ExpectInView(const std::vector<std::pair<std::string, Vector3>>& points, const std::string& where) const {
    constexpr float margin = 0.02f;
    for (const auto& [name, p] : points) {
      const engine::Vector2 s = OnScreen(p);
      EXPECT_TRUE(s.x > margin && s.x < 1 - margin && s.y > margin && s.y < 1 - margin)
          << where << ": " << name << " (" << p.x << ", " << p.z << ") drawn at " << s.x << ", " << s.y;
    }
  }
  int w = 0, ht = 0;
};

TEST_F(MinigameView, ThePlayCameraShowsTheQueuesTheLoadingSpotsAndTheVehiclesOnAPhoneAndATablet) {
  for (auto [width, height] : {std::pair{540, 1170}, std::pair{600, 800}}) {
    w = width, ht = height;
    const std::string where = std::to_string(w) + "x" + std::to_string(ht);
    ASSERT_TRUE(Play(w, ht)) << where;
    HighwayPort& port = *HighwayPort::cur;
    Shot("minigame_play_" + where);
    std::vector<std::pair<std::string, Vector3>> vehicles;
    for (const auto& bus : MiniBusStation::cur->activeBus)
      vehicles.push_back({"a parked vehicle", bus->transform()->position()});
    ExpectInView(vehicles, where);
    // A tap on a free vehicle of the head passenger's colour: it drives to the loading spot, in
    // view, and the passengers walk over to it.
    MiniBus* match = nullptr;
    for (const auto& bus : MiniBusStation::cur->activeBus)
      if (!match && bus->color == MiniBusStation::cur->GetNumAndColorOfMinion().second && bus->BlockedBuses.empty())
        match = bus.get();
    ASSERT_TRUE(match) << where;
    Click({OnScreen(match->transform()->position()).x * static_cast<float>(w),
           OnScreen(match->transform()->position()).y * static_cast<float>(ht)});
    ASSERT_TRUE(RunUntil([&] { return !match->IsStayOnBusZone; }, 5.0)) << where << ": the tapped vehicle arrives";
    Frames(40);
    Shot("minigame_boarding_" + where);
    EXPECT_GT(match->CurrentMinionNum, 0) << where << ": boarding";
    ExpectInView({{"the vehicle at the loading spot", match->transform()->position()}}, where);
    for (size_t k = 0; k < port.restTransList.size(); ++k) {
      port.SetupMap(static_cast<int32_t>(k));
      const std::string map = where + " map " + std::to_string(k);
      ASSERT_FALSE(port.minionsStandPos.empty()) << map;
      std::vector<std::pair<std::string, Vector3>> points = {{"the loading spot", port.restTrans->position()},
                                                             {"the queue's head", port.minionsStandPos.front()},
                                                             {"the queue's tail", port.minionsStandPos.back()},
                                                             {"the queue's exit point", port.minionExitPoint}};
      for (const auto& lane : port.mapMainLines) {
        if (!lane->isForSubLine) continue;
        points.push_back({"the sub line's head", port.subMinionsStandPos.front()});
        points.push_back({"the sub line's tail", port.subMinionsStandPos.back()});
        if (lane->restTrans) points.push_back({"the sub lane's loading spot", lane->restTrans->position()});
      }
      ExpectInView(points, map);
    }
  }
}

}  // namespace
}  // namespace window_test
