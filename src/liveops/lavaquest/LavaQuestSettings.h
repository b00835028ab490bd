#pragma once
// LavaQuestSettings: the Rovi Zodod tuning asset (static Ins, set when it loads): the board
// figures' jumps and the lobby's timing. Values missing from the asset keep the records' defaults.
#include "engine/assets/Resources.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/tween/Ease.h"

class LavaQuestSettings : public engine::ScriptableObject {
 public:
  /// The board figures' jump tuning.
  struct PlayerSettings {
    float jumpPower = 200.0f;
    float jumpToLavaPower = 300.0f;
    float jumpDuration = 0.5f;
    engine::Ease jumpEase = engine::Ease::OutQuad;
    float scaleMultiply = 0.3f;
    float jumpRotationOffset = 15.0f;
    /// Fraction of a jump after which a competitor's figure is re-ordered.
    float nearCompleteThreshold = 0.5f;
  };
  /// The lobby's timing.
  struct FindPlayerSettings {
    float findDuration = 3.0f;
    float showPlayersDuration = 3.0f;
    float delayBeforeFindText = 0.5f;
    float delayBeforeShowPlayers = 0.5f;
    engine::AnimationCurve findTextCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve showPlayersCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  };

  static inline engine::Ref<LavaQuestSettings> Ins;
  PlayerSettings playerSettings;
  FindPlayerSettings findPlayerSettings;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { Ins = this; }
};
