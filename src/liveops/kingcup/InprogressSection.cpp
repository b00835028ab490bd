/*
 * Builds the table page from a single request: Begin asks for the table and both of its answers go
 * through OnTable, where a previous contest's rows take precedence over today's. Either way the
 * rows are ranked in a copy and given to ShowPlayersInfo, which rebuilds the pooled cards and
 * writes the player's own row into the store. PlayerRank reads that row back for the final rank
 * and the claim. The player's card may be pinned outside its normal place, so it is unpinned
 * before the cards are collected.
 */
#include "liveops/kingcup/InprogressSection.h"

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "liveops/EngagementDataFragment.h"
#include "liveops/RankedList.h"
#include "liveops/kingcup/CanvasKingCup.h"
#include "liveops/kingcup/FindPlayerSection.h"
#include "liveops/kingcup/KingCupReward.h"
#include "liveops/kingcup/VictorySection.h"
#include "monetisation/AdsManager.h"
#include "player/ProfileDataFragment.h"
#include "server/PlayerMindControl.h"
#include "shell/CanvasHome.h"

namespace LiveOps::KingCup {

using engine::Ref;
using Table = KingCupDataFragment::Table;

void InprogressSection::Setup() {
  if (playerCardPrefab && playerCardParent)
    playerCardPool.OnInit(playerCardPrefab.get(), NUMBER_OF_PLAYER_EXPECTED, playerCardParent.get());
}

void InprogressSection::StopReveal() {
  if (_spawnCardsRoutine) StopCoroutine(_spawnCardsRoutine);
  _spawnCardsRoutine = {};
}

void InprogressSection::ResetUI() {
  ResizeContentRect();
  StopReveal();
  // Unpin needs the card's own root, so it must run before the reference is dropped.
  if (PlayerCard* own = _currentPlayerCard.get()) RankedList::Unpin(own->gameObject(), own->tf_cardRoot.get());
  _currentPlayerCard = nullptr;
  if (inprogressTable) inprogressTable->SetActive(true);
  for (auto* go : {finishTable.get(), rewardPanel.get(), continuePanel.get()})
    if (go) go->SetActive(false);
  SetIsCanScroll(true);
}

int InprogressSection::GetExpectedPlayerCount() {
  // EngagementLevel gives 0 without its store, which would ask for 10 rows; this test makes that
  // case ask for 50 instead.
  if (!EngagementDataFragment::cur) return NUMBER_OF_PLAYER_EXPECTED;
  const int level = KingCupDataFragment::EngagementLevel();
  if (level < 0 || level > 5) return NUMBER_OF_PLAYER_EXPECTED;
  // Level 2 gives (2 + 1) * 10 = 30 rows; levels 4 and 5 both give 50.
  return level >= 4 ? 50 : (level + 1) * 10;
}

void InprogressSection::Begin() {
  auto* canvas = dynamic_cast<CanvasKingCup*>(canvasBase.get());
  FindPlayerSection* host = canvas ? canvas->GetSection<FindPlayerSection>() : nullptr;
  if (!host) return;
  // The answer may come after the page is destroyed, so the callbacks hold a Ref and test it.
  Ref<InprogressSection> self(this);
  host->Execute(
      GetExpectedPlayerCount(), loadingPanel,
      [self](const Table& d) {
        if (self) self->OnTable(d, true);
      },
      [self](const Table& d) {
        if (self) self->OnTable(d, false);
      },
      nullptr);
}

void InprogressSection::OnTable(const Table& d, bool fetched) {
  if (!d.pArr.empty()) {
    engine::Debug::Log(" Show reward from last week");
    ShowPreviousContest(d);
    return;
  }
  if (d.arr.empty()) return;
  engine::Debug::Log(" Show new players on current week");
  if (inprogressTable) inprogressTable->SetActive(true);
  if (finishTable) finishTable->SetActive(false);
  // Sorting rewrites order and ranks, so it works on a copy and the table passed in stays as it
  // was.
  std::vector<KingCupDataFragment::Row> rows = d.arr;
  KingCupDataFragment::SortAndRecalculateRank(rows);
  ShowPlayersInfo(std::move(rows), false);
  // Only a fetched table marks the start; a cached one leaves the flag alone. The flag is set
  // before the home button is refreshed below, because the button's look depends on it.
  if (fetched && KingCupDataFragment::cur) {
    KingCupDataFragment::cur->gameData.hasStartedEvent = true;
    KingCupDataFragment::cur->Save();
  }
  if (CanvasHome::cur) CanvasHome::cur->CheckKingCupButton();
}

void InprogressSection::ShowPreviousContest(Table d) {
  KingCupDataFragment::SortAndRecalculateRank(d.pArr);
  // Must come before PlayerRank: it stores the player's row from this finished table, and an
  // earlier read would give the rank of whatever row was saved before.
  ShowPlayersInfo(std::move(d.pArr), true);
  const int r = PlayerRank();
  ShowRewardPanel(r);
  SummarizeResults(r);
}

int InprogressSection::PlayerRank() {
  const KingCupDataFragment* store = KingCupDataFragment::cur.get();
  return store && store->gameData.currentPlayerData ? store->gameData.currentPlayerData->rank : 0;
}

// Rank 10 still gets the claim panel; rank 11 and rank 0 get the continue panel.
void InprogressSection::ShowRewardPanel(int currentRank) {
  // Without any row of the player there is nothing to claim: the continue panel.
  const bool rewarded = currentRank >= 1 && currentRank <= 10;
  if (rewardPanel) rewardPanel->SetActive(rewarded);
  if (continuePanel) continuePanel->SetActive(!rewarded);
}

void InprogressSection::SummarizeResults(int rank) {
  _finalRank = rank;
  if (finishTable) finishTable->SetActive(true);
  if (inprogressTable) inprogressTable->SetActive(false);
  if (txt_finalRank) txt_finalRank->text = rank >= 1 ? "#" + std::to_string(rank) : "#-";
  for (auto& chest : rewardChests)
    if (chest) chest->SetActive(false);
  // Rank 0 skips the lookup and yields -1, so all chests stay hidden; an index past the list does
  // the same.
  const int at = rank >= 1 ? RewardListIndex(rank) : -1;
  if (at >= 0 && static_cast<size_t>(at) < rewardChests.size() && rewardChests[static_cast<size_t>(at)])
    rewardChests[static_cast<size_t>(at)]->SetActive(true);
}

void InprogressSection::ShowPlayersInfo(std::vector<KingCupDataFragment::Row> rows, bool scrollToUserCard) {
  // The running reveal works on the old cards, so it is stopped before they go back to the pool.
  StopReveal();
  if (PlayerCard* own = _currentPlayerCard.get()) RankedList::Unpin(own->gameObject(), own->tf_cardRoot.get());
  _currentPlayerCard = nullptr;
  playerCardPool.Collect();
  const std::string id = PlayerMindControl::cur ? PlayerMindControl::cur->PlayerId() : "";
  int own = -1;
  // An empty id matches no row, so without a player id no card is marked as the player's own. The
  // search ends at the first match.
  for (size_t i = 0; i < rows.size() && !id.empty(); ++i) {
    if (rows[i].id != id) continue;
    own = static_cast<int>(i);
    if (ProfileDataFragment::cur) {
      const auto& profile = ProfileDataFragment::cur->gameData;
      rows[i].n = profile.userName;
      // Packs avatar and frame into one number: avatar 7 with frame 12 gives 7012. The two stay
      // separable only while frame ids are below 1000.
      rows[i].a = profile.idAvatar * 1000 + profile.idFrame;
    }
    // Stored after the profile's name and picture are filled in, so the store's copy matches the
    // card. This changes memory only; nothing is saved here.
    if (KingCupDataFragment::cur) KingCupDataFragment::cur->gameData.currentPlayerData = rows[i];
    break;
  }
  std::vector<Ref<engine::GameObject>> views;
  for (size_t i = 0; i < rows.size(); ++i) {
    PlayerCard* card = playerCardPool.Spawn();
    if (!card) break;
    // Pooled cards can come back in a different order, so each is put at its row's place among its
    // siblings.
    card->transform()->SetSiblingIndex(static_cast<int>(i));
    if (card->rewardChest) card->rewardChest->section = this;
    card->OnInit(rows[i], static_cast<int>(i) == own);
    card->SetRankAndReward(rows[i].rank);
    if (static_cast<int>(i) == own) _currentPlayerCard = card;
    views.emplace_back(card->gameObject());
  }
  PlayerCard* mine = _currentPlayerCard.get();
  // The finished table appears whole and scrolls to the player's card; without such a card it
  // stays where it is. Only today's table goes on to the timed reveal.
  if (scrollToUserCard) {
    if (!mine) return;
    SetScrollViewForFinishEvent(true);
    engine::ScrollRect* scroll = RankedList::FindScrollAbove(playerCardParent.get());
    auto* rect = dynamic_cast<engine::RectTransform*>(mine->transform());
    if (scroll && rect) StartCoroutine(RankedList::ScrollTo(scroll, rect));
    return;
  }
  // The handle is kept so that StopReveal can end the reveal early.
  _spawnCardsRoutine =
      StartCoroutine(RankedList::Reveal(std::move(views), mine ? mine->gameObject() : nullptr,
                                        mine ? mine->tf_cardRoot.get() : nullptr, fixedPos.get(), kRevealInterval));
}

void InprogressSection::ResizeContentRect() {
  engine::Debug::Log(std::string("Is No Ads ") + (AdsManager::isNoAds ? "True" : "False"));
  if (!contentRect) return;
  // Only the bottom edge moves: it is raised by 168 to leave room for the banner, or set to 0
  // without ads. The left edge is kept.
  const engine::Vector2 at = contentRect->offsetMin();
  contentRect->SetOffsetMin({at.x, AdsManager::isNoAds ? 0.0f : kBannerInset});
}

void InprogressSection::SetScrollViewForFinishEvent(bool isFinishEvent) {
  if (!scrollView) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(scrollView->transform());
  if (!rect) return;
  const engine::Vector2 at = rect->offsetMin();
  rect->SetOffsetMin({at.x, isFinishEvent ? kFinishedTableInset : 0.0f});
}

void InprogressSection::LateUpdate() {
  PlayerCard* own = _currentPlayerCard.get();
  // Repeated every frame, late, so the pin follows scrolling done earlier in the frame. It applies
  // only while today's table is visible.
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
  // A press on the chest or its children is left to the chest itself; a press elsewhere, or one
  // that hits no UI, closes the box.
  if (hit.gameObject && hit.gameObject->transform()->IsChildOf(open->transform())) return;
  open->HideReward();
  _currentShowingReward = nullptr;
}

void InprogressSection::Exit() {
  StopReveal();
  if (PlayerCard* own = _currentPlayerCard.get()) RankedList::Unpin(own->gameObject(), own->tf_cardRoot.get());
  playerCardPool.Collect();
  if (playerCardParent) playerCardParent->SetAnchoredPosition({0.0f, 0.0f});
}

void InprogressSection::Btn_ClaimReward() {
  // Read before the page switch, so the rank does not depend on what the switch does to the
  // sections.
  const int r = PlayerRank();
  auto* canvas = dynamic_cast<CanvasKingCup*>(canvasBase.get());
  if (!canvas) return;
  canvas->ChangeSection(CanvasKingCup::SectionState::Victory);
  VictorySection* victory = canvas->GetSection<VictorySection>();
  if (!victory) return;
  // The rank is set before the claim goes out, so the chest is already chosen when the answer
  // arrives.
  victory->SetCurrentReward(r);
  victory->SendClaim();
}

void InprogressSection::Btn_Continue() {
  KingCupDataFragment* store = KingCupDataFragment::cur.get();
  // Blocks a second tap while a claim is on its way. The flag is cleared only when the claim is
  // lost in transport, as any answer closes the screen.
  if (!store || continueSent_) return;
  continueSent_ = true;
  Ref<InprogressSection> self(this);
  Ref<LiveOpsUICanvas> canvas = canvasBase;
  store->TryClaimKingCupReward(
      [canvas](std::optional<KingCupDataFragment::ResponsePlayerRank>) {
        // Runs for an unreadable or refused answer too, since the result is not looked at. The
        // reset comes before the button refresh so that the button sees the cleared flags.
        if (KingCupDataFragment::cur) KingCupDataFragment::cur->ResetEvent();
        if (canvas) canvas->CloseImmediately();
        if (CanvasHome::cur) CanvasHome::cur->CheckKingCupButton();
      },
      [self] {
        if (self) self->continueSent_ = false;
      });
}

}  // namespace LiveOps::KingCup
