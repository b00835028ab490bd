// Doduz Orezuva's event screen: the start page, the table page with the streak and milestone bars
// and the 50 rows, the rank prize page, a tutorial page and the how-to-play overlay. The prize
// lists and the milestone track come from the store (assets/liveops/OceanOdysseyDataFragment).
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/ProgressBarPro.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/EventConfig.h"
#include "liveops/oceanodyssey/FindPlayerSection.h"
#include "liveops/oceanodyssey/InprogressSection.h"
#include "liveops/oceanodyssey/MultiplierBar.h"
#include "liveops/oceanodyssey/OceanOdysseyTimer.h"
#include "liveops/oceanodyssey/PlayerCard.h"
#include "liveops/oceanodyssey/ProgressBar.h"
#include "liveops/oceanodyssey/RewardBundleItem.h"
#include "liveops/oceanodyssey/StartSection.h"
#include "liveops/oceanodyssey/TutorialSection.h"
#include "liveops/oceanodyssey/VictorySection.h"
#include "scenes/MaterialFill.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace OO = LiveOps::OceanOdyssey;

const engine::Color kSea{0.1f, 0.45f, 0.7f, 1};
const engine::Color kDeepSea{0.04f, 0.17f, 0.32f, 1};
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGold{0.95f, 0.78f, 0.2f, 1};
// Also sets where the pinned row sits: half of it above the list's lower edge.
constexpr float kRowHeight = 120.0f;
// Inside the narrowest phone the screen fits (about 880 wide at the 1920 height).
constexpr float kListWidth = 860.0f;
// The number of landing layouts BuildVictory prepares, one for each count of prizes from 1 to 4.
constexpr int kMaxRewardsShown = 4;
// Must equal the number of entries in kKindSprites, since RewardTemplate indexes that array up to
// this count; a larger value would read past its end.
constexpr int kRewardKinds = 5;
// The prize sprites by reward kind (Gold, the three boosters, Live).
const char* const kKindSprites[] = {"ocean_reward_gold", "ocean_reward_refresh", "ocean_reward_clear",
                                    "ocean_reward_sort", "ocean_reward_live"};

// Copies the sprite names in kind order for the row prizes, the progress bar and the result
// header. A kind is an index into this list, so the order has to stay as it is.
std::vector<std::string> KindSprites() { return {std::begin(kKindSprites), std::end(kKindSprites)}; }
// The top three's medals and prize chests.
const char* const kMedalSprites[] = {"leaderboard_medal_1", "leaderboard_medal_2", "leaderboard_medal_3"};
// Index 0 is the first place's chest. The table rows and the result header both show these.
const char* const kPrizeSprites[] = {"ocean_prize_1", "ocean_prize_2", "ocean_prize_3"};

// The screen's animation settings: an asset, alive as long as the program.
OO::EventConfig& ScreenConfig() {
  // Made on the first call and shared by every screen built after it. The screen keeps a bare
  // pointer to it, so it must not be a local of the builder.
  static OO::EventConfig config;
  return config;
}

// Adds a 420 by 130 button that calls a member function of its page. The click handler holds a Ref
// and tests it, so a tap after the page is gone does nothing.
template <class S>
void PageButton(S* page, GameObject* parent, const char* name, Vector2 pos, const char* term, engine::Color color,
                void (S::*handler)()) {
  GameObject* b = ButtonNode(name, parent, {0.5f, 0.5f}, pos, {420, 130}, term, color);
  engine::Ref<S> self(page);
  OnClick(b, [self, handler] {
    if (self) (self.get()->*handler)();
  });
}

/// `g` stretched over its parent.
GameObject* Stretched(GameObject* g) {
  auto* rect = g->GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  // With the anchors apart, the size counts as an excess over the parent. A page made at 1080 by
  // 1920 would otherwise stand out by that much.
  rect->SetSizeDelta({0, 0});
  return g;
}

// Creates a hidden page and appends it to the screen's sections. The order of calls is thus the
// order of the list: Start, FindPlayer, InProgress, Victory, Tutorial. A page added in between
// shifts the ones after it.
template <class T>
T* Page(CanvasOceanOdyssey* screen, GameObject* full, const char* name) {
  GameObject* g = Node(name, full, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  // Switched off before the component is added, so the page is not active while its fields are
  // still empty.
  g->SetActive(false);
  T* page = g->AddComponent<T>();
  screen->eventSections.emplace_back(page);
  return page;
}

// Returns its argument so that a new node can be hidden and stored in one expression.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

GameObject* Picture(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                    engine::Color color) {
  GameObject* g = Node(name, parent, anchor, pos, size);
  g->AddComponent<engine::Image>()->color = color;
  return g;
}

// The white tint leaves the sprite's own colours unchanged.
GameObject* SpritePicture(const char* name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                          const char* sprite) {
  GameObject* g = Picture(name, parent, anchor, pos, size, kWhite);
  g->GetComponent<engine::Image>()->sprite = sprite;
  return g;
}

// Fills the prize column of a row. Entries 0 to 2 of `rewards` are the chests of the top three,
// entry 3 is a tile with an icon and an amount. They share one spot and start hidden, so showing
// two at once would stack them.
void RowPrize(OO::PlayerCard* card, GameObject* root) {
  for (int i = 0; i < 3; ++i)
    card->rewards.emplace_back(Hidden(SpritePicture(("Prize" + std::to_string(i + 1)).c_str(), root, {1, 0.5f},
                                                    {-90, 0}, {90, 90}, kPrizeSprites[i])));
  card->rewards.emplace_back(Hidden(Picture("Prize4", root, {1, 0.5f}, {-90, 0}, {90, 90}, kSea)));
  // Reads rewards[3], so the tile has to be appended before this.
  card->img_booster =
      Node("Booster", card->rewards[3].get(), {0.5f, 0.5f}, {0, 12}, {56, 56})->AddComponent<engine::Image>();
  card->txt_boosterAmount = Label("Amount", card->rewards[3].get(), {0.5f, 0}, {0, 16}, {90, 32}, nullptr, 26);
  card->boosterSprites = KindSprites();
  // The chest is the tap area over the prize picture; only its tooltip box is seen.
  GameObject* chest = ButtonNode("Chest", root, {1, 0.5f}, {-90, 0}, {90, 90}, nullptr, engine::Color{1, 1, 1, 0});
  auto* rewardChest = chest->AddComponent<OO::RewardChest>();
  for (int i = 0; i < 3; ++i) {
    // Shifted left so that the box stays inside the row: its right edge is at -170 + 210 = 40 from
    // the chest's middle, which itself lies 90 from the row's edge, leaving 50.
    GameObject* box =
        Picture(("Box" + std::to_string(i + 1)).c_str(), chest, {0.5f, 0}, {-170, 60}, {420, 140}, kPanel);
    box->AddComponent<engine::Button>();  // a tap inside the open box stays there
    Label("Text", box, {0.5f, 0.5f}, {0, 0}, {390, 120}, "OCEAN_ODYSSEY_BOX_TOP", 32);
    rewardChest->rewardBoxs.emplace_back(Hidden(box));
  }
  OnClick(chest, [ref = engine::Ref<OO::RewardChest>(rewardChest)] {
    if (ref) ref->ShowOrHideBox();
  });
  card->rewardChest = rewardChest;
}

// Builds the row that the table's entries are made from. The template stays inactive, so a copy
// has to be switched on. In the 860 width the columns are medal or rank 15 to 125, avatar 140 to
// 240, name 250 to 550, score 555 to 705 and prize 725 to 815.
OO::PlayerCard* RowTemplate(GameObject* parent) {
  GameObject* g = Node("OceanOdysseyRow", parent, {0.5f, 1}, {0, 0}, {kListWidth, kRowHeight});
  g->SetActive(false);
  auto* card = g->AddComponent<OO::PlayerCard>();
  // The visible parts hang on this inner node because the list's layout places the outer one; a
  // row can be animated here without the layout undoing it.
  GameObject* root = Node("CardRoot", g, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight});
  card->tf_cardRoot = root->transform();
  // Both backgrounds fill the same area and come first, so that the medals, texts and prize lie
  // over them.
  card->playerCardBackground = Picture("PlayerBackground", root, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight}, kGold);
  card->otherCardBackground = Picture("OtherBackground", root, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight}, kPanel);
  // MAX_RANK_MEDAL may not exceed the three entries of kMedalSprites, which this loop indexes.
  for (int i = 0; i < OO::PlayerCard::MAX_RANK_MEDAL; ++i)
    card->ranks.emplace_back(Hidden(SpritePicture(("Medal" + std::to_string(i + 1)).c_str(), root, {0, 0.5f}, {70, 0},
                                                  {90, 90}, kMedalSprites[i])));
  // Shares its place with the medals, so a row should show either the number or a medal.
  card->txt_playerRank = Label("Rank", root, {0, 0.5f}, {70, 0}, {110, 90}, nullptr, 44);
  GameObject* avatar = Node("Avatar", root, {0, 0.5f}, {190, 0}, {100, 100});
  card->icon = Node("Icon", avatar, {0.5f, 0.5f}, {0, 0}, {90, 90})->AddComponent<engine::Image>();
  card->frame = Node("Frame", avatar, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<engine::Image>();
  card->txt_playerName = Label("Name", root, {0, 0.5f}, {400, 0}, {300, 90}, nullptr, 40);
  card->txt_playerScore = Label("Score", root, {1, 0.5f}, {-230, 0}, {150, 90}, nullptr, 44);
  RowPrize(card, root);
  return card;
}

// Builds the streak bar and, below it, the milestone bar, and hands both to the table. The streak
// bar covers 205 to 295 below the page's top, the milestone bar 315 to 405.
void BuildBars(OO::InprogressSection* table, GameObject* g) {
  GameObject* streak = Node("MultiplierBar", g, {0.5f, 1}, {0, -250}, {kListWidth, 90});
  auto* bar = streak->AddComponent<OO::MultiplierBar>();
  const char* names[] = {"x1", "x5", "x10", "x20", "x100"};
  for (int i = 0; i < 5; ++i) {
    // Slots stand 165 apart around the middle: i = 0 gives -330, i = 2 gives 0 and i = 4 gives
    // 330. With a half width of 75 the outer ones reach 405, inside the bar's 430.
    GameObject* slot = Node(names[i], streak, {0.5f, 0.5f}, {(static_cast<float>(i) - 2.0f) * 165.0f, 0}, {150, 80});
    bar->_multipliers.emplace_back(slot->GetComponent<RectTransform>());
    bar->_multiplierTexts.emplace_back(Label("Text", slot, {0.5f, 0.5f}, {0, 0}, {150, 80}, nullptr, 40));
    bar->_multiplierTexts.back()->text = names[i];
  }
  // Starts over the first slot, x1, and is slightly larger than a slot. It is created after the
  // slots and lies over them, so it has to be see-through for the text to show.
  GameObject* frame = Picture("Frame", streak, {0.5f, 0.5f}, {-330, 0}, {160, 90}, engine::Color{1, 1, 1, 0.35f});
  bar->_frame = frame->GetComponent<engine::Image>();
  table->_multiplierBar = bar;

  GameObject* track = Node("ProgressBar", g, {0.5f, 1}, {0, -360}, {kListWidth, 90});
  auto* progress = track->AddComponent<OO::ProgressBar>();
  // The track under the fill; the fill is drawn by the bar's material and shown as a filled image.
  Picture("Track", track, {0.5f, 0.5f}, {-50, 0}, {700, 50}, kPanel);
  // Has exactly the place and size of the track, so the unfilled part shows the track behind it.
  GameObject* fill = Picture("Fill", track, {0.5f, 0.5f}, {-50, 0}, {700, 50}, kSea);
  auto* fillImage = fill->GetComponent<engine::Image>();
  fillImage->material = engine::Material::Create("OceanOdysseyFill", "UI/ProgressFill");
  auto* pro = fill->AddComponent<ProgressBarPro>();
  pro->image = fillImage;
  // MaterialFill and ProgressBarPro are given the same image; that shared image and its material
  // are what link the bar's value to the picture.
  fill->AddComponent<MaterialFill>()->image = fillImage;
  progress->_bar = pro;
  // A filled image changes what is drawn and not its rect, so this text stays centred on the full
  // 700 width at any progress.
  progress->txt_progress = Label("Progress", fill, {0.5f, 0.5f}, {0, 0}, {400, 50}, nullptr, 34);
  GameObject* prize = Picture("Prize", track, {1, 0.5f}, {-50, 0}, {90, 90}, kWhite);
  progress->img_rewardIcon = prize->GetComponent<engine::Image>();
  progress->txt_rewardAmount = Label("Amount", prize, {0.5f, 0}, {0, 10}, {120, 40}, nullptr, 28);
  progress->_rewardSpritesByType = KindSprites();
  progress->go_done =
      Hidden(Label("Done", track, {0.5f, 0.5f}, {0, 0}, {600, 60}, "OCEAN_ODYSSEY_DONE", 36)->gameObject());
  table->_progressBar = progress;
}

// Builds the scrolling list: a frame sized by the page, a masking viewport inside it and a content
// column that grows with its rows. The table gets the frame, the scroll view, the row parent, the
// pin and the row template.
void BuildList(OO::InprogressSection* table, GameObject* g) {
  GameObject* frame = Node("List", g, {0.5f, 0.5f}, {0, -60}, {0, 0});
  auto* frameRect = frame->GetComponent<RectTransform>();
  frameRect->SetAnchors({0, 0}, {1, 1});
  // The list starts 420 below the page's top, 15 under the milestone bar. The two offsets replace
  // the position and size given to Node.
  frameRect->SetOffsetMax({0, -420});
  frameRect->SetOffsetMin({0, OO::InprogressSection::kBannerInset});
  table->contentRect = frameRect;
  GameObject* view = Node("Viewport", frame, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* viewRect = view->GetComponent<RectTransform>();
  viewRect->SetAnchors({0, 0}, {1, 1});
  viewRect->SetSizeDelta({0, 0});
  view->AddComponent<engine::RectMask2D>();  // rows scrolled past the list's edges are not drawn
  GameObject* content = Node("Content", view, {0.5f, 1}, {0, 0}, {kListWidth, 0});
  auto* contentRect = content->GetComponent<RectTransform>();
  // Pivoted at its top edge, so the content grows downwards as rows are added and the first row
  // stays at the top.
  contentRect->SetPivot({0.5f, 1});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->spacing = 8;
  // The height comes from the layout, which is why the node starts at 0. With 50 rows it is 50 *
  // 120 + 49 * 8 = 6392.
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = frame->AddComponent<engine::ScrollRect>();
  scroll->viewport = viewRect;
  scroll->content = contentRect;
  scroll->horizontal = false;
  table->scrollView = scroll;
  table->playerCardParent = contentRect;
  // A child of the frame and not of the content, so it stays put while the list scrolls. Half a
  // row above the lower edge, it makes a row placed there sit flush with the bottom.
  table->fixedPos = Node("Pin", frame, {0.5f, 0}, {0, kRowHeight / 2}, {kListWidth, kRowHeight})->transform();
  // Parented to the page, because under the content the template would sit among the real rows.
  table->playerCardPrefab = RowTemplate(g);
}

// Builds the strip shown when the event is over: final rank, prize and one of two buttons. It
// spans 2.5 to 207.5 above the banner inset and so covers the lowest part of the list frame.
void BuildResultHeader(OO::InprogressSection* table, GameObject* g) {
  // Above the banner's room at the bottom of the list.
  GameObject* finished =
      Picture("Finished", g, {0.5f, 0}, {0, OO::InprogressSection::kBannerInset + 105}, {kListWidth, 205}, kPanel);
  Label("FinalRankTitle", finished, {0, 1}, {170, -40}, {320, 60}, "OCEAN_ODYSSEY_FINAL_RANK", 32);
  table->txt_finalRank = Label("FinalRank", finished, {0, 1}, {170, -125}, {300, 90}, nullptr, 60);
  // The rank's prize between the rank and the button: a chest for the top three, the first prize of
  // ranks 4 to 10 on a tile, nothing for the others.
  for (int i = 0; i < 3; ++i)
    table->rewardChests.emplace_back(Hidden(SpritePicture(("FinalPrize" + std::to_string(i + 1)).c_str(), finished,
                                                          {0.5f, 0.5f}, {-30, 0}, {140, 140}, kPrizeSprites[i])));
  table->rewardChests.emplace_back(Hidden(Picture("FinalPrize4", finished, {0.5f, 0.5f}, {-30, 0}, {140, 140}, kSea)));
  // An empty node for the ranks without a prize, so that the fifth entry can be shown like the
  // others and there is no gap in the indexes.
  table->rewardChests.emplace_back(Hidden(Node("FinalPrize5", finished, {0.5f, 0.5f}, {-30, 0}, {140, 140})));
  // Entry 3 is the tile added above; the icon and amount hang on it and are hidden with it.
  table->img_boosterReward =
      Node("Booster", table->rewardChests[3].get(), {0.5f, 0.5f}, {0, 10}, {90, 90})->AddComponent<engine::Image>();
  table->txt_boosterAmount = Label("Amount", table->rewardChests[3].get(), {0.5f, 0}, {0, 10}, {120, 40}, nullptr, 30);
  table->boosterSprites = KindSprites();
  table->finishTable = Hidden(finished);
  // The claim and continue panels take the same place, so one of them should be shown at a time.
  // Across the 860 width the rank takes 20 to 320, the prize 330 to 470 and the button panel 500
  // to 840.
  GameObject* claim = Node("RewardPanel", finished, {1, 0.5f}, {-190, 0}, {340, 180});
  PageButton(table, claim, "OceanOdysseyClaim", {0, 0}, "OCEAN_ODYSSEY_CLAIM", kGreen,
             &OO::InprogressSection::Btn_ClaimReward);
  // PageButton returns nothing and makes buttons 420 wide, too wide for this 340 panel. The button
  // is therefore fetched as child 0 and narrowed, which relies on it being the first thing added
  // to the panel.
  claim->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({320, 130});
  table->rewardPanel = Hidden(claim);
  GameObject* next = Node("ContinuePanel", finished, {1, 0.5f}, {-190, 0}, {340, 180});
  PageButton(table, next, "OceanOdysseyContinue", {0, 0}, "OCEAN_ODYSSEY_CONTINUE", kBlue,
             &OO::InprogressSection::Btn_Continue);
  next->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({320, 130});
  table->continuePanel = Hidden(next);
}

// Puts the table page together from top to bottom. The result header comes after the list because
// it overlaps the list's lower end, and the loading text comes last to lie over both.
void BuildTable(CanvasOceanOdyssey* screen, GameObject* full) {
  auto* table = Page<OO::InprogressSection>(screen, full, "InProgress");
  GameObject* g = table->gameObject();
  Label("Title", g, {0.5f, 1}, {0, -130}, {kListWidth, 100}, "OCEAN_ODYSSEY_TITLE", 64);
  GameObject* running = Node("Running", g, {0.5f, 1}, {0, -190}, {kListWidth, 50});
  auto* timer = running->AddComponent<OceanOdysseyTimer>();
  timer->txt_time = Label("Time", running, {0.5f, 0.5f}, {0, 0}, {kListWidth, 50}, nullptr, 34);
  // Holds just the timer line; the bars and the list are children of the page, so hiding this
  // leaves them in view.
  table->inprogressTable = running;
  BuildBars(table, g);
  BuildList(table, g);
  BuildResultHeader(table, g);
  table->loadingPanel =
      Hidden(Label("Loading", g, {0.5f, 0.5f}, {0, 0}, {600, 100}, "OCEAN_ODYSSEY_LOADING", 48)->gameObject());
}

// Builds the inactive template for one won prize. The icons are in kind order on the same spot and
// start hidden, so the one at the prize's kind has to be switched on.
OO::RewardBundleItem* RewardTemplate(GameObject* parent) {
  GameObject* g = Node("OceanOdysseyReward", parent, {0.5f, 0.5f}, {0, 0}, {160, 200});
  g->SetActive(false);
  auto* item = g->AddComponent<OO::RewardBundleItem>();
  for (int i = 0; i < kRewardKinds; ++i)
    item->icons.emplace_back(Hidden(
        SpritePicture(("Icon" + std::to_string(i)).c_str(), g, {0.5f, 1}, {0, -60}, {120, 120}, kKindSprites[i])));
  item->amount = Label("Amount", g, {0.5f, 0}, {0, 35}, {160, 60}, nullptr, 40);
  return item;
}

// Builds the prize page: a chest to tap, the landing places for the prizes and a close button. The
// hint and the close button start hidden, so the page has to reveal each at its moment.
void BuildVictory(CanvasOceanOdyssey* screen, GameObject* full) {
  auto* victory = Page<OO::VictorySection>(screen, full, "Victory");
  GameObject* g = victory->gameObject();
  Label("Title", g, {0.5f, 1}, {0, -260}, {kListWidth, 100}, "OCEAN_ODYSSEY_VICTORY", 64);
  GameObject* chest = ButtonNode("Chest", g, {0.5f, 0.5f}, {0, 250}, {420, 420}, nullptr, kGold);
  auto* graphic = chest->AddComponent<engine::SkeletonGraphic>();
  graphic->skeletonDataAsset =
      engine::Resources::Load<engine::SkeletonDataAsset>("liveops/skeletons/OceanOdysseyChest");
  victory->chestGraphic = graphic;
  engine::Ref<OO::VictorySection> self(victory);
  OnClick(chest, [self] {
    if (self) self->Btn_ClaimReward();
  });
  victory->go_tapToContinue = Hidden(
      Label("TapToOpen", g, {0.5f, 0.5f}, {0, -60}, {kListWidth, 80}, "OCEAN_ODYSSEY_TAP_OPEN", 44)->gameObject());
  GameObject* close = ButtonNode("VictoryClose", g, {0.5f, 0.5f}, {0, -700}, {420, 130}, "OCEAN_ODYSSEY_CLOSE", kGreen);
  OnClick(close, [self] {
    if (self) self->Btn_Close();
  });
  victory->go_claimButton = Hidden(close);
  // Prizes start from the chest and land under Rewards, which is 550 below it.
  victory->rewardSpawnPoint = chest->transform();
  GameObject* landing = Node("Rewards", g, {0.5f, 0.5f}, {0, -300}, {1000, 240});
  victory->rewardDestinationParent = landing->transform();
  victory->singleRewardSpawnParent = landing->transform();
  // The layout for n prizes is entry n - 1 and holds n positions, so a count must be from 1 to
  // kMaxRewardsShown.
  for (int n = 1; n <= kMaxRewardsShown; ++n) {
    OO::RewardPositionsLayout layoutForN;
    for (int i = 0; i < n; ++i) {
      // Centres the row on 0: one prize gets 0, two get -110 and 110, four get -330, -110, 110 and
      // 330. The cast comes before the halving, because in integers 1 / 2 is 0 and two prizes
      // would land at 0 and 220.
      const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * 220.0f;
      layoutForN.positions.emplace_back(
          Node(("At" + std::to_string(n) + "_" + std::to_string(i)).c_str(), landing, {0.5f, 0.5f}, {x, 0}, {10, 10})
              ->transform());
    }
    victory->targetPositionsByItemCount.push_back(std::move(layoutForN));
  }
  victory->rewardBundleItemPrefab = RewardTemplate(g);
}

// The overlay is itself one screen-wide button, so a tap on the shade closes it. It is hidden here
// and has to be switched on to be read.
void BuildOverlay(CanvasOceanOdyssey* screen, GameObject* full) {
  GameObject* overlay = Stretched(ButtonNode("HowToPlay", full, {0.5f, 0.5f}, {0, 0}, {0, 0}, nullptr, kShade));
  Label("Text", overlay, {0.5f, 0.5f}, {0, 0}, {kListWidth - 60, 900}, "OCEAN_ODYSSEY_TUTORIAL", 44);
  OnClick(overlay, [self = engine::Ref<CanvasOceanOdyssey>(screen)] {
    if (self) self->HideTutPanel();
  });
  screen->tutorialPanel = Hidden(overlay);
}

// Builds the event screen in drawing order: backdrop, pages, exit button, how-to-play overlay. The
// pages all start hidden, so one must be opened before anything but the backdrop and the exit
// button is seen.
void BuildOceanOdyssey(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasOceanOdyssey>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kDeepSea;  // the event's own backdrop over the home
  screen->_eventConfig = &ScreenConfig();

  auto* start = Page<OO::StartSection>(screen, full, "Start");
  Label("Title", start->gameObject(), {0.5f, 1}, {0, -260}, {kListWidth, 110}, "OCEAN_ODYSSEY_TITLE", 68);
  Label("Body", start->gameObject(), {0.5f, 0.5f}, {0, 200}, {kListWidth, 300}, "OCEAN_ODYSSEY_INTRO", 44);
  PageButton(start, start->gameObject(), "OceanOdysseyStart", {0, -500}, "OCEAN_ODYSSEY_START", kGreen,
             &OO::StartSection::Btn_Start);
  // Gets no content in this builder but still takes the second place among the sections.
  Page<OO::FindPlayerSection>(screen, full, "FindPlayer");
  BuildTable(screen, full);
  BuildVictory(screen, full);
  auto* tutorial = Page<OO::TutorialSection>(screen, full, "Tutorial");
  Label("Text", tutorial->gameObject(), {0.5f, 0.5f}, {0, 200}, {kListWidth, 500}, "OCEAN_ODYSSEY_TUTORIAL", 44);
  PageButton(tutorial, tutorial->gameObject(), "OceanOdysseyBack", {0, -500}, "OCEAN_ODYSSEY_BACK", kBlue,
             &OO::TutorialSection::Btn_BackToProgress);
  // Belongs to the screen and not to a page, so it stays while pages change. Created after them,
  // it lies on top and can be tapped on each one.
  OnClick(ButtonNode("OceanOdysseyExit", full, {1, 1}, {-75, -75}, {110, 110}, nullptr, kRed),
          [self = engine::Ref<CanvasOceanOdyssey>(screen)] {
            if (self) self->Btn_Exit();
          });
  // Comes after the exit button so that the open overlay covers that too. It is no section, so the
  // loop below passes it by; it has already been stretched.
  BuildOverlay(screen, full);
  // Every page as wide as the phone, so that the rows and bars stay inside a narrow screen.
  for (auto& section : screen->eventSections)
    if (section) Stretched(section->gameObject());
}

}  // namespace

// Gives the private builder its public name, which has to stay the same as the one used to open
// the screen.
void RegisterOceanOdysseyTemplates() { engine::Templates::Register("CanvasOceanOdyssey", BuildOceanOdyssey); }

}  // namespace velorim::scenes
