#pragma once
// LiveOps::LavaQuest::VictorySection: the Rovi Zodod prize page after the seventh win. Showing it
// records the prize as pending gold ("LAVA_QUEST") and marks it taken in one save point, gold
// first, so a kill at any moment keeps it exactly once. It shows the other survivors (the named
// competitors still standing, as far as there are figures), the amount, and "won alone" or the
// number of others sharing. Claim (1.5 s after the page began) closes the screen and flies the
// gold into the wallet; Close leaves it pending until the next place change.
#include <vector>

#include "engine/ui/Text.h"
#include "framework/TextLocalizeAutoSwitchContent.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/lavaquest/LoobyPlayer.h"

namespace LiveOps::LavaQuest {

class VictorySection : public EventSection {
 public:
  static constexpr const char* kPlacement = "LAVA_QUEST";

  std::vector<engine::Ref<LoobyPlayer>> otherVictoryPlayers;
  engine::Ref<LoobyPlayer> user;
  engine::Ref<TextLocalizeAutoSwitchContent> textLocalizeAutoSwitchContent;
  engine::Ref<engine::Text> txt_rewardAmount;
  engine::Ref<engine::GameObject> txt_sharingPlayers;
  engine::Ref<engine::GameObject> txt_rewardAll;
  bool isCanClaim = false;

  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void ResetUI() override;
  void Begin() override;
  void Btn_ClaimReward();
  void Btn_Close();

 private:
  int amount_ = 0;
};

}  // namespace LiveOps::LavaQuest
