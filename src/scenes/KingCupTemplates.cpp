// King Cup's screens: the event screen with its five pages, the table row, the flying reward, and
// the home screen's King Cup button with its tokens. The prize lists come from
// assets/liveops/KingCupRewards.json.
#include <functional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "engine/media/Particles.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "liveops/kingcup/ButtonKingCup.h"
#include "liveops/kingcup/CanvasKingCup.h"
#include "liveops/kingcup/FindPlayerSection.h"
#include "liveops/kingcup/InprogressSection.h"
#include "liveops/kingcup/PlayerCard.h"
#include "liveops/kingcup/RewardBundleItem.h"
#include "liveops/kingcup/RewardObject.h"
#include "liveops/kingcup/StartSection.h"
#include "liveops/kingcup/TutorialSection.h"
#include "liveops/kingcup/VictorySection.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"
#include "shell/CanvasHome.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
namespace KC = LiveOps::KingCup;

const engine::Color kGold{0.95f, 0.78f, 0.2f, 1};
// The row template and the pin both use these two sizes, so a card placed on the pin covers the
// same area as a card in the list.
constexpr float kRowHeight = 130.0f;
constexpr float kListWidth = 960.0f;
// Sizes both the colour table and the icon loop in RewardTemplate. Raising it without adding a
// colour still compiles, and the extra icon gets a default-made colour.
constexpr int kRewardKinds = 4;
// BuildVictory makes one landing layout for each count from 1 up to this number, so a prize with
// five items would have no layout of its own.
constexpr int kMaxRewardsShown = 4;

struct RewardsFile {
  std::vector<KC::RewardBundleList> rewardBundleLists;
  VELORIM_FIELDS(RewardsFile, rewardBundleLists)
};

// Makes a button that calls a member function of the page. S is deduced from both the page and the
// handler, so the handler has to be declared in the page's own class: a pointer to an inherited
// method has the base class's type and the deduction fails. The click captures a Ref and tests it
// first, so a tap after the page is gone does nothing.
template <class S>
GameObject* PageButton(S* page, GameObject* parent, const char* name, Vector2 pos, const char* term,
                       engine::Color color, void (S::*handler)()) {
  GameObject* b = ButtonNode(name, parent, {0.5f, 0.5f}, pos, {420, 130}, term, color);
  engine::Ref<S> self(page);
  OnClick(b, [self, handler] {
    if (self) (self.get()->*handler)();
  });
  return b;
}

// Creates a hidden page and appends its section to the screen's eventSections. The order of the
// calls therefore fixes the index of a section in that list.
template <class T>
T* Page(CanvasKingCup* screen, GameObject* full, const char* name) {
  GameObject* g = Node(name, full, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
  // Switched off before the section is attached, so the page is not on show while its fields are
  // still being filled in.
  g->SetActive(false);
  T* page = g->AddComponent<T>();
  screen->eventSections.emplace_back(page);
  return page;
}

// Hides a node and hands the same pointer back, so that a node can be hidden and stored in one
// expression.
GameObject* Hidden(GameObject* g) {
  g->SetActive(false);
  return g;
}

// Builds the inactive card that the table keeps as playerCardPrefab. The visible parts hang from
// CardRoot, one level below the card itself, so the card can move its contents without moving its
// own node.
KC::PlayerCard* RowTemplate(GameObject* parent) {
  GameObject* g = Node("KingCupRow", parent, {0.5f, 1}, {0, 0}, {kListWidth, kRowHeight});
  g->SetActive(false);
  auto* card = g->AddComponent<KC::PlayerCard>();
  GameObject* root = Node("CardRoot", g, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight});
  card->tf_cardRoot = root->transform();
  // The two backgrounds have the same place and size and both are left active here, unlike the
  // medals and gifts, which start hidden. The card holds them in separate fields and can show the
  // one it needs.
  GameObject* own = Node("PlayerBackground", root, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight});
  own->AddComponent<engine::Image>()->color = kGold;
  card->playerCardBackground = own;
  GameObject* other = Node("OtherBackground", root, {0.5f, 0.5f}, {0, 0}, {kListWidth, kRowHeight});
  other->AddComponent<engine::Image>()->color = kPanel;
  card->otherCardBackground = other;
  // The medals lie on one spot, shared with the rank label below, and start hidden. Index i in
  // ranks belongs to the node named Medal i + 1: index 0 is gold, index 1 blue, and the rest
  // orange.
  for (int i = 0; i < KC::PlayerCard::MAX_RANK_MEDAL; ++i) {
    GameObject* medal = Node(("Medal" + std::to_string(i + 1)).c_str(), root, {0, 0.5f}, {70, 0}, {90, 90});
    medal->AddComponent<engine::Image>()->color = i == 0 ? kGold : (i == 1 ? kBlue : kOrange);
    card->ranks.emplace_back(Hidden(medal));
  }
  card->txt_playerRank = Label("Rank", root, {0, 0.5f}, {70, 0}, {110, 90}, nullptr, 44);
  GameObject* avatar = Node("Avatar", root, {0, 0.5f}, {190, 0}, {100, 100});
  card->icon = Node("Icon", avatar, {0.5f, 0.5f}, {0, 0}, {90, 90})->AddComponent<engine::Image>();
  card->frame = Node("Frame", avatar, {0.5f, 0.5f}, {0, 0}, {100, 100})->AddComponent<engine::Image>();
  card->txt_playerName = Label("Name", root, {0, 0.5f}, {440, 0}, {380, 90}, nullptr, 40);
  card->txt_playerScore = Label("Score", root, {1, 0.5f}, {-260, 0}, {160, 90}, nullptr, 44);
  // The gifts share the chest's spot at the right edge. They start hidden, while the chest stays
  // active.
  for (int i = 0; i < KC::PlayerCard::MAX_REWARD_GIFT; ++i) {
    GameObject* gift = Node(("Gift" + std::to_string(i + 1)).c_str(), root, {1, 0.5f}, {-90, 0}, {80, 80});
    gift->AddComponent<engine::Image>()->color = kOrange;
    card->rewards.emplace_back(Hidden(gift));
  }
  GameObject* chest = ButtonNode("Chest", root, {1, 0.5f}, {-90, 0}, {90, 90}, nullptr, kOrange);
  auto* rewardChest = chest->AddComponent<KC::RewardChest>();
  // Indices 0 to 2 carry the TOP text and index 3 the TOP10 text, so the order of rewardBoxs
  // matters. The boxes are children of the chest button and open to its upper left.
  for (int i = 0; i < 4; ++i) {
    GameObject* box = Node(("Box" + std::to_string(i + 1)).c_str(), chest, {0.5f, 0}, {-200, 60}, {420, 140});
    box->AddComponent<engine::Image>()->color = kPanel;
    box->AddComponent<engine::Button>();  // a tap inside the open box stays there
    Label("Text", box, {0.5f, 0.5f}, {0, 0}, {400, 120}, i < 3 ? "KING_CUP_BOX_TOP" : "KING_CUP_BOX_TOP10", 32);
    rewardChest->rewardBoxs.emplace_back(Hidden(box));
  }
  engine::Ref<KC::RewardChest> chestRef(rewardChest);
  OnClick(chest, [chestRef] {
    if (chestRef) chestRef->ShowOrHideBox();
  });
  card->rewardChest = rewardChest;
  return card;
}

// Builds the table page for both of its states: the Today label goes with a running contest, the
// Finished panel with its rank, chest and buttons goes with an ended one. InprogressSection gets
// references to both and does the switching.
void BuildTable(CanvasKingCup* screen, GameObject* full) {
  auto* table = Page<KC::InprogressSection>(screen, full, "InProgress");
  GameObject* g = table->gameObject();
  Label("Title", g, {0.5f, 1}, {0, -140}, {900, 100}, "KING_CUP_TITLE", 64);
  GameObject* frame = Node("List", g, {0.5f, 0.5f}, {0, -60}, {0, 0});
  auto* frameRect = frame->GetComponent<RectTransform>();
  // With the anchors stretched over the page, the two offsets alone set the frame: 260 units below
  // the top and 168 above the bottom. On a page 1920 high that leaves 1492. They replace the
  // position and the zero size given to Node.
  frameRect->SetAnchors({0, 0}, {1, 1});
  frameRect->SetOffsetMax({0, -260});
  frameRect->SetOffsetMin({0, 168});
  // Despite its name, contentRect is the outer frame of the list. The rect that scrolls and holds
  // the cards is playerCardParent.
  table->contentRect = frameRect;
  table->inprogressTable = Label("Today", g, {0.5f, 1}, {0, -220}, {900, 70}, "KING_CUP_TODAY", 40)->gameObject();
  GameObject* finished = Node("Finished", g, {0.5f, 0}, {0, 130}, {1080, 260});
  finished->AddComponent<engine::Image>()->color = kPanel;
  Label("FinalRankTitle", finished, {0.5f, 1}, {-250, -50}, {500, 70}, "KING_CUP_FINAL_RANK", 40);
  table->txt_finalRank = Label("FinalRank", finished, {0.5f, 1}, {-250, -130}, {300, 90}, nullptr, 64);
  // Four chests stacked on one point, all hidden, told apart by index: 0 gold, 1 red, 2 blue, 3
  // green. Changing the order changes which chest a given index shows.
  for (int i = 0; i < 4; ++i) {
    GameObject* chest =
        Node(("FinalChest" + std::to_string(i + 1)).c_str(), finished, {0.5f, 1}, {120, -110}, {140, 140});
    chest->AddComponent<engine::Image>()->color = i == 3 ? kGreen : (i == 1 ? kRed : (i == 0 ? kGold : kBlue));
    table->rewardChests.emplace_back(Hidden(chest));
  }
  table->finishTable = Hidden(finished);
  GameObject* view = Node("Viewport", frame, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* viewRect = view->GetComponent<RectTransform>();
  viewRect->SetAnchors({0, 0}, {1, 1});
  viewRect->SetSizeDelta({0, 0});
  GameObject* content = Node("Content", view, {0.5f, 1}, {0, 0}, {kListWidth, 0});
  auto* contentRect = content->GetComponent<RectTransform>();
  // The pivot sits on the top edge, so the content grows downwards as cards are added and the
  // first card stays at the top.
  contentRect->SetPivot({0.5f, 1});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  layout->spacing = 8;
  // The content starts with zero height and takes its height from the cards. Ten cards that keep
  // their 130 units, with nine gaps of 8, need 1372.
  auto* fitter = content->AddComponent<engine::ContentSizeFitter>();
  fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = frame->AddComponent<engine::ScrollRect>();
  scroll->viewport = viewRect;
  scroll->content = contentRect;
  scroll->horizontal = false;
  table->scrollView = scroll;
  table->playerCardParent = contentRect;
  // The pin is a child of the frame and not of the content, so it stays put while the list
  // scrolls. Its centre is half a row above the bottom anchor, which rests a card's lower edge on
  // the frame's lower edge.
  table->fixedPos = Node("Pin", frame, {0.5f, 0}, {0, kRowHeight / 2}, {kListWidth, kRowHeight})->transform();
  // The template hangs from the page, outside the content, so the layout group does not count it
  // as a card.
  table->playerCardPrefab = RowTemplate(g);
  GameObject* loading = Label("Loading", g, {0.5f, 0.5f}, {0, 0}, {600, 100}, "KING_CUP_LOADING", 48)->gameObject();
  table->loadingPanel = Hidden(loading);
  // The claim and continue panels take the same place and both start hidden. They are children of
  // Finished, so neither can be seen until that panel is shown too.
  GameObject* claim = Node("RewardPanel", finished, {1, 0.5f}, {-230, 0}, {440, 220});
  PageButton(table, claim, "KingCupClaim", {0, 0}, "KING_CUP_CLAIM", kGreen, &KC::InprogressSection::Btn_ClaimReward);
  table->rewardPanel = Hidden(claim);
  GameObject* next = Node("ContinuePanel", finished, {1, 0.5f}, {-230, 0}, {440, 220});
  PageButton(table, next, "KingCupContinue", {0, 0}, "KING_CUP_CONTINUE", kBlue, &KC::InprogressSection::Btn_Continue);
  table->continuePanel = Hidden(next);
}

// Builds the inactive prize item that VictorySection keeps as its prefab. The icons overlap and
// start hidden, so showing one by its index in icons picks the picture; the amount label is shared
// by all kinds.
RewardBundleItem* RewardTemplate(GameObject* parent) {
  GameObject* g = Node("KingCupReward", parent, {0.5f, 0.5f}, {0, 0}, {160, 200});
  g->SetActive(false);
  auto* item = g->AddComponent<RewardBundleItem>();
  const engine::Color colours[kRewardKinds] = {kGold, kBlue, kGreen, kOrange};
  for (int i = 0; i < kRewardKinds; ++i) {
    GameObject* icon = Node(("Icon" + std::to_string(i)).c_str(), g, {0.5f, 1}, {0, -60}, {120, 120});
    icon->AddComponent<engine::Image>()->color = colours[i];
    item->icons.emplace_back(Hidden(icon));
  }
  item->amount = Label("Amount", g, {0.5f, 0}, {0, 35}, {160, 60}, nullptr, 40);
  return item;
}

// Builds the prize page: a chest to tap, the spot the prizes leave from, the places they land on,
// and a panel for a lost claim. The prize lists are read last and moved into the section.
void BuildVictory(CanvasKingCup* screen, GameObject* full) {
  auto* victory = Page<KC::VictorySection>(screen, full, "Victory");
  GameObject* g = victory->gameObject();
  Label("Title", g, {0.5f, 1}, {0, -260}, {900, 100}, "KING_CUP_VICTORY", 64);
  GameObject* chest = ButtonNode("Chest", g, {0.5f, 0.5f}, {0, 250}, {420, 420}, nullptr, kGold);
  auto* graphic = chest->AddComponent<engine::SkeletonGraphic>();
  graphic->skeletonDataAsset = engine::Resources::Load<engine::SkeletonDataAsset>("liveops/skeletons/KingCupChest");
  victory->chestGraphic = graphic;
  engine::Ref<KC::VictorySection> self(victory);
  OnClick(chest, [self] {
    if (self) self->Btn_ClaimReward();
  });
  victory->go_tapToContinue =
      Hidden(Label("TapToOpen", g, {0.5f, 0.5f}, {0, -60}, {900, 80}, "KING_CUP_TAP_OPEN", 44)->gameObject());
  GameObject* close = ButtonNode("VictoryClose", g, {0.5f, 0.5f}, {0, -700}, {420, 130}, "KING_CUP_CLOSE", kGreen);
  OnClick(close, [self] {
    if (self) self->Btn_Close();
  });
  // The field is called go_claimButton, but it holds the close button, whose tap calls Btn_Close.
  // Claiming is done by tapping the chest.
  victory->go_claimButton = Hidden(close);
  GameObject* lost = Node("ClaimLost", g, {0.5f, 0.5f}, {0, -300}, {900, 360});
  lost->AddComponent<engine::Image>()->color = kPanel;
  Label("Text", lost, {0.5f, 1}, {0, -90}, {860, 160}, "KING_CUP_CLAIM_LOST", 40);
  PageButton(victory, lost, "KingCupClaimAgain", {0, -100}, "KING_CUP_CLAIM_AGAIN", kGreen,
             &KC::VictorySection::Btn_ClaimAgain);
  victory->go_claimLost = Hidden(lost);
  victory->rewardSpawnPoint = chest->transform();
  GameObject* landing = Node("Rewards", g, {0.5f, 0.5f}, {0, -300}, {1000, 240});
  victory->rewardDestinationParent = landing->transform();
  // Entry n - 1 of targetPositionsByItemCount holds n places, so the loop must run upwards from 1
  // without gaps.
  for (int n = 1; n <= kMaxRewardsShown; ++n) {
    KC::RewardPositionsLayout layoutForN;
    for (int i = 0; i < n; ++i) {
      // Centres n places 220 units apart. For n = 3 this gives -220, 0 and 220; for n = 4 it gives
      // -330, -110, 110 and 330. The halving is done in floats, since an integer 3 / 2 would shift
      // an even row sideways.
      const float x = (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * 220.0f;
      layoutForN.positions.emplace_back(
          Node(("At" + std::to_string(n) + "_" + std::to_string(i)).c_str(), landing, {0.5f, 0.5f}, {x, 0}, {10, 10})
              ->transform());
    }
    victory->targetPositionsByItemCount.push_back(std::move(layoutForN));
  }
  victory->rewardBundleItemPrefab = RewardTemplate(g);
  if (auto json = engine::Resources::ReadJson("liveops/KingCupRewards")) {
    // The section's lists are replaced when the JSON deserialises, and otherwise stay as they
    // were. The warning below covers just the case where the file could not be read.
    if (auto file = engine::JsonConvert::DeserializeObject<RewardsFile>(json->dump()))
      victory->rewardBundleLists = std::move(file->rewardBundleLists);
  } else {
    engine::Debug::LogWarning("King Cup: liveops/KingCupRewards is missing; the victory page pays nothing");
  }
}

// Fills an empty root with the whole event screen. ScreenRoot sets full, so it has to run before
// anything is parented to full.
void BuildKingCup(GameObject& root) {
  GameObject* full = nullptr;
  auto* screen = ScreenRoot<CanvasKingCup>(root, 40, full);
  full->AddComponent<engine::Image>()->color = kShade;
  engine::Ref<CanvasKingCup> self(screen);

  // The Page calls from here on set the indices in eventSections: Start 0, FindPlayer 1,
  // InProgress 2, Victory 3, Tutorial 4. Moving a call renumbers the pages.
  auto* start = Page<KC::StartSection>(screen, full, "Start");
  Label("Title", start->gameObject(), {0.5f, 1}, {0, -260}, {900, 110}, "KING_CUP_TITLE", 68);
  Label("Body", start->gameObject(), {0.5f, 0.5f}, {0, 200}, {900, 300}, "KING_CUP_INTRO", 44);
  PageButton(start, start->gameObject(), "KingCupStart", {0, -500}, "KING_CUP_START", kGreen,
             &KC::StartSection::Btn_Start);
  Page<KC::FindPlayerSection>(screen, full, "FindPlayer");
  BuildTable(screen, full);
  BuildVictory(screen, full);
  auto* tutorial = Page<KC::TutorialSection>(screen, full, "Tutorial");
  Label("Text", tutorial->gameObject(), {0.5f, 0.5f}, {0, 200}, {900, 500}, "KING_CUP_TUTORIAL", 44);
  PageButton(tutorial, tutorial->gameObject(), "KingCupBack", {0, -500}, "KING_CUP_BACK", kBlue,
             &KC::TutorialSection::Btn_BackToProgress);
  PageButton(tutorial, tutorial->gameObject(), "KingCupTutorialClose", {420, 860}, nullptr, kRed,
             &KC::TutorialSection::Btn_Close);

  // Exit and Info belong to the full-screen node and not to a page, so hiding or changing a page
  // leaves them in place.
  OnClick(ButtonNode("KingCupExit", full, {0.5f, 0.5f}, {420, 860}, {110, 110}, nullptr, kRed), [self] {
    if (self) self->Btn_Exit();
  });
  OnClick(ButtonNode("KingCupInfo", full, {0.5f, 0.5f}, {-420, 860}, {110, 110}, nullptr, kBlue), [self] {
    if (self) self->Btn_Tutorial();
  });
}

}  // namespace

// Adds the event button to the home screen and stores it in btn_KingCup. ButtonKingCup sits on the
// outer node, with the picture, state labels, burst and token as its children.
void AddHomeKingCupButton(CanvasHome* home, GameObject* full) {
  GameObject* g = Node("KingCupButton", HomeColumn(full, true), {1, 0.5f}, {-110, 0}, {180, 180});
  auto* button = g->AddComponent<ButtonKingCup>();
  auto* picture = Node("Picture", g, {0.5f, 0.5f}, {0, 0}, {180, 180})->AddComponent<engine::SkeletonGraphic>();
  picture->skeletonDataAsset = engine::Resources::Load<engine::SkeletonDataAsset>("liveops/skeletons/KingCupButton");
  button->button = picture;
  // The state labels are stored in the order start, play, open, and all begin hidden. The term
  // serves as both node name and text key.
  for (const char* term : {"KING_CUP_BUTTON_START", "KING_CUP_BUTTON_PLAY", "KING_CUP_BUTTON_OPEN"})
    button->objs_buttonState.emplace_back(
        Hidden(Label(term, g, {0.5f, 0.5f}, {0, -70}, {180, 60}, term, 30)->gameObject()));
  GameObject* burst = Node("Burst", g, {0.5f, 0.5f}, {0, 0}, {10, 10});
  button->particle = burst->AddComponent<engine::ParticleSystem>();
  burst->SetActive(false);
  GameObject* token = Node("KingCupToken", g, {0.5f, 0.5f}, {0, 0}, {60, 60});
  token->AddComponent<engine::Image>()->color = kGold;
  // The token's flight lasts half a second, then it reaches the button.
  auto* reward = token->AddComponent<RewardObject>();
  token->SetActive(false);
  button->rewardObjectPrefab = reward;
  // The tap area is a child as large as the whole button; its click goes through a Ref to the
  // component on the parent.
  OnClick(ButtonNode("Tap", g, {0.5f, 0.5f}, {0, 0}, {180, 180}, nullptr, kGold),
          [ref = engine::Ref<ButtonKingCup>(button)] {
            if (ref) ref->ShowKingCupUI();
          });
  home->btn_KingCup = button;
}

// Hands over the builder under the screen's name; nothing is built at this point.
void RegisterKingCupTemplates() { engine::Templates::Register("CanvasKingCup", BuildKingCup); }

}  // namespace velorim::scenes
