// Where the board and the screens' bars fall on the screen, on the booted game: the camera framing
// keeps every vehicle and park slot of every shipped level clear of the in-level booster bar and
// of the top bars, and the top bar's boxes never overlap, at the phone, tablet and wide sizes. The
// slide's vehicles scroll in from off the screen: only those inside its touchable window, with the
// window's part of its belt and its counter, must be on the screen and clear of the bars.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellGame.h"
#include "board/items/BusSlide.h"
#include "board/level/ResolutionFitter.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "passengers/BusStation.h"
#include "player/LivesRect.h"
#include "shell/CanvasFloatingStuff.h"
#include "shell/CanvasGamePlay.h"
#include "shell/CanvasHome.h"

namespace {

using engine::Vector2;
using engine::Vector3;

/// A rectangle of screen pixels (origin bottom-left).
struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Add(Vector2 p) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  float centreY() const { return (y0 + y1) / 2; }
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(float w, float h) const { return x0 >= 0 && y0 >= 0 && x1 <= w && y1 <= h; }
  std::string ToString() const {
    return "[" + std::to_string(x0) + ", " + std::to_string(y0) + " .. " + std::to_string(x1) + ", " +
           std::to_string(y1) + "]";
  }
};

Box BoxOf(const engine::RectTransform* rt) {
  engine::Canvas* c = engine::FindCanvas(rt);
  const engine::Camera* cam = c ? c->eventCamera() : nullptr;
  Box b;
  for (const Vector3& p : rt->GetWorldCorners()) b.Add(engine::RectTransformUtility::WorldToScreenPoint(cam, p));
  return b;
}
Box BoxOf(const engine::GameObject* go) { return BoxOf(dynamic_cast<const engine::RectTransform*>(go->transform())); }

/// The world corners of a collider's box.
std::vector<Vector3> CornersOf(const engine::BoxCollider& col) {
  std::vector<Vector3> out;
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f})
        out.push_back(
            col.transform()->TransformPoint(col.center + Vector3(col.size.x * x, col.size.y * y, col.size.z * z)));
  return out;
}

/// The world corners of the box from `lo` to `hi`.
std::vector<Vector3> CornersOf(Vector3 lo, Vector3 hi) {
  std::vector<Vector3> out;
  for (float x : {lo.x, hi.x})
    for (float y : {lo.y, hi.y})
      for (float z : {lo.z, hi.z}) out.push_back({x, y, z});
  return out;
}

struct Size {
  const char* what;
  int w, h;
};
const Size kSizes[] = {
    {"phone 540 x 1170", 540, 1170}, {"phone 1080 x 2400", 1080, 2400},
    {"phone 21:9", 1080, 2520},      {"phone 16:9", 1080, 1920},
    {"tablet", 1536, 2048},          {"wide 1024 x 768", 1024, 768},
};

class ScreenLayout : public shell_test::ShellGame {
 protected:
  void TearDown() override { AdsManager::isNoAds = false; }
  /// The screen at the size, laid out by one frame (screens size their full-size rects then).
  void Lay(const Size& s) {
    engine::Screen::SetResolution(s.w, s.h);
    h->RunFrames(1);
    engine::Canvas::ForceUpdateCanvases();
  }
};

TEST_F(ScreenLayout, EveryShippedLotStaysClearOfTheBars) {
  Start();  // a new player: the first level, with its in-level screen
  ASSERT_TRUE(
      h->RunUntil([] { return CanvasGamePlay::cur && CanvasGamePlay::cur->gameObject()->activeInHierarchy(); }, 10.0));
  CanvasFloatingStuff* top = UIManager::OpenUI<CanvasFloatingStuff>();  // pop-ups show it over a level
  ASSERT_NE(top, nullptr);
  h->RunFrames(2);
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  // The booster tutorials add vehicles of their own at level start: only the files' vehicles.
  levels->gameData.isSwapCarTutShowed = levels->gameData.isVipBusTutShowed = levels->gameData.isSwapMinionTutShowed =
      true;
  gm().adsConfig.bannerLevelIndex = 0;  // a banner may show on every level

  // Every shipped level's vehicles, as world boxes; the board stands still while the screen changes.
  // A slide's vehicles count wherever they stand inside the touchable window over a whole turn of
  // the platform; its belt (the window's part) and its counter count as boxes of their own.
  struct Level {
    int index;
    std::vector<std::vector<Vector3>> vehicles;
    std::vector<std::pair<std::string, std::vector<Vector3>>> slide;
  };
  using Game::Scripts::Bus::BusSlide;
  std::vector<Level> boards;
  int slideLevels = 0;
  for (size_t i = 0; i < levels->busLevelSoList.size(); ++i) {
    levels->gameData.level = static_cast<int>(i);
    ASSERT_TRUE(levels->LoadLevel()) << "level " << i;
    Level l{static_cast<int>(i), {}, {}};
    for (const auto& b : Game::Scripts::Bus::BusStation::cur->activeBus)
      if (b && !b->IsSlideBus && b->gameObject()->activeInHierarchy() && b->boxCollider)
        l.vehicles.push_back(CornersOf(*b->boxCollider));
    ASSERT_FALSE(l.vehicles.empty());
    BusSlide* slide = BusSlide::cur.get();
    if (slide && slide->IsActive && !slide->busList.empty()) {
      ++slideLevels;
      const engine::Vector2 window = slide->touchableMinMaxX;
      const float p0 = slide->MovingPer();
      for (int step = 0; step < slide->ActiveMovingCount * 8; ++step) {
        slide->PlaceCarriers(static_cast<float>(step) / 8);
        for (const auto& b : slide->busList) {
          const float x = b->transform()->position().x;
          if (x > window.x && x < window.y) l.slide.push_back({"slide vehicle", CornersOf(*b->boxCollider)});
        }
      }
      slide->PlaceCarriers(p0);
      const engine::Mesh* belt = slide->slideObject->GetComponent<engine::MeshFilter>()->sharedMesh;
      const Vector3 c = slide->slideObject->transform()->TransformPoint(belt->boundsCenter());
      const Vector3 half = belt->boundsSize() * 0.5f;
      l.slide.push_back(
          {"belt", CornersOf({window.x, c.y - half.y, c.z - half.z}, {window.y, c.y + half.y, c.z + half.z})});
      const Vector3 count = slide->countText->transform()->position();
      l.slide.push_back({"counter", {count}});
    }
    boards.push_back(std::move(l));
  }
  EXPECT_GT(slideLevels, 0) << "the shipped slide levels are covered";
  std::vector<std::vector<Vector3>> slots;
  for (const auto& slot : Game::Scripts::Bus::ParkingLot::cur->parkSlots)
    slots.push_back(CornersOf(*slot->GetComponent<engine::BoxCollider>()));

  for (const Size& s : kSizes) {
    for (bool banner : {true, false}) {
      SCOPED_TRACE(std::string(s.what) + (banner ? ", banner allowed" : ", no ads"));
      AdsManager::isNoAds = !banner;
      Lay(s);
      Game::Scripts::Bus::ResolutionFitter::cur->Apply();
      CanvasGamePlay::CheckBoosterPosStatic();
      CanvasGamePlay::cur->RefreshLevelIndexFromProfile();
      engine::Canvas::ForceUpdateCanvases();

      CanvasGamePlay* play = CanvasGamePlay::cur.get();
      std::vector<std::pair<std::string, Box>> bars = {
          {"booster bar", BoxOf(play->boosterParentRect.get())},
          {"in-level settings", BoxOf(play->settingButton.get())},
          {"top bar", BoxOf(top->topRect.get())},
          {"gold box", BoxOf(top->goldRect.get())},
      };
      if (play->levelTextHolder->activeInHierarchy())
        bars.push_back({"level label", BoxOf(play->levelTextHolder.get())});
      const engine::Camera* cam = engine::Camera::main();
      auto screenBox = [cam](const std::vector<Vector3>& corners) {
        Box b;
        for (const Vector3& p : corners) {
          const Vector3 q = cam->WorldToScreenPoint(p);
          b.Add({q.x, q.y});
        }
        return b;
      };
      const auto w = static_cast<float>(s.w), hgt = static_cast<float>(s.h);
      // The map's top edge lies under the top bars, and the level label midway between it and the
      // safe top.
      const auto* fitter = Game::Scripts::Bus::ResolutionFitter::cur.get();
      const float mapTop = cam->WorldToScreenPoint(fitter->upperMapLimit->position()).y;
      for (size_t k = 1; k < bars.size(); ++k) EXPECT_LT(mapTop, bars[k].second.y0) << bars[k].first;
      if (play->levelTextHolder->activeInHierarchy()) {
        const engine::Rect safe = engine::Screen::safeArea();
        EXPECT_NEAR(BoxOf(play->levelTextHolder.get()).centreY(), (mapTop + safe.y + safe.height) / 2, 1.0f);
      }
      for (size_t k = 0; k < slots.size(); ++k) {
        const Box b = screenBox(slots[k]);
        EXPECT_TRUE(b.Inside(w, hgt)) << "slot " << k << " " << b.ToString();
        for (const auto& [name, bar] : bars) EXPECT_FALSE(b.Overlaps(bar)) << "slot " << k << " under the " << name;
      }
      int faults = 0;
      for (const Level& l : boards)
        for (size_t k = 0; k < l.vehicles.size() && faults < 5; ++k) {
          const Box b = screenBox(l.vehicles[k]);
          bool clear = b.Inside(w, hgt);
          EXPECT_TRUE(clear) << "level " << l.index << " vehicle " << k << " off the screen " << b.ToString();
          for (const auto& [name, bar] : bars) {
            const bool under = b.Overlaps(bar);
            EXPECT_FALSE(under) << "level " << l.index << " vehicle " << k << " " << b.ToString() << " under the "
                                << name << " " << bar.ToString();
            clear = clear && !under;
          }
          faults += clear ? 0 : 1;
        }
      for (const Level& l : boards)
        for (size_t k = 0; k < l.slide.size() && faults < 5; ++k) {
          const auto& [what, corners] = l.slide[k];
          const Box b = screenBox(corners);
          bool clear = b.Inside(w, hgt);
          EXPECT_TRUE(clear) << "level " << l.index << " " << what << " off the screen " << b.ToString();
          for (const auto& [name, bar] : bars) {
            const bool under = b.Overlaps(bar);  // a point (the counter's) overlaps when it lies inside
            EXPECT_FALSE(under) << "level " << l.index << " " << what << " " << b.ToString() << " under the " << name
                                << " " << bar.ToString();
            clear = clear && !under;
          }
          faults += clear ? 0 : 1;
        }
    }
  }
}

TEST_F(ScreenLayout, TheTopBarBoxesNeverOverlap) {
  StartAt(8);  // a returning player, home
  ASSERT_TRUE(h->RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
  CanvasFloatingStuff* top = CanvasFloatingStuff::cur.get();
  ASSERT_TRUE(top && top->gameObject()->activeInHierarchy());
  for (const Size& s : kSizes) {
    for (bool plus : {true, false}) {
      SCOPED_TRACE(std::string(s.what) + (plus ? ", gold plus shown" : ", no gold plus"));
      CanvasFloatingStuff::SetPlusIcon(plus);
      Lay(s);
      const std::pair<const char*, Box> boxes[] = {
          {"gold", BoxOf(top->goldRect.get())},
          {"lives", BoxOf(top->livesRect->gameObject())},
          {"settings", BoxOf(top->settingButton.get())},
      };
      for (size_t i = 0; i < std::size(boxes); ++i) {
        EXPECT_TRUE(boxes[i].second.Inside(static_cast<float>(s.w), static_cast<float>(s.h)))
            << boxes[i].first << " " << boxes[i].second.ToString();
        for (size_t j = i + 1; j < std::size(boxes); ++j)
          EXPECT_FALSE(boxes[i].second.Overlaps(boxes[j].second))
              << boxes[i].first << " " << boxes[i].second.ToString() << " meets " << boxes[j].first << " "
              << boxes[j].second.ToString();
      }
    }
  }
}

}  // namespace
