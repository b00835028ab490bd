/*
 * Lays out the space mission race and drives its pop-ups. Setup is the centre: it reads the
 * mission index from the store, picks the start, launch or ended pop-up, writes the texts, sets
 * numPlayer and starts LaneLayout, which fills the lanes at the end of the frame and triggers a
 * finish if one was asked for. Btn_Start creates the racers, calls Setup and then runs Arrival,
 * which brings the rockets in one by one. The racers and the mission state live in
 * SpaceMissionDataFragment::cur, while numPlayer, written by Setup, limits how many lanes take
 * part.
 */
#include "features/CanvasSpaceMission.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "features/ButtonSpaceHome.h"
#include "features/RaceScreen.h"
#include "features/SpaceMissionDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/ExtensionTexts.h"
#include "framework/UIManager.h"
#include "monetisation/AdsManager.h"
#include "services/FirebaseManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// One mission's texts before translation. The digit field is the character in the rules that
// MissionTexts swaps for the real target, so it must match the digit written there.
struct MissionTerms {
  const char* title;
  const char* planet;
  const char* rules;
  char digit;
  const char* lose;
};
// Indexed by mission index, and its length decides which indexes MissionTexts accepts. Setup
// writes four texts without checking for an empty result, so every mission that MissionAt knows
// needs a row here.
constexpr std::array<MissionTerms, 3> kTerms{{
    {"Space mission I", "Moon", "Beat 5 consecutive rounds on your first try before others to complete the mission!",
     '5', "You have lost in the 'Space Mission I' event, please try again and strive harder."},
    {"Space mission II", "Mars", "Beat 7 consecutive rounds on your first try before others to complete the mission!",
     '7', "You have lost in the 'Space Mission II' event, please try again and strive harder."},
    {"Space mission III", "Saturn",
     "Beat 9 consecutive rounds on your first try before others to complete the mission!", '9',
     "You have lost in the 'Space Mission III' event, please try again and strive harder."},
}};

}  // namespace

std::vector<std::string> CanvasSpaceMission::MissionTexts(int m, bool replaceDigit) {
  if (m < 0 || m >= static_cast<int>(kTerms.size())) return {};
  const MissionTerms& t = kTerms[m];
  // The term is translated with its written digit and changed only afterwards, so the text looked
  // up stays the same whatever the target is.
  std::string rules = race_screen::UpperTerm(t.rules);
  if (replaceDigit) {
    // Builds a single character, so the target must lie between 0 and 9, and MissionAt(m) must not
    // be null when replaceDigit is set. With a target of 4, mission 0 has each '5' in its rules
    // turned into '4'.
    const char target = static_cast<char>('0' + SpaceMissionDataFragment::MissionAt(m)->target);
    std::replace(rules.begin(), rules.end(), t.digit, target);
  }
  return {race_screen::UpperTerm(t.title), race_screen::UpperTerm(t.planet), rules, race_screen::UpperTerm(t.lose)};
}

void CanvasSpaceMission::Awake() {
  UICanvasPrime::Awake();
  const engine::Canvas* c = canvas.get();
  for (const auto& rect : {button_1, button_2, button_3})
    if (rect) ExtensionMethodUltimate::SafeAreaAdaption(rect.get(), c);
}

void CanvasSpaceMission::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  race_screen::PopIn(mainPanelRect.get(), popTween);
  race_screen::LiftAboveBanner(img_bg.get());
  SetShown(obj_cheat, AdsManager::Ins && AdsManager::Ins->isMkt);
}

void CanvasSpaceMission::OnEnable() {
  UICanvasPrime::OnEnable();
  // Looked up once per enable and kept, because Update may need it every frame. A change of
  // language reaches it the next time the screen is enabled.
  endText = race_screen::UpperTerm("End");
}

// Writes the same countdown to the three labels every frame. With no store, or with no time left,
// they show the end text.
void CanvasSpaceMission::Update() {
  const SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  const int64_t left = store ? store->timeLeft : 0;
  stringTime =
      left > 0
          ? ExtensionTexts::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(static_cast<double>(left)))
          : endText;
  for (const auto& t : {txt_time, txt_time1, txt_time2})
    if (t) t->text = stringTime;
}

void CanvasSpaceMission::Setup(int indexWin, bool activeRocket) {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store) return;
  const int m = store->gameData.missionIndex;
  const SpaceMissionDataFragment::Mission* mission = SpaceMissionDataFragment::MissionAt(m);
  // No mission at this index means there is nothing left to play, so only the ended pop-up is
  // shown and the lanes are not touched.
  if (!mission) {
    SetShown(obj_popupCanPlay, false);
    SetShown(obj_popupEnded, true);
    return;
  }
  SetShown(obj_popupCanPlay, true);
  SetShown(obj_popupEnded, false);
  // Shows the missions already passed out of three: index 0 gives an empty bar, index 2 gives
  // about 0.67.
  if (img_progress_tut) img_progress_tut->SetFillAmount(static_cast<float>(m) / 3.0f);
  for (size_t i = 0; i < obj_titles.size(); ++i) SetShown(obj_titles[i], static_cast<int>(i) == m);
  const bool running = store->gameData.startedSpace;
  SetShown(obj_popupStart, !running);
  SetShown(obj_popupLaunch, running);
  // The lose pop-up and the help panel are closed only when no race is running. During a race they
  // keep their present state.
  if (!running)
    for (const auto& o : {obj_popupLose, obj_tut}) SetShown(o, false);
  for (size_t i = 0; i < img_themes.size(); ++i) SetShown(img_themes[i], static_cast<int>(i) == m);
  const std::vector<std::string> texts = MissionTexts(m, true);
  engine::Text* fields[] = {txt_title.get(), txt_plane.get(), txt_description.get(), txt_lose.get()};
  for (size_t i = 0; i < 4; ++i)
    if (fields[i]) fields[i]->text = texts[i];
  const int numGame = mission->target;
  // The number of lanes follows from the target: a target of 4 gives 3 lanes, the player's
  // included.
  numPlayer = numGame - 1;
  // A layout still waiting for its frame to end is stopped, so an earlier call cannot fill the
  // lanes or play its finish on top of this one.
  if (layout_) StopCoroutine(layout_);
  layout_ = StartCoroutine(LaneLayout(engine::Ref<CanvasSpaceMission>(this), m, numGame, indexWin, activeRocket));
}

int CanvasSpaceMission::Leader(const std::vector<int>& scores, int count) {
  int leader = -1;
  // The strict comparison keeps the first of equal scores: {0, 3, 3} gives 1, and {0, 0, 0} gives
  // -1 because a score of 0 never leads.
  for (int i = 0; i < count && i < static_cast<int>(scores.size()); ++i)
    if (scores[i] > 0 && (leader < 0 || scores[i] > scores[leader])) leader = i;
  return leader;
}

// Works in two passes. The first shows only the lanes in use and clears their win effects, and the
// second, at the end of the frame, fills in profiles, skins, scores and positions. The screen and
// the store are checked again after the wait because either may have gone.
engine::Routine CanvasSpaceMission::LaneLayout(engine::Ref<CanvasSpaceMission> self, int m, int numGame, int indexWin,
                                               bool activeRocket) {
  if (!self || !SpaceMissionDataFragment::cur) co_return;
  std::vector<int> scores;
  for (const auto& p : SpaceMissionDataFragment::cur->gameData.data_of_players) scores.push_back(p.score);
  const int leader = Leader(scores, self->numPlayer);
  for (size_t i = 0; i < self->lineSpaceMissions.size(); ++i)
    if (LineSpaceMission* lane = self->lineSpaceMissions[i].get()) {
      SetShown(lane->fx_win, false);
      lane->gameObject()->SetActive(static_cast<int>(i) < self->numPlayer);
    }
  engine::WaitForEndOfFrame endOfFrame;
  co_await endOfFrame;
  if (!self || !SpaceMissionDataFragment::cur) co_return;
  // Taken again after the wait instead of being held across it, since the racer list may have
  // changed. The leader still comes from the scores copied before the wait.
  const auto& racers = SpaceMissionDataFragment::cur->gameData.data_of_players;
  for (size_t i = 0; i < self->lineSpaceMissions.size() && i < racers.size(); ++i) {
    LineSpaceMission* lane = self->lineSpaceMissions[i].get();
    if (!lane) continue;
    const int index = static_cast<int>(i);
    lane->SetUpProfile(racers[i]);
    SetShown(lane->fx_win, false);
    lane->gameObject()->SetActive(index < self->numPlayer);
    if (lane->skeletonRocket) {
      if (engine::Skeleton* skeleton = lane->skeletonRocket->skeleton()) {
        // Skin names are the mission number with a leading zero, so mission index 0 uses "01". The
        // slots are then reset to the setup pose so that the attachments of the new skin show.
        skeleton->SetSkin("0" + std::to_string(m + 1));
        skeleton->SetSlotsToSetupPose();
      }
    }
    if (lane->txt_score) lane->txt_score->text = std::to_string(racers[i].score);
    SetShown(lane->obj_frameScore, true);
    lane->SetUpPos(numGame, racers[i].score);
    SetShown(lane->obj_top1, index == leader);
    // When activeRocket is false the rocket keeps its present state. Btn_Start relies on this to
    // keep the rockets hidden until Arrival shows them.
    if (activeRocket && lane->rocket) lane->rocket->gameObject()->SetActive(true);
    // Lane 0 is the player and the higher lanes are rivals. An indexWin of -1 matches no lane, so
    // the screen is laid out without a finish.
    if (indexWin == 0 && index == 0)
      self->PlayerWin();
    else if (index == indexWin)
      self->BotWin(index);
  }
}

void CanvasSpaceMission::Btn_Start() {
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store) return;
  if (ButtonSpaceHome::cur) ButtonSpaceHome::cur->oldScore = 0;
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_space_mission_start();
  AudioManager::Click();
  SetShown(obj_popupStart, false);
  SetShown(obj_popupLaunch, true);
  // Set before Setup is called, because Setup chooses between the start and launch pop-ups from
  // this flag.
  store->gameData.startedSpace = true;
  for (int i = 0; i < numPlayer && i < static_cast<int>(lineSpaceMissions.size()); ++i)
    if (lineSpaceMissions[i] && lineSpaceMissions[i]->rocket)
      lineSpaceMissions[i]->rocket->gameObject()->SetActive(false);
  // The racers must exist before Setup, whose layout reads them. Save comes last in this method,
  // after the started flag and the new field have been set.
  SetUpBotData();
  Setup(-1, false);
  if (arrival_) StopCoroutine(arrival_);
  arrival_ = StartCoroutine(Arrival(engine::Ref<CanvasSpaceMission>(this)));
  store->Save();
}

// Shows the rockets in lane order with a random gap of 0.2 to 0.3 s before each, so with four
// lanes the last one arrives after 0.8 to 1.2 s. The screen is tested after every wait and again
// in the loop condition.
engine::Routine CanvasSpaceMission::Arrival(engine::Ref<CanvasSpaceMission> self) {
  for (int i = 0; self && i < self->numPlayer && i < static_cast<int>(self->lineSpaceMissions.size()); ++i) {
    engine::WaitForSeconds gap(engine::Random::Range(0.2f, 0.3f));
    co_await gap;
    if (!self) co_return;
    if (LineSpaceMission* lane = self->lineSpaceMissions[i].get()) {
      // The rocket object is switched on before ShowRocket is called, since Btn_Start left it
      // inactive.
      if (lane->rocket) lane->rocket->gameObject()->SetActive(true);
      lane->ShowRocket();
    }
  }
}

void CanvasSpaceMission::Btn_showInfo() {
  AudioManager::Click();
  SetShown(obj_tut, true);
}

void CanvasSpaceMission::Btn_closeTut() {
  AudioManager::Click();
  SetShown(obj_tut, false);
}

// Hides the screen, and if vuaChoiXong is set, opens it again laid out with the rockets visible
// and no finish.
void CanvasSpaceMission::Btn_close() {
  AudioManager::Click();
  gameObject()->SetActive(false);
  SpaceMissionDataFragment* store = SpaceMissionDataFragment::cur.get();
  if (!store || !store->vuaChoiXong) return;
  // Cleared before reopening, so the next close really closes the screen unless the flag has been
  // set again.
  store->vuaChoiXong = false;
  if (auto* screen = UIManager::OpenUI<CanvasSpaceMission>()) screen->Setup(-1, true);
}

void CanvasSpaceMission::Btn_ClosePopupEnd() {
  AudioManager::Click();
  gameObject()->SetActive(false);
}

void CanvasSpaceMission::Btn_ClosePopupLose() {
  AudioManager::Click();
  SetShown(obj_popupLose, false);
}

void CanvasSpaceMission::TestLanguage() {
  const auto& codes = engine::LocalizationManager::kLanguageCodes;
  const int index = std::clamp(languageIndex, 0, 13);
  engine::LocalizationManager::SetCurrentLanguageCode(index > 12 ? "vi" : codes[index]);
  const int m = SpaceMissionDataFragment::cur ? SpaceMissionDataFragment::cur->gameData.missionIndex : 0;
  // Passing false keeps the digit written in the table, so no mission record is needed. An index
  // past the table gives an empty list, and the texts on screen are then left as they are.
  const std::vector<std::string> texts = MissionTexts(m, false);
  if (texts.empty()) return;
  engine::Text* fields[] = {txt_title.get(), txt_plane.get(), txt_description.get(), txt_lose.get()};
  for (size_t i = 0; i < 4; ++i)
    if (fields[i]) fields[i]->text = texts[i];
}
