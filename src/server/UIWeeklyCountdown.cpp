/*
 * Keeps the contest label current with a loop that calls Tick and then waits a second. OnEnable
 * translates the two fixed terms once and starts the loop only when the leaderboard is unlocked,
 * so a change of language or lock state shows at the next activation.
 */
#include "server/UIWeeklyCountdown.h"

#include <cctype>

#include "engine/i18n/LocalizationManager.h"
#include "framework/ExtensionTexts.h"
#include "server/LeaderboardDataFragment.h"

namespace {

// The term's translation (the term itself when there is none) in upper case; letters outside
// ASCII are kept as they are.
std::string UpperTerm(std::string_view term) {
  // Bytes from 0x80 up belong to multi-byte UTF-8 letters, and changing one alone would break the
  // letter.
  std::string text = engine::LocalizationManager::GetTranslation(term).value_or(std::string(term));
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

engine::Routine WeeklyCountdownLoop(engine::Ref<UIWeeklyCountdown> self) {
  while (self) {
    self->Tick();
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}

}  // namespace

void UIWeeklyCountdown::OnEnable() {
  claimText_ = UpperTerm("Claim rewards!");
  joinText_ = UpperTerm("Join Event");
  const bool unlocked = LeaderboardDataFragment::IsLeaderboardUnlock();
  if (showObject) showObject->SetActive(unlocked);
  if (!unlocked) return;
  StartCoroutine(WeeklyCountdownLoop(engine::Ref<UIWeeklyCountdown>(this)));
}

void UIWeeklyCountdown::Tick() {
  LeaderboardDataFragment* store = LeaderboardDataFragment::cur.get();
  if (!store || !timeText) return;
  if (!store->gameData.isJoinWeekly) {
    timeText->text = joinText_;
    return;
  }
  double left = 0.0;
  // Comes before isClaimWeekly is read, because rolling the week can change which of the two texts
  // applies.
  store->CheckWeeklyTime(left);
  timeText->text = store->gameData.isClaimWeekly
                       ? ExtensionTexts::ToTimeFormatLocalizedCountdown(engine::TimeSpan::FromSeconds(left))
                       : claimText_;
}
