/*
 * Fills the table page. Begin first updates the bars and pays the milestones, then requests the
 * table; OnTable receives it and chooses the running list or the result. Both kinds of list come
 * from ShowPlayersInfo, which rebuilds the cards from a pool. _currentPlayerCard is shared by the
 * listing, the per-frame pinning and the clean-up, and a pinned card must be unpinned before it
 * goes back to the pool.
 */
#include "liveops/oceanodyssey/InprogressSection.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "liveops/RankedList.h"
#include "liveops/oceanodyssey/CanvasOceanOdyssey.h"
#include "liveops/oceanodyssey/FindPlayerSection.h"
#include "liveops/oceanodyssey/RewardGrant.h"
#include "monetisation/AdsManager.h"
#include "player/ProfileDataFragment.h"
#include "shell/CanvasHome.h"

namespace LiveOps::OceanOdyssey {

using engine::Ref;
using Table = OceanOdysseyDataFragment::ResponseJoinOceanOdyssey;

void InprogressSection::Setup() {
  if (playerCardPrefab && playerCardParent)
    playerCardPool.OnInit(playerCardPrefab.get(), NUMBER_OF_PLAYER_EXPECTED, playerCardParent.get());
}

void InprogressSection::StopReveal() {
  if (_spawnCardsRoutine) StopCoroutine(_spawnCardsRoutine);
  // The handle is cleared so that a second call finds nothing to stop.
  _spawnCardsRoutine = {};
}

void InprogressSection::ResetUI() {
  ResizeContentRect();
  // Stops a replay left from the last showing before Begin refreshes the bar.
  if (_progressBar) _progressBar->KillTweens();
  StopReveal();
  // Unpinning needs the card, so it comes before the reference is dropped.
  if (PlayerCard* own = _currentPlayerCard.get()) RankedList::Unpin(own->gameObject(), own->tf_cardRoot.get());
  _currentPlayerCard = nullptr;
  if (inprogressTable) inprogressTable->SetActive(true);
  for (auto* go : {finishTable.get(), rewardPanel.get(), continuePanel.get()})
    if (go) go->SetActive(false);
  SetIsCanScroll(true);
}

void InprogressSection::Begin() {
  RefreshUI();
  FetchPlayersFromServer(0);
}

void InprogressSection::RefreshUI() {
  // Both bars refresh before HandleReward, which moves the preview on; afterwards they could no
  // longer show the old starting point.
  if (_multiplierBar) _multiplierBar->Refresh();
  if (_progressBar) _progressBar->Refresh();
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store) return;
  const RewardGrant::Handled range = RewardGrant::HandleReward();
  // Uses the range returned by HandleReward, since the store no longer holds where it began.
  LastEarnedRewardsSincePreview = store->GetEarnedRewardsBetweenPreviewAndCurrent(
      range.prevMilestone, range.prevProgress, range.currentMilestone, range.currentProgress);
  if (!_progressBar) return;
  // The bar replays the range just paid: the store's preview has already moved to the current.
  OceanOdysseyDataFragment::Data replay = store->data();
  replay.prevUserMilestone = range.prevMilestone;
  replay.prevUserMilestoneProgress = range.prevProgress;
  replay.currentMilestone = range.currentMilestone;
  replay.currentMilestoneProgress = range.currentProgress;
  _progressBar->PlayCatchUpPreview(&replay, nullptr);
}

void InprogressSection::FetchPlayersFromServer(int expectedAmount) {
  Ref<InprogressSection> self(this);
  // The same callback serves a refreshed and an unchanged table, so the page is listed in both
  // cases. The Ref guards against the section being gone when it runs.
  auto show = [self](const Table& table) {
    if (self) self->OnTable(table);
  };
  FindPlayerSection::Execute(expectedAmount, loadingPanel.get(), show, show, nullptr);
}

void InprogressSection::OnTable(const Table& table) {
  if (table.arr.empty()) return;
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  // The finished flag decides, not the table: once it is set, the same rows are shown as the final
  // result.
  if (store && store->data().hasFinishedEvent) {
    engine::Debug::Log(" Show reward from last week");
    ShowResult(table.arr);
    return;
  }
  engine::Debug::Log(" Show new players on current week");
  ShowRunningTable(table.arr);
  if (CanvasHome::cur) CanvasHome::cur->CheckOceanOdysseyButton();
}

void InprogressSection::ShowRunningTable(Rows rows) {
  if (inprogressTable) inprogressTable->SetActive(true);
  if (finishTable) finishTable->SetActive(false);
  // Sorted on this method's own copy of the rows, before the cards take their order and ranks from
  // it.
  OceanOdysseyDataFragment::SortAndRecalculateRank(&rows);
  ShowPlayersInfo(std::move(rows), false);
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store || store->data().hasShownTutorial) return;
  // Marked and saved before the overlay opens, so closing the game while it is up does not bring
  // it back.
  store->data().hasShownTutorial = true;
  store->Save();
  if (auto* canvas = dynamic_cast<CanvasOceanOdyssey*>(canvasBase.get())) canvas->ShowTutPanel();
}

void InprogressSection::ShowPlayersInfo(Rows rows, bool scrollToUserCard) {
  // The old reveal must stop and the old card be unpinned before the pool takes the cards back;
  // otherwise both would go on working on cards that are being reused.
  StopReveal();
  if (PlayerCard* own = _currentPlayerCard.get()) RankedList::Unpin(own->gameObject(), own->tf_cardRoot.get());
  _currentPlayerCard = nullptr;
  playerCardPool.CollectImmediately();
  OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (ProfileDataFragment::cur) {
    const auto& profile = ProfileDataFragment::cur->gameData;
    // The rows here are a copy, so the profile's name and picture go into the stored row as well
    // as into the listed one.
    for (auto* row : {store ? store->data().FindPlayerRowInTable() : nullptr}) {
      if (!row) continue;
      row->n = profile.userName;
      // Avatar and frame share one number: avatar 12 with frame 3 gives 12003. Frame ids must stay
      // below 1000, or they would run into the avatar part.
      row->a = profile.idAvatar * 1000 + profile.idFrame;
    }
    for (auto& row : rows) {
      if (!row.isPlayer) continue;
      row.n = profile.userName;
      row.a = profile.idAvatar * 1000 + profile.idFrame;
    }
  }
  std::vector<Ref<engine::GameObject>> views;
  for (size_t i = 0; i < rows.size(); ++i) {
    PlayerCard* card = playerCardPool.Spawn();
    if (!card) break;
    // Spawned cards may come back in another order, so the sibling index sets their place in the
    // list to match the sorted rows.
    card->transform()->SetSiblingIndex(static_cast<int>(i));
    if (card->rewardChest) card->rewardChest->section = this;
    card->OnInit(rows[i], rows[i].isPlayer);
    card->SetRankAndReward(rows[i].rank);
    if (rows[i].isPlayer) _currentPlayerCard = card;
    views.emplace_back(card->gameObject());
  }
  PlayerCard* mine = _currentPlayerCard.get();
  if (scrollToUserCard) {
    // Without a player row there is nothing to scroll to; the cards are already listed, so only
    // the inset and the scroll are skipped.
    if (!mine) return;
    SetScrollViewForFinishEvent(true);
    engine::ScrollRect* scroll = RankedList::FindScrollAbove(playerCardParent.get());
    auto* rect = dynamic_cast<engine::RectTransform*>(mine->transform());
    if (scroll && rect) StartCoroutine(RankedList::ScrollTo(scroll, rect));
    return;
  }
  // The handle is kept so that StopReveal can end the reveal early. Without a player card the rows
  // are still revealed, with nothing to pin.
  _spawnCardsRoutine =
      StartCoroutine(RankedList::Reveal(std::move(views), mine ? mine->gameObject() : nullptr,
                                        mine ? mine->tf_cardRoot.get() : nullptr, fixedPos.get(), kRevealInterval));
}

void InprogressSection::ResizeContentRect() {
  engine::Debug::Log(std::string("Is No Ads ") + (AdsManager::isNoAds ? "True" : "False"));
  if (!contentRect) return;
  // Without ads the content reaches the bottom edge; otherwise its lower edge is raised by
  // kBannerInset and the left offset is kept.
  if (AdsManager::isNoAds) {
    contentRect->SetOffsetMin({0.0f, 0.0f});
    return;
  }
  const engine::Vector2 at = contentRect->offsetMin();
  contentRect->SetOffsetMin({at.x, kBannerInset});
}

void InprogressSection::SetScrollViewForFinishEvent(bool isFinishEvent) {
  auto* rect = scrollView ? dynamic_cast<engine::RectTransform*>(scrollView->transform()) : nullptr;
  if (!rect) return;
  const engine::Vector2 at = rect->offsetMin();
  // Only the lower edge moves: the result page raises it by 205, the running table uses 0.
  rect->SetOffsetMin({at.x, isFinishEvent ? kFinishedTableInset : 0.0f});
}

void InprogressSection::LateUpdate() {
  PlayerCard* own = _currentPlayerCard.get();
  // Repeated each frame because scrolling changes where the player's row lies; it is skipped while
  // the running table is hidden.
  if (own && fixedPos && inprogressTable && inprogressTable->activeInHierarchy())
    RankedList::Pin(own->gameObject(), own->tf_cardRoot.get(), fixedPos.get());
  CloseBoxOnTapElsewhere();
}

void InprogressSection::CloseBoxOnTapElsewhere() {
  RewardChest* open = _currentShowingReward.get();
  if (!open || !open->rewardBox || !open->rewardBox->activeSelf()) return;
  engine::Vector2 press;
  if (!engine::Input::GetPrimaryPointerDown(&press)) return;
  const engine::RaycastResult hit = engine::EventSystem::current().RaycastUI(press);
  // A press on the chest or its children leaves the box open. A press that hits no UI at all
  // counts as elsewhere and closes it.
  if (hit.gameObject && hit.gameObject->transform()->IsChildOf(open->transform())) return;
  open->HideReward();
  _currentShowingReward = nullptr;
}

void InprogressSection::Exit() {
  StopReveal();
  if (PlayerCard* own = _currentPlayerCard.get()) RankedList::Unpin(own->gameObject(), own->tf_cardRoot.get());
  playerCardPool.CollectImmediately();
  // Returns the list to its starting position, so the next showing does not begin at the old
  // scroll offset.
  if (playerCardParent) playerCardParent->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace LiveOps::OceanOdyssey
