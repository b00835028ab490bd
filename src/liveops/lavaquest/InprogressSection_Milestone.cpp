// The Rovi Zodod board's milestone replay: the routine that moves the figures one pillar on,
// drops the eliminated ones into the lava and runs the field counter down.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/Timer.h"
#include "liveops/lavaquest/InprogressSection.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"

namespace LiveOps::LavaQuest {

// Pillars and plan entries are fetched before the first wait and before currentPillarIndex moves,
// so they belong to this step throughout. self is checked after each wait, since the board can go
// away while the routine sleeps.
engine::Routine InprogressSection::Milestone(engine::Ref<InprogressSection> self, std::function<void()> onFinish) {
  MilestonePillar* nextRaw = self->GetNextPillar();
  engine::Ref<MilestonePillar> next(nextRaw);
  engine::Ref<MilestonePillar> left(self->GetCurrentPillar());
  const int index = self->currentPillarIndex + 1;
  const int fieldDrops = PlanAt(self->dropsPerMilestone, index, "field drops");
  const int namedDrops = PlanAt(self->dropsPlayerPerMilestone, index, "named drops");

  // The named figures that fall here, at random among those standing.
  std::vector<engine::Ref<InprogressPlayer>> falling;
  // Each pick is erased from inprogressPlayers, so no figure is drawn twice and the fallen are
  // left out of the jump below. If fewer stand than the plan names, all of them fall.
  for (int i = 0; i < namedDrops && !self->inprogressPlayers.empty(); ++i) {
    const int at = engine::Random::Range(0, static_cast<int>(self->inprogressPlayers.size()));
    falling.push_back(self->inprogressPlayers[static_cast<size_t>(at)]);
    self->inprogressPlayers.erase(self->inprogressPlayers.begin() + at);
  }
  engine::WaitForSeconds beforeJump(0.25f);
  co_await beforeJump;
  if (!self) co_return;

  // After a win the player's figure jumps first and alone; after a defeat it stays and joins the
  // falling ones.
  const bool defeated = LavaQuestDataFragment::cur && LavaQuestDataFragment::cur->gameData.isUserDefeat;
  if (!defeated && self->user) {
    engine::Ref<InprogressPlayer> user = self->user;
    user->MoveUserToPillar(
        next.get(), nullptr,
        [user] {
          if (user) user->transform()->SetAsFirstSibling();
        },
        nullptr);
    engine::WaitForSeconds userJump(0.5f);
    co_await userJump;
    if (!self) co_return;
  } else if (self->user) {
    falling.push_back(self->user);
  }
  for (auto& filler : self->preservePlayers) falling.push_back(filler);
  // From here GetCurrentSurvivorCount gives the count before this milestone's drops, which the
  // field counter starts from.
  ++self->currentPillarIndex;

  // The others jump on, one or two at a time, each placed after the previous one when near.
  const std::vector<engine::Ref<InprogressPlayer>> standing = self->inprogressPlayers;
  const int n = static_cast<int>(standing.size());
  // 20 figures go in pairs, 10 steps of 0.02 s; 15 go singly in 15 steps.
  const int batch = MoveBatchSize(n);
  for (int i = 0; i < n; i += batch) {
    for (int j = i; j < std::min(i + batch, n); ++j) {
      engine::Ref<InprogressPlayer> figure = standing[static_cast<size_t>(j)];
      engine::Ref<InprogressPlayer> before =
          j > 0 ? standing[static_cast<size_t>(j - 1)] : engine::Ref<InprogressPlayer>();
      if (!figure) continue;
      figure->MoveToPillar(next.get(), nullptr, [figure, before, j] {
        if (!figure) return;
        if (j == 0) {
          figure->transform()->SetAsFirstSibling();
          engine::Debug::Log("Set at first sb");
        } else if (before) {
          figure->SetSibling(before->transform());
        }
      });
    }
    engine::WaitForSeconds stagger(0.02f);
    co_await stagger;
    if (!self) co_return;
  }
  engine::WaitForSeconds settle(0.5f);
  co_await settle;
  if (!self) co_return;

  // The fallen into the lava; each is destroyed 2.33 s after it lands.
  for (auto& figure : falling) {
    if (!figure) continue;
    engine::Ref<InprogressPlayer> f = figure;
    engine::Ref<InprogressSection> owner = self;
    // f and owner are references of their own because the landing and the timer come after this
    // loop has moved on.
    figure->DropToLava(next.get(), [f, owner] {
      if (!owner) return;
      Timer::SchedulePro(owner.get(), 2.33f, Timer::Task(owner.get(), [f, owner] {
                           if (owner && f) owner->playerPool.Destroy(f.get());
                         }));
    });
    engine::WaitForSeconds stagger(0.02f);
    co_await stagger;
    if (!self) co_return;
  }
  self->preservePlayers.clear();
  if (left) left->OnBreak();
  // At index 2 with survivors 90, 90, 65 and 25 drops here, from is 90 and the counter runs down
  // to 65.
  const int from = self->GetCurrentSurvivorCount();
  self->UpdateUIBoard(self->currentPillarIndex + 1, from, from - fieldDrops, false);
  // Called as the counter starts to run, without waiting for its half second.
  if (onFinish) onFinish();
}

}  // namespace LiveOps::LavaQuest
