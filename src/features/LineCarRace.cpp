/*
 * Draws one racer's progress in the car race and settles the player's finish. SetUpPos moves the
 * car while the score is below the target and swaps it for a place badge afterwards; Reset undoes
 * that swap for the next race. HandleOnClaim credits the prize and raises the race index, and
 * Btn_claimUser then displays the prize through PrizesShown, which expects the raised index. The
 * prize tables in HandleOnClaim and PrizesShown therefore have to change together, one step apart.
 */
#include "features/LineCarRace.h"

#include <algorithm>
#include <string>

#include "features/CanvasCarGrand.h"
#include "features/CarRaceDataFragment.h"
#include "features/FrameClaimChest.h"
#include "features/RaceLaneProfile.h"
#include "features/RaceScreen.h"
#include "framework/UIManager.h"
#include "player/DataFragment.h"
#include "player/ProfileDataFragment.h"
#include "player/ResourcesDataFragment.h"

namespace {

void SetShown(const engine::Ref<engine::RectTransform>& rect, bool shown) {
  if (rect) rect->gameObject()->SetActive(shown);
}

}  // namespace

void LineCarRace::SetUpProfile(const PlayerDataRace& racer) {
  race_lane_profile::Show(racer.racePlayerType == RacePlayerType::Player, racer.idAvatar, racer.idFrameAvatar,
                          racer.userName, img_avatar.get(), img_frame.get(), txt_name.get());
}

void LineCarRace::SetUpPos(int curScore, int index) {
  const CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  const int target = store->MaxScore();
  if (curScore < target) {
    if (!carTrans || !startPos || !endPos) return;
    engine::Vector2 at = startPos->anchoredPosition();
    // Linear placement on x only: from -200 to 300 with a target of 50, a score of 10 gives -200 +
    // 500 / 50 * 10 = -100.
    at.x += (endPos->anchoredPosition().x - at.x) / static_cast<float>(target) * static_cast<float>(curScore);
    carTrans->SetAnchoredPosition(at);
    return;
  }
  // The branch above does not reactivate the car, so it stays hidden until Reset.
  if (carTrans) carTrans->gameObject()->SetActive(false);
  for (const auto& top : obj_tops) SetShown(top, false);
  const CarRaceDataFragment::Data& d = store->gameData;
  const int32_t tops[] = {d.top1, d.top2, d.top3};
  // The position of the lane index among the top three is its zero-based place: with top1 = 4 and
  // top2 = 0, lane 0 gets place 1 and so the player's second button.
  const auto found = std::find(std::begin(tops), std::end(tops), index);
  if (found == std::end(tops)) return;
  const size_t place = static_cast<size_t>(found - std::begin(tops));
  const auto& badges = index == 0 ? obj_buttonUser : obj_buttonBot;
  if (place >= badges.size() || !badges[place]) return;
  badges[place]->gameObject()->SetActive(true);
  badges[place]->SetAnchoredPosition({0, -6});
}

// Must run before a lane is reused, since it brings back the car and hides the place badges that
// SetUpPos left showing.
void LineCarRace::Reset() {
  for (const auto& top : obj_tops) {
    if (!top) continue;
    // Reparenting comes first because the anchored position set next is relative to the parent.
    if (childrenRect) top->SetParent(childrenRect.get(), false);
    top->SetAnchoredPosition({-60, 0});
  }
  for (const auto& b : obj_buttonUser) SetShown(b, false);
  for (const auto& b : obj_buttonBot) SetShown(b, false);
  if (carTrans) carTrans->gameObject()->SetActive(true);
}

// Takes the index after HandleOnClaim has raised it, so 1 stands for the prizes of race 0 and 2
// for those of race 1. Other values use the last table, and a place outside 0 to 2 yields an empty
// list.
std::vector<RewardChestBundle> LineCarRace::PrizesShown(int raceIndexNow, int index) {
  using T = RewardChestType;
  if (raceIndexNow == 1) {
    const RewardChestBundle row[] = {{T::Sort, 1}, {T::Refresh, 1}, {T::Ticket, 10}};
    return index >= 0 && index < 3 ? std::vector<RewardChestBundle>{row[index]} : std::vector<RewardChestBundle>{};
  }
  if (raceIndexNow == 2) {
    const RewardChestBundle row[] = {{T::Clear, 1}, {T::Sort, 1}, {T::Ticket, 15}};
    return index >= 0 && index < 3 ? std::vector<RewardChestBundle>{row[index]} : std::vector<RewardChestBundle>{};
  }
  if (index == 0) return {{T::Clear, 1}, {T::Sort, 1}};
  if (index == 1) return {{T::Sort, 1}};
  if (index == 2) return {{T::Refresh, 1}};
  return {};
}

void LineCarRace::Btn_claimUser(int index) {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store || index < 0 || index > 2) return;
  store->gameData.startedRace = false;
  FrameClaimChest* frame = UIManager::OpenUI<FrameClaimChest>();
  if (!frame) return;
  // Captures nothing and looks up the screen and store when it runs, so it does not depend on this
  // lane still existing.
  frame->callBack = [] {
    if (auto* screen = UIManager::GetUICanvas<CanvasCarGrand>()) screen->gameObject()->SetActive(false);
    if (CarRaceDataFragment::cur && CarRaceDataFragment::cur->timeLeft > 0)
      if (auto* screen = UIManager::OpenUI<CanvasCarGrand>()) screen->Setup(static_cast<int>(RaceStatus::Racing));
  };
  static constexpr const char* kTitles[] = {"You finished first!", "You finished second!", "You finished third!"};
  if (frame->txt_des) frame->txt_des->text = race_screen::UpperTerm(kTitles[index]);
  frame->SetReward(PrizesShown(store->gameData.raceIndex, index), 9 + index, false);
}

void LineCarRace::HandleOnClaim(int index) {
  CarRaceDataFragment* store = CarRaceDataFragment::cur.get();
  if (!store) return;
  const SavePoint point;  // the prize and the race index are committed together
  CarRaceDataFragment::Data& d = store->gameData;
  // The prize is chosen by the race just run, so its index is kept before the stored one moves on.
  const int32_t before = d.raceIndex;
  d.chuaNhanThuong = false;
  d.startedRace = false;
  // At the cap the index stays put: 20 gives min(21, 20) = 20, and later wins keep using the
  // prizes for index 2 and above.
  d.raceIndex = std::min(before + 1, CarRaceDataFragment::MAX_RACE_INDEX);
  ResourcesDataFragment* wallet = ResourcesDataFragment::cur.get();
  const std::string placement = CarRaceDataFragment::PLACEMENT;
  if (wallet) {
    // An index of -1 matches none of these branches, so the race is closed without a prize.
    if (index == 0) {
      if (before == 0) wallet->AddSort(1, placement, false);
      if (before == 1) wallet->AddClear(1, placement, false);
      if (before >= 2) {
        wallet->AddSort(1, placement, false);
        wallet->AddClear(1, placement, false);
      }
    } else if (index == 1) {
      if (before == 0)
        wallet->AddRefresh(1, placement, false);
      else
        wallet->AddSort(1, placement, false);
    } else if (index == 2) {
      if (before == 0) wallet->AddGold(10, placement, false);
      if (before == 1) wallet->AddGold(15, placement, false);
      if (before >= 2) wallet->AddRefresh(1, placement, false);
    }
  }
  store->Save();
  if (wallet) wallet->Save();
}
