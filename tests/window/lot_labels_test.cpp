// The lot's labels in a real window: the passengers-left count on the station's stop board and the
// level plate are drawn where they stand, clear of the belt, the lineups, the vehicles and the
// screen's bars.
#include <algorithm>
#include <string>
#include <vector>

#include "WindowGame.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"

namespace window_test {
namespace {

using namespace Game::Scripts::Bus;
using engine::Vector2;
using engine::Vector3;

bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }
std::string Show(const Box& b) {
  return "[" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + " .. " + std::to_string(b.x1) + ", " +
         std::to_string(b.y1) + "]";
}

class LotLabelsTest : public WindowGame {
 protected:
  /// The screen box of world points.
  static Box ScreenBox(const std::vector<Vector3>& world) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vector3& p : world) {
      const Vector2 s = ScreenOf(p);
      b = {std::min(b.x0, s.x), std::min(b.y0, s.y), std::max(b.x1, s.x), std::max(b.y1, s.y)};
    }
    return b;
  }
  std::vector<engine::Color32> Grab(const Box& b) const {
    std::vector<engine::Color32> px;
    for (int y = static_cast<int>(b.y0); y < static_cast<int>(b.y1); ++y)
      for (int x = static_cast<int>(b.x0); x < static_cast<int>(b.x1); ++x) px.push_back(Pixel({float(x), float(y)}));
    return px;
  }
  /// The pixels the label's text puts on the screen, around its point: the frame with the text
  /// against the frame without it. Their box; n counts them.
  Box DrawnBy(engine::Text& label, int& n) {
    const Vector3 at = label.transform()->position();
    const float em = label.fontSize * engine::Text::kWorldUnitsPerFontSize;
    const float emPx = (ScreenOf(at + engine::Camera::main()->transform()->up() * em) - ScreenOf(at)).magnitude();
    const Vector2 p = ScreenOf(at);
    const Box around{p.x - 1.6f * emPx, p.y - 0.8f * emPx, p.x + 1.6f * emPx, p.y + 0.8f * emPx};
    Frames(1);
    const auto with = Grab(around);
    const std::string text = label.text;
    label.text.clear();
    Frames(1);
    const auto without = Grab(around);
    label.text = text;
    Frames(1);
    Box drawn{1e9f, 1e9f, -1e9f, -1e9f};
    n = 0;
    size_t i = 0;
    for (int y = static_cast<int>(around.y0); y < static_cast<int>(around.y1); ++y)
      for (int x = static_cast<int>(around.x0); x < static_cast<int>(around.x1); ++x, ++i) {
        const engine::Color32 a = with[i], b = without[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60) continue;
        ++n;
        drawn = {std::min(drawn.x0, float(x)), std::min(drawn.y0, float(y)), std::max(drawn.x1, float(x + 1)),
                 std::max(drawn.y1, float(y + 1))};
      }
    return drawn;
  }
};

TEST_F(LotLabelsTest, PassengersLeftAndLevelNumberAreDrawnClearOfTheBoard) {
  Start(-1, 540, 960);  // a 16:9 phone: its layout leaves the level number to the lot
  ASSERT_TRUE(RunUntil([] { return ParkingLot::cur && ParkingLot::cur->MinionsLeft() > 0; }, 10.0));
  Frames(30);
  Shot("lot_labels");
  ParkingLot& lot = *ParkingLot::cur;
  ASSERT_TRUE(lot.minionCountText && lot.currentLevelText);
  EXPECT_EQ(lot.minionCountText->text, std::to_string(lot.MinionsLeft()));
  EXPECT_EQ(lot.currentLevelText->text, "1");
  ASSERT_TRUE(lot.showLevelTextObject->activeInHierarchy());

  // What a label must keep clear of: the belt with its trays, the lineups with their rows (each a
  // band around its path, rows standing 0.5 high), every vehicle on the board.
  auto band = [](ConveyorPath* path) {
    std::vector<Vector3> points;
    for (float d = 0; d <= path->TotalLength(); d += 0.1f)
      for (Vector3 o :
           {Vector3{-0.5f, 0, -0.5f}, Vector3{0.5f, 0.5f, 0.5f}, Vector3{-0.5f, 0.5f, 0.5f}, Vector3{0.5f, 0, -0.5f}})
        points.push_back(path->GetPositionAtDistance(d) + o);
    return ScreenBox(points);
  };
  const Box belt = band(Conveyor::cur->conveyorPath.get());
  std::vector<Box> lineups;
  for (auto& l : LineupArea::cur->lineUps)
    if (l && l->lineupPath) lineups.push_back(band(l->lineupPath.get()));
  ASSERT_EQ(lineups.size(), 3u);
  std::vector<Box> vehicles;
  for (auto& b : BusStation::cur->activeBus) {
    if (!b || !b->gameObject()->activeInHierarchy() || !b->boxCollider) continue;
    std::vector<Vector3> corners;
    const Vector3 c = b->boxCollider->center, h = b->boxCollider->size * 0.5f;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f})
          corners.push_back(b->transform()->TransformPoint({c.x + sx * h.x, c.y + sy * h.y, c.z + sz * h.z}));
    vehicles.push_back(ScreenBox(corners));
  }
  ASSERT_FALSE(vehicles.empty());

  for (engine::Text* label : {lot.minionCountText.get(), lot.currentLevelText.get()}) {
    const std::string name = label->gameObject()->name;
    int n = 0;
    const Box drawn = DrawnBy(*label, n);
    EXPECT_GT(n, 20) << name << " \"" << label->text << "\" is drawn at its place";
    if (n == 0) continue;
    EXPECT_FALSE(CoveredByUI(drawn.centre())) << name << " under a screen bar";
    EXPECT_FALSE(Overlap(drawn, belt)) << name << " " << Show(drawn) << " over the belt " << Show(belt);
    for (const Box& l : lineups) EXPECT_FALSE(Overlap(drawn, l)) << name << " over a lineup at " << Show(l);
    for (const Box& v : vehicles) EXPECT_FALSE(Overlap(drawn, v)) << name << " over a vehicle at " << Show(v);
  }
}

}  // namespace
}  // namespace window_test
