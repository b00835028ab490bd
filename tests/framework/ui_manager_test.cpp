// The screen manager: creation from templates, open, close, destroy on close, refresh by reopening,
// closing several screens, exact-class lookups and the configuration faults.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"
#include "scenes/Scenes.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Base of the test screens. The counters tell a hook that ran from an object that was merely shown
// or hidden, so a test can check that a close reached the screen exactly once.
class CountingScreen : public UICanvasPrime {
 public:
  int opened = 0;
  int closed = 0;
  int state = 0;  // a value a screen keeps between openings
  void OnOpenCanvas() override { ++opened; }
  void OnCloseCanvas() override { ++closed; }
};
// Each screen needs a type of its own because the manager finds screens by class. The derived
// pairs (TransitFade from Transit, Tutorial from GamePlay, MoreLiveIngame from GetMoreLives) exist
// to tell an exact-class match from an is-a match; flattening them would leave those tests passing
// for the wrong reason.
class CanvasHome : public CountingScreen {};
class CanvasTransit : public CountingScreen {};
class CanvasTransitFade : public CanvasTransit {};
class CanvasGamePlay : public CountingScreen {};
class CanvasSpecialCarIngameNoff : public CountingScreen {};
class CanvasGamePlayTutorial : public CanvasGamePlay {};
class CanvasGetMoreLives : public CountingScreen {};
class CanvasMoreLiveIngame : public CanvasGetMoreLives {};
// The class itself carries no such setting: the flag comes from the true passed to RegisterScreen
// in RegisterAll.
class CanvasReward : public CountingScreen {};  // destroyed on close
// Must stay out of RegisterAll and of the template lists, since tests use it as the class whose
// lookup fails.
class CanvasNoTemplate : public CountingScreen {};
/// Closes every other open screen while it closes (a screen whose Close reaches the manager).
class CanvasChain : public CountingScreen {
 public:
  // The base Close runs first, so this screen already counts as closed when CloseAllUI looks for
  // open ones. In the opposite order CloseAllUI would find it still open and call this Close
  // again, without end.
  void Close() override {
    UICanvasPrime::Close();
    UIManager::CloseAllUI();
  }
};

/// A screen that refers to parts of its own tree (a full-screen layer and a notice inside it).
class CanvasWithParts : public CountingScreen {
 public:
  // These four are filled in on the template by its builder. A copy has to have them redirected to
  // its own children, which the last part of this suite checks.
  Ref<RectTransform> layerRect;
  Ref<GameObject> noticeObject;
  Ref<RectTransform> noticeRect;
  Ref<CanvasGroup> noticeGroup;
};

// Registers a builder under a name. The builder runs later, when the manager makes its templates,
// so destroyOnClose is captured by value; a reference to the parameter would dangle by then. T
// must derive from UICanvasPrime for the two assignments to compile.
template <class T>
void RegisterScreen(const std::string& name, bool destroyOnClose = false) {
  Templates::Register(name, [destroyOnClose](GameObject& root) {
    auto* s = root.AddComponent<T>();
    s->isDestroyOnClose = destroyOnClose;
    // Points at the template's own root. A copy must end up pointing at the copy's object instead,
    // otherwise closing it would act on the template.
    s->canvasObj = &root;
  });
}

// The names the fixture hands to Build. UiHomeAgain and UiNoScreen are registered but left out
// here, so fixture tests start from a list without faults.
const std::vector<std::string> kScreens = {"UiHome",    "UiTransit",  "UiTransitFade",  "UiGamePlay",
                                           "UiSpecial", "UiTutorial", "UiGetMoreLives", "UiMoreLiveIngame",
                                           "UiReward",  "UiChain"};

// Registration only makes a name available; a screen becomes known to a manager when the name is
// also in that manager's UIRefSO list.
void RegisterAll() {
  RegisterScreen<CanvasHome>("UiHome");
  RegisterScreen<CanvasTransit>("UiTransit");
  RegisterScreen<CanvasTransitFade>("UiTransitFade");
  RegisterScreen<CanvasGamePlay>("UiGamePlay");
  RegisterScreen<CanvasSpecialCarIngameNoff>("UiSpecial");
  RegisterScreen<CanvasGamePlayTutorial>("UiTutorial");
  RegisterScreen<CanvasGetMoreLives>("UiGetMoreLives");
  RegisterScreen<CanvasMoreLiveIngame>("UiMoreLiveIngame");
  RegisterScreen<CanvasReward>("UiReward", true);
  RegisterScreen<CanvasChain>("UiChain");
  RegisterScreen<CanvasHome>("UiHomeAgain");  // a second template of one class
  // The builder leaves the root bare, which gives a name that is registered but has no screen
  // component.
  Templates::Register("UiNoScreen", [](GameObject&) {});
}

class ScreenManager : public ::testing::Test {
 protected:
  // Templates go first: the manager resolves the listed names when Build activates it, and a name
  // not registered by then is logged and skipped.
  void SetUp() override {
    RegisterAll();
    Build(kScreens);
  }
  // Sets up one manager from a list of template names. The list object is handed to
  // Resources::Keep and used through the raw pointer it returns, so the fixture does not delete
  // it.
  void Build(std::vector<std::string> names) {
    auto* list = Resources::Keep(std::make_unique<UIRefSO>());
    list->uiCanvasRefList = std::move(names);
    parent = GameObject::CreateWith<RectTransform>("Canvas")->transform();
    GameObject* g = GameObject::Create("UIManager");
    // Inactive while its fields are filled, so that the component does not start up with an empty
    // list and parent. SetActive(true) below is what makes it read them.
    g->SetActive(false);
    manager = g->AddComponent<UIManager>();
    manager->uiRefSO = list;
    manager->uiCanvasParentTrans = parent;
    g->SetActive(true);
  }
  // Constructed with the fixture, before SetUp runs, so the engine is up when Build creates
  // objects. The two pointers below do not own what they point at.
  velorim::test::Harness h;
  Transform* parent = nullptr;
  UIManager* manager = nullptr;
};

// GetUICanvas creates on first use and returns the same object afterwards, but does not open it:
// the object stays inactive and the open hook does not run.
TEST_F(ScreenManager, GetCreatesHiddenUnderTheParentWithoutOpening) {
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  auto* home = UIManager::GetUICanvas<CanvasHome>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->transform()->parent(), parent);
  EXPECT_FALSE(home->gameObject()->activeSelf());
  EXPECT_NE(home->canvasObj.get(), Templates::Prefab("UiHome"));  // points at its own object
  EXPECT_EQ(home->canvasObj.get(), home->gameObject());
  EXPECT_EQ(home->opened, 0);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_EQ(UIManager::GetUICanvas<CanvasHome>(), home);
}

// Opening a screen that is already open runs its open hook again, hence the count of 2, while the
// single child under the parent shows that no second copy was made.
TEST_F(ScreenManager, OpeningTwiceRefreshesOneCopy) {
  auto* first = UIManager::OpenUI<CanvasHome>();
  auto* second = UIManager::OpenUI<CanvasHome>();
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->opened, 2);
  EXPECT_TRUE(UIManager::IsUICanvasOpened<CanvasHome>());
  EXPECT_EQ(parent->childCount(), 1);
}

// Goes through the three states a close can meet: no copy yet, a copy that is not open, and an
// open one. Only the last runs the close hook, and the first must not create a copy as a side
// effect.
TEST_F(ScreenManager, CloseUIOnlyClosesWhatIsOpenAndNeverCreates) {
  UIManager::CloseUI<CanvasHome>();  // never created
  EXPECT_TRUE(manager->UICanvasList().empty());
  auto* home = UIManager::GetUICanvas<CanvasHome>();
  UIManager::CloseUI<CanvasHome>();  // created and closed
  EXPECT_EQ(home->closed, 0);
  UIManager::OpenUI<CanvasHome>();
  UIManager::CloseUI<CanvasHome>();
  EXPECT_EQ(home->closed, 1);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  // Destruction waits for the end of the frame, so without this frame the next check would pass
  // even for a screen queued for destruction.
  h.RunFrames(1);
  EXPECT_TRUE(home->IsAlive());  // kept
  EXPECT_EQ(UIManager::OpenUI<CanvasHome>(), home);
}

TEST_F(ScreenManager, DestroyOnCloseBuildsAFreshCopyNextTime) {
  auto* reward = UIManager::OpenUI<CanvasReward>();
  // Marks this copy. The next one must read 0, the value from the template, which proves it was
  // built anew and not reused.
  reward->state = 7;
  // A Ref turns false once its object is destroyed, so it can still be tested after the frame,
  // when the raw pointer must not be used.
  Ref<CanvasReward> old = reward;
  reward->Close();
  EXPECT_EQ(UIManager::LookForCanvas<CanvasReward>(), nullptr);  // the entry goes at once
  EXPECT_TRUE(old);                                              // the object at the end of the frame
  auto* again = UIManager::OpenUI<CanvasReward>();               // same frame: a new copy
  ASSERT_NE(again, nullptr);
  // The comparison means something because the old object is still alive here, so its address
  // cannot have been given to the new one.
  EXPECT_NE(again, old.get());
  EXPECT_EQ(again->state, 0);
  EXPECT_EQ(again->opened, 1);
  h.RunFrames(1);
  EXPECT_FALSE(old);
  // The late destruction of the old copy must not remove the entry that now belongs to the new
  // one.
  EXPECT_EQ(UIManager::LookForCanvas<CanvasReward>(), again);
}

// CloseImmediately runs the close hook and drops the entry even though this screen is not marked
// destroy-on-close. The object stays active until it is destroyed at the end of the frame, which
// is why home can still be read before RunFrames.
TEST_F(ScreenManager, CloseImmediatelyRemovesAKeptScreenWithoutDeactivating) {
  auto* home = UIManager::OpenUI<CanvasHome>();
  Ref<CanvasHome> old = home;
  home->CloseImmediately();
  EXPECT_EQ(home->closed, 1);
  EXPECT_TRUE(home->gameObject()->activeSelf());
  EXPECT_EQ(UIManager::LookForCanvas<CanvasHome>(), nullptr);
  h.RunFrames(1);
  EXPECT_FALSE(old);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  auto* fresh = UIManager::GetUICanvas<CanvasHome>();
  EXPECT_NE(fresh, nullptr);
  fresh->canvasObj.reset();
  fresh->Close();  // object missing: nothing
  fresh->CloseImmediately();
  EXPECT_EQ(fresh->closed, 0);
}

// DestroyImmediate bypasses Close, so the manager is not told and is left with an entry for a dead
// object. Lookups must treat that as not open, and OpenUI must replace the entry: the list size is
// 1, not 2.
TEST_F(ScreenManager, ScreenDestroyedElsewhereIsRebuilt) {
  auto* home = UIManager::OpenUI<CanvasHome>();
  Object::DestroyImmediate(home->gameObject());
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  auto* again = UIManager::OpenUI<CanvasHome>();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsAlive());
  EXPECT_EQ(manager->UICanvasList().size(), 1u);
}

TEST_F(ScreenManager, LookupsUseTheExactClass) {
  // The derived screen is opened first on purpose: a lookup that accepted derived classes would
  // return it when asked for CanvasGetMoreLives.
  auto* more = UIManager::OpenUI<CanvasMoreLiveIngame>();
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasGetMoreLives>());
  EXPECT_EQ(UIManager::LookForCanvas<CanvasGetMoreLives>(), nullptr);
  auto* base = UIManager::OpenUI<CanvasGetMoreLives>();
  ASSERT_NE(base, nullptr);
  EXPECT_NE(static_cast<UICanvasPrime*>(base), static_cast<UICanvasPrime*>(more));
  UICanvasPrime* prefab = UIManager::GetCanvasPrefab<CanvasGetMoreLives>();
  ASSERT_NE(prefab, nullptr);
  // typeid of the dereferenced pointer gives the dynamic type, because the class is polymorphic,
  // so a prefab of the derived class would fail here.
  EXPECT_EQ(typeid(*prefab), typeid(CanvasGetMoreLives));
  EXPECT_EQ(UIManager::GetCanvasPrefab<CanvasNoTemplate>(), nullptr);
}

// One closing operation and its expected outcome. openAfter is matched by index with the screens
// array in the test body, so it needs six values in that same order; a shorter vector would be
// read past its end.
struct CloseAllCase {
  std::string name;
  void (*close)();
  std::vector<bool> openAfter;  // Home, Transit, TransitFade, GamePlay, Special, Tutorial
};
// googletest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const CloseAllCase& c, std::ostream* os) { *os << c.name; }

class CloseAll : public ScreenManager, public ::testing::WithParamInterface<CloseAllCase> {};

TEST_P(CloseAll, KeepsWhatTheOperationKeeps) {
  UICanvasPrime* screens[] = {UIManager::OpenUI<CanvasHome>(),
                              UIManager::OpenUI<CanvasTransit>(),
                              UIManager::OpenUI<CanvasTransitFade>(),
                              UIManager::OpenUI<CanvasGamePlay>(),
                              UIManager::OpenUI<CanvasSpecialCarIngameNoff>(),
                              UIManager::OpenUI<CanvasGamePlayTutorial>()};
  auto* closedOne = UIManager::GetUICanvas<CanvasReward>();  // created, not open: not closed again
  GetParam().close();
  // Each screen was opened once, so its two results are tied: still open means 0 close calls,
  // closed means exactly 1. For case All the six counts are all 1.
  for (size_t i = 0; i < std::size(screens); ++i) {
    EXPECT_EQ(screens[i]->IsOpening(), GetParam().openAfter[i]) << i;
    EXPECT_EQ(static_cast<CountingScreen*>(screens[i])->closed, GetParam().openAfter[i] ? 0 : 1) << i;
  }
  EXPECT_EQ(closedOne->closed, 0);
}

// The two forms differ on derived classes. CloseAllUI<CanvasTransit> also keeps TransitFade, while
// CloseAllUIExcept matches exactly: keeping GamePlay still closes Tutorial, and keeping Transit
// still closes TransitFade. Case names become part of the test names, so they must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, CloseAll,
    ::testing::Values(CloseAllCase{"All", [] { UIManager::CloseAllUI(); }, {false, false, false, false, false, false}},
                      CloseAllCase{"AllButTransitAndDerived",
                                   [] { UIManager::CloseAllUI<CanvasTransit>(); },
                                   {false, true, true, false, false, false}},
                      CloseAllCase{"ExceptExactTwo",
                                   [] { UIManager::CloseAllUIExcept<CanvasGamePlay, CanvasSpecialCarIngameNoff>(); },
                                   {false, false, false, true, true, false}},
                      CloseAllCase{
                          "ExceptThree",
                          [] { UIManager::CloseAllUIExcept<CanvasHome, CanvasTransit, CanvasGamePlayTutorial>(); },
                          {true, true, false, false, false, true}},
                      CloseAllCase{"ExceptListWithEmptyEntries",
                                   [] {
                                     // Null entries match no screen and must be skipped, not
                                     // dereferenced; only Home stays open.
                                     UIManager::CloseAllUIExcept({nullptr, &typeid(CanvasHome), nullptr});
                                   },
                                   {true, false, false, false, false, false}}),
    [](const auto& info) { return info.param.name; });

// The set of screens changes while CloseAllUI walks it: the reward screen removes its own entry,
// and the chain screen starts a nested CloseAllUI. The outer pass must survive the removal and
// must not close again what the nested pass has closed, so each count stays at 1.
TEST_F(ScreenManager, ScreensThatCloseOthersOrDestroyThemselvesDoNotDisturbThePass) {
  auto* reward = UIManager::OpenUI<CanvasReward>();
  auto* chain = UIManager::OpenUI<CanvasChain>();
  auto* home = UIManager::OpenUI<CanvasHome>();
  UIManager::CloseAllUI();
  EXPECT_EQ(reward->closed, 1);
  EXPECT_EQ(chain->closed, 1);
  EXPECT_EQ(home->closed, 1);  // closed once, by whichever pass reached it first
  EXPECT_EQ(UIManager::LookForCanvas<CanvasReward>(), nullptr);
}

TEST_F(ScreenManager, MissingTemplateLogsAndReturnsEmpty) {
  // Created before the call, since it has to be listening when the error is logged.
  LogCapture log;
  EXPECT_EQ(UIManager::OpenUI<CanvasNoTemplate>(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no template for screen CanvasNoTemplate"));
  EXPECT_TRUE(manager->UICanvasList().empty());
}

TEST(ScreenManagerSetup, BadEntriesAreLoggedAndSkippedTheRestRegister) {
  RegisterAll();
  velorim::test::Harness h;
  LogCapture log;
  auto* list = Resources::Keep(std::make_unique<UIRefSO>());
  // Of five names, two register: UiHome and UiTransit. The second and third entries and UiNoScreen
  // each give one of the errors checked below, and UiTransit stands last to show that a fault does
  // not end the loop.
  list->uiCanvasRefList = {"UiHome", "UiHomeAgain", "UiMissing", "UiNoScreen", "UiTransit"};
  GameObject* g = GameObject::Create("UIManager");
  g->SetActive(false);
  auto* m = g->AddComponent<UIManager>();
  m->uiRefSO = list;
  g->SetActive(true);
  ASSERT_EQ(m->uiCanvasReferenceDict().size(), 2u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "second template of screen CanvasHome"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"UiMissing\" is not registered"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"UiNoScreen\" has no screen component"));
  EXPECT_NE(UIManager::GetCanvasPrefab<CanvasTransit>(), nullptr);  // registered after the faults
  auto* home = UIManager::OpenUI<CanvasHome>();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->transform()->parent(), nullptr);  // no parent set: a root of the scene
}

// The static calls must cope with there being no manager: opening returns null and logs, the query
// reads false, and the two closes simply have to return.
TEST(ScreenManagerSetup, NoManagerMeansNothingOpens) {
  velorim::test::Harness h;
  LogCapture log;
  EXPECT_EQ(UIManager::OpenUI<CanvasHome>(), nullptr);
  EXPECT_FALSE(UIManager::IsUICanvasOpened<CanvasHome>());
  UIManager::CloseAllUI();
  UIManager::CloseUI<CanvasHome>();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no screen manager"));
}

// The parts are made as roots of the open scene while the manager builds its templates, then
// parented under the screen: every reference of the copy points into the copy, never back into
// the template.
TEST(ScreenManagerSetup, ACopiedScreenRefersToItsOwnParts) {
  velorim::test::Harness h;
  // The builder creates the parts itself and parents them under root, so that copying the root
  // brings them along.
  Templates::Register("UiWithParts", [](GameObject& root) {
    auto* screen = root.AddComponent<CanvasWithParts>();
    screen->canvasObj = &root;
    GameObject* layer = GameObject::CreateWith<RectTransform>("Layer");
    layer->transform()->SetParent(root.transform());
    screen->layerRect = layer->GetComponent<RectTransform>();
    GameObject* notice = GameObject::CreateWith<RectTransform>("Notice");
    notice->transform()->SetParent(layer->transform());
    screen->noticeObject = notice;
    screen->noticeRect = notice->GetComponent<RectTransform>();
    screen->noticeGroup = notice->AddComponent<CanvasGroup>();
  });
  auto* list = Resources::Keep(std::make_unique<UIRefSO>());
  list->uiCanvasRefList = {"UiWithParts"};
  GameObject* g = GameObject::Create("UIManager");
  g->SetActive(false);
  auto* manager = g->AddComponent<UIManager>();
  manager->uiRefSO = list;
  manager->uiCanvasParentTrans = GameObject::CreateWith<RectTransform>("Canvas")->transform();
  g->SetActive(true);

  auto* screen = UIManager::GetUICanvas<CanvasWithParts>();
  ASSERT_NE(screen, nullptr);
  auto* prefab = Templates::Prefab<CanvasWithParts>("UiWithParts");
  ASSERT_TRUE(screen->layerRect && screen->noticeRect && screen->noticeObject && screen->noticeGroup);
  // Differing from the template's layer is not enough to prove a correct copy, so the next checks
  // follow the links inside the copy: layer under screen, notice under layer, and the object, rect
  // and group of the notice all on one object.
  EXPECT_NE(screen->layerRect.get(), prefab->layerRect.get());
  EXPECT_EQ(screen->layerRect->parent(), screen->transform());
  EXPECT_EQ(screen->noticeRect->parent(), screen->layerRect.get());
  EXPECT_EQ(screen->noticeObject.get(), screen->noticeRect->gameObject());
  EXPECT_EQ(screen->noticeGroup->gameObject(), screen->noticeObject.get());
}

TEST(ScreenManagerSetup, ShippedTemplateListLoads) {
  velorim::test::Harness h;
  // Has to come before Load, which resolves its path under this root.
  Resources::SetRoot(VELORIM_ASSETS_DIR);
  auto* list = Resources::Load<UIRefSO>("ui/UIRefSO");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(UIRefSO::ins.get(), list);
  // A set drops repeats, so a name listed twice would make it smaller than the list, for example 2
  // against 3.
  std::set<std::string> unique(list->uiCanvasRefList.begin(), list->uiCanvasRefList.end());
  EXPECT_EQ(unique.size(), list->uiCanvasRefList.size());  // one template per screen
  // Qualified because the RegisterAll in this file registers the test screens, while this one
  // registers the templates the shipped list names.
  velorim::scenes::RegisterAll();
  for (const std::string& name : list->uiCanvasRefList)
    EXPECT_NE(Templates::Prefab<UICanvasPrime>(name), nullptr) << name << ": registered, with a screen on its root";
}

}  // namespace
