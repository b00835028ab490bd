/*
 * Fills the lobby with generated competitors and reveals them over time. Begin creates the list,
 * dresses figure 0 from the profile and starts two tweens: one counts the label up, the other
 * drives ShowUpTo, which turns its progress into visible figures. newPlayersInfo_ and shown_ carry
 * the state between tween updates, so Begin sets both before the tweens start.
 */
#include "liveops/lavaquest/FindPlayerSection.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Tweens.h"
#include "liveops/RandomPlayers.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "player/ProfileDataFragment.h"

namespace LiveOps::LavaQuest {

namespace {
// Used when no LavaQuestSettings instance exists, so Begin can bind a reference in either case.
const LavaQuestSettings::FindPlayerSettings kDefaultTiming{};
}  // namespace

// Blocks Continue until Begin has run and hides the figures, so that ShowUpTo can reveal them one
// after another.
void FindPlayerSection::ResetUI() {
  _isFindingOtherPlayers = true;
  for (auto& p : loobyPlayers)
    if (p) p->gameObject()->SetActive(false);
}

std::vector<PlayerInfo> FindPlayerSection::CreateNewPlayers() {
  std::vector<PlayerInfo> players = RandomPlayers::GenerateRandomPlayers(kLobbySize);
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->SavePlayers(players);
  return players;
}

std::vector<PlayerInfo> FindPlayerSection::GetRandomPlayerInfos(int amount) {
  return RandomPlayers::GenerateRandomPlayers(amount);
}

void FindPlayerSection::ReversePlayers() { std::reverse(loobyPlayers.begin(), loobyPlayers.end()); }

// Turns progress into a count, rounded down: with 8 figures, 0.5 gives 4 and shows indexes 0 to 3.
// shown_ only grows here, so a curve that dips back hides nothing, and a value above 1 stops at
// the last figure.
void FindPlayerSection::ShowUpTo(float v) {
  const int total = static_cast<int>(loobyPlayers.size());
  const int target = static_cast<int>(std::floor(static_cast<float>(total) * v));
  while (shown_ < target && shown_ < total) {
    LoobyPlayer* figure = loobyPlayers[static_cast<size_t>(shown_)].get();
    // Figure 0 is the player and was dressed in Begin, so it gets no competitor. Figures beyond
    // the end of the list are still activated, but without new info.
    if (figure && shown_ > 0 && shown_ < static_cast<int>(newPlayersInfo_.size()))
      figure->Init(newPlayersInfo_[static_cast<size_t>(shown_)]);
    if (figure) figure->gameObject()->SetActive(true);
    ++shown_;
  }
}

void FindPlayerSection::Begin() {
  newPlayersInfo_ = CreateNewPlayers();
  shown_ = 0;
  if (!loobyPlayers.empty() && loobyPlayers[0]) {
    if (const ProfileDataFragment* profile = ProfileDataFragment::cur.get()) {
      auto [avatar, frame] = profile->GetAvatarAndFrame(profile->gameData.idAvatar, profile->gameData.idFrame);
      loobyPlayers[0]->SetVisual(avatar, frame);
    }
    loobyPlayers[0]->gameObject()->SetActive(true);
  }
  const Settings& s = LavaQuestSettings::Ins ? LavaQuestSettings::Ins->findPlayerSettings : kDefaultTiming;
  // A repeated Begin would otherwise leave the earlier tweens working on the same label and the
  // same shown_.
  if (countTween_) countTween_.Kill();
  if (showTween_) showTween_.Kill();
  engine::Ref<engine::Text> label = loobyPlayerText;
  countTween_ = engine::Tweens::Float(
                    0, 100, s.findDuration,
                    [label](float v) {
                      // Rounds to the nearest whole number: 42.6 reads "43/100", where a plain
                      // cast would give 42.
                      if (label) label->text = std::to_string(static_cast<int>(std::nearbyint(v))) + "/100";
                    },
                    this)
                    .SetEase(s.findTextCurve)
                    .SetDelay(s.delayBeforeFindText);
  engine::Ref<FindPlayerSection> self(this);
  showTween_ = engine::Tweens::Float(
                   0, 1, s.showPlayersDuration,
                   [self](float v) {
                     if (self) self->ShowUpTo(v);
                   },
                   this)
                   .SetEase(s.showPlayersCurve)
                   .SetDelay(s.delayBeforeShowPlayers);
  // Cleared once the tweens are set up, not when they end, so Continue already works while figures
  // are still appearing.
  _isFindingOtherPlayers = false;
}

void FindPlayerSection::OnDisable() {
  if (countTween_) countTween_.Kill();
  if (showTween_) showTween_.Kill();
}

void FindPlayerSection::Btn_Continue() {
  if (_isFindingOtherPlayers) return;
  if (canvasBase) canvasBase->ChangeSection(CanvasLavaQuest::SectionState::InProgress);
}

}  // namespace LiveOps::LavaQuest
