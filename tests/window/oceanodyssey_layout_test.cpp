// Doduz Orezuva's table as a player sees it on a tall phone: every row's rank, name, score and
// prize inside the screen and apart, the milestone bar's fill drawn at its progress, and the
// finished table's header (rank, prize, Claim) inside the screen, clear of the banner.
#include <string>

#include "WindowGame.h"
#include "engine/ui/Image.h"
#include "framework/ProgressBarPro.h"
#include "framework/UIManager.h"
#include "liveops/oceanodyssey/ButtonOceanOdyssey.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/InprogressSection.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "liveops/oceanodyssey/ProgressBar.h"
#include "passengers/TransportCenter.h"
#include "shell/CanvasHome.h"
#include "shell/CanvasVictory.h"

namespace window_test {
namespace {

using engine::GameObject;
namespace OO = LiveOps::OceanOdyssey;

// The slack, 1 pixel unless given, widens `out` on each of its four sides, so edges that differ by
// rounding still pass. With `out` starting at 0, an `in` starting at -1 is inside and one starting
// at -1.5 is not.
bool Inside(const Box& in, const Box& out, float slack = 1) {
  return in.x0 >= out.x0 - slack && in.x1 <= out.x1 + slack && in.y0 >= out.y0 - slack && in.y1 <= out.y1 + slack;
}
// The comparisons are strict, so boxes that merely touch do not overlap: 0 to 10 beside 10 to 20
// gives false.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

class OceanOdysseyLayout : public WindowGame {
 protected:
  /// A player at level 46 on a Wednesday, enrolled by one win, with the table open.
  OO::InprogressSection* OpenTable() {
    Start(46);
    // The steps here use EXPECT because ASSERT needs a function that returns void. A failed step
    // is recorded and the next one still runs, so callers check the returned pointer.
    EXPECT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 5.0));
    // With a zero offset the local and the UTC day agree, so the date below is a Wednesday by
    // either clock.
    h->SetUtcOffsetMinutes(0);
    h->SetDeviceUtc(2026, 12, 30, 10, 0, 0);
    EXPECT_TRUE(ClickNamed("PlayButton"));
    EXPECT_TRUE(RunUntil(
        [] {
          return Game::Scripts::Bus::TransportCenter::cur && Game::Scripts::Bus::TransportCenter::cur->IsGamePlaying;
        },
        20.0));
    // The level is won by a direct call instead of being played, which is why play must have begun
    // before this point.
    Game::Scripts::Bus::TransportCenter::cur->WinHandle();
    EXPECT_TRUE(RunUntil([] { return UIManager::IsUICanvasOpened<CanvasVictory>(); }, 10.0));
    GrandManager::ins->IntoHome();
    EXPECT_TRUE(RunUntil([] { return CanvasHome::cur && CanvasHome::cur->gameObject()->activeInHierarchy(); }, 10.0));
    Frames(240);
    UIManager::CloseAllUI<CanvasHome>();
    return Reopen();
  }
  // Also used once the event is over, to get the section afresh. Returns null when the screen does
  // not open within 5 seconds.
  OO::InprogressSection* Reopen() {
    CanvasHome::cur->btn_OceanOdyssey->Btn_OpenCanvas();
    if (!RunUntil([] { return UIManager::IsUICanvasOpened<CanvasOceanOdyssey>(); }, 5.0)) return nullptr;
    Frames(240);
    auto* screen = UIManager::GetUICanvas<CanvasOceanOdyssey>();
    // The tutorial panel may be up over the table. It is dismissed first, and a visit without it
    // goes straight on.
    if (screen->tutorialPanel && screen->tutorialPanel->activeSelf()) {
      ClickNamed("HowToPlay");
      Frames(30);
    }
    return screen->GetSection<OO::InprogressSection>();
  }
  Box ScreenBox() const {
    return {0, 0, float(window->renderer().frameWidth()), float(window->renderer().frameHeight())};
  }
  // A path that is not found gives null, but `root` itself must not be null.
  static GameObject* Child(GameObject* root, const char* path) {
    engine::Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
};

TEST_F(OceanOdysseyLayout, RowsAndBarsStayInsideATallPhone) {
  OO::InprogressSection* table = OpenTable();
  ASSERT_NE(table, nullptr);
  Shot("layout_ocean_odyssey");
  const Box screen = ScreenBox();
  const Box list = BoxOf(table->contentRect.get());
  int rows = 0;
  for (int i = 0; i < table->playerCardParent->childCount(); ++i) {
    GameObject* row = table->playerCardParent->GetChild(i)->gameObject();
    // A row cut by the list's edge is left out as well, so `rows` counts whole rows.
    if (!row->activeInHierarchy() || !Inside(BoxOf(row), list)) continue;  // scrolled out of the list
    ++rows;
    const std::string at = "row " + std::to_string(i + 1);
    for (const char* part : {"CardRoot/Rank", "CardRoot/Medal1", "CardRoot/Name", "CardRoot/Score", "CardRoot/Prize1",
                             "CardRoot/Prize4"}) {
      GameObject* g = Child(row, part);
      // A part that is missing or hidden in this row is passed over.
      if (g && g->activeInHierarchy()) {
        EXPECT_TRUE(Inside(BoxOf(g), screen)) << at << " " << part << " cut";
      }
    }
    // Name and Score are needed in each counted row: their lookups go to BoxOf without a null
    // check.
    EXPECT_FALSE(Overlap(BoxOf(Child(row, "CardRoot/Name")), BoxOf(Child(row, "CardRoot/Score")))) << at;
  }
  // Without this minimum an empty list would pass, since the loop would have checked nothing.
  EXPECT_GE(rows, 8);

  for (const char* slot : {"x1", "x100"}) {
    GameObject* g = Child(table->gameObject(), (std::string("MultiplierBar/") + slot).c_str());
    ASSERT_NE(g, nullptr) << slot;
    EXPECT_TRUE(Inside(BoxOf(g), screen)) << slot << " cut";
  }
  // The milestone bar's fill is drawn at its progress (1 point of the first 5).
  engine::Image* fill = table->_progressBar->_bar->image.get();
  ASSERT_NE(fill, nullptr);
  // Type and amount are checked together, since the amount describes a partial picture just for a
  // Filled image.
  EXPECT_EQ(fill->type, engine::Image::Type::Filled);
  EXPECT_NEAR(fill->fillAmount(), 0.2f, 0.01f);
}

TEST_F(OceanOdysseyLayout, TheFinishedHeaderStaysClearOfTheBanner) {
  // The returned table is used for the null check alone; the finished one is fetched by Reopen
  // below.
  ASSERT_NE(OpenTable(), nullptr);
  OceanOdysseyDataFragment::cur->CheatSetPlayerLeaderboardRank(7);
  // The finished flag is polled, as the rank set above need not have taken effect by the next
  // line.
  ASSERT_TRUE(RunUntil([] { return OceanOdysseyDataFragment::cur->data().hasFinishedEvent; }, 20.0));
  Frames(30);
  OO::InprogressSection* table = Reopen();
  ASSERT_NE(table, nullptr);
  Shot("layout_ocean_odyssey_result");
  ASSERT_TRUE(table->finishTable->activeInHierarchy());
  const Box header = BoxOf(table->finishTable.get());
  // The banner strip runs along the bottom edge, 0.07 of the height.
  EXPECT_GE(header.y0, 0.07f * ScreenBox().y1 - 1) << "behind the banner";
  EXPECT_TRUE(Inside(header, ScreenBox()));
  for (const char* part : {"RewardPanel/OceanOdysseyClaim", "FinalPrize4", "FinalRank"}) {
    GameObject* g = Child(table->finishTable.get(), part);
    ASSERT_NE(g, nullptr) << part;
    // Unlike the parts of a row, these must exist and be showing.
    EXPECT_TRUE(g->activeInHierarchy()) << part;
    EXPECT_TRUE(Inside(BoxOf(g), header)) << part << " outside the header";
  }
  EXPECT_FALSE(Overlap(BoxOf(Child(table->finishTable.get(), "FinalPrize4")),
                       BoxOf(Child(table->finishTable.get(), "RewardPanel/OceanOdysseyClaim"))));
}

}  // namespace
}  // namespace window_test
