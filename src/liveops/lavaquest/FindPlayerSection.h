#pragma once
// LiveOps::LavaQuest::FindPlayerSection: the Rovi Zodod lobby that gathers the field: each entry
// adds 30 generated competitors to the saved run (RemainPlayers), shows the player in figure 0,
// counts "{0}/100" up and lets the other figures appear (competitor 0 of the new list is never
// shown). Continue leads to the board; it is ignored only while the section is filling.
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "liveops/LiveOpsUICanvas.h"
#include "liveops/PlayerInfo.h"
#include "liveops/lavaquest/LavaQuestSettings.h"
#include "liveops/lavaquest/LoobyPlayer.h"

namespace LiveOps::LavaQuest {

class FindPlayerSection : public EventSection {
 public:
  using Settings = LavaQuestSettings::FindPlayerSettings;
  static constexpr int kLobbySize = 30;

  std::vector<engine::Ref<LoobyPlayer>> loobyPlayers;
  engine::Ref<engine::Text> loobyPlayerText;
  bool _isFindingOtherPlayers = false;
  engine::Ref<LavaQuestSettings> settings;

  void Init(LiveOpsUICanvas* canvas) override { canvasBase = canvas; }
  void ResetUI() override;
  void Begin() override;
  void Btn_Continue();
  /// The lobby's tweens end with the section.
  void OnDisable() override;
  /// 30 new competitors, appended to the saved run first.
  std::vector<PlayerInfo> CreateNewPlayers();
  std::vector<PlayerInfo> GetRandomPlayerInfos(int amount);
  void ReversePlayers();

 private:
  void ShowUpTo(float v);
  std::vector<PlayerInfo> newPlayersInfo_;
  int shown_ = 0;
  engine::Tween countTween_;
  engine::Tween showTween_;
};

}  // namespace LiveOps::LavaQuest
