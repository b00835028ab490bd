#pragma once
// ProgressBar: the Doduz Orezuva milestone bar of the table section: the current milestone's
// points over need ("{0}/{1}"), its prize ("x<n>", or "<n>m" of unlimited lives) and a fill.
// Shown, it first stands at the preview (Refresh), then replays milestone by milestone up to the
// current position (PlayCatchUpPreview): per segment the prize comes up (shrunk and recovering
// from the second prize on), the fill and text run from the segment's start to its end, a full
// segment punches the prize icon and bursts pi_explode, with progressBarInterval pauses around
// each segment (timings from EventConfig::Current()). A completed track shows the finished
// layout (go_finished, go_done) with a full fill. Missing scene parts are skipped one by one.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ProgressBarPro.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"

namespace LiveOps::OceanOdyssey {

class ProgressBar : public engine::MonoBehaviour {
 public:
  /// One milestone's stretch of the replay: the fill from FromFill to ToFill (0 to 1).
  struct FillSegment {
    int32_t MilestoneIndex = 0;
    float FromFill = 0.0f;
    float ToFill = 0.0f;
    bool operator==(const FillSegment&) const = default;
  };

  engine::Ref<ProgressBarPro> _bar;
  engine::Ref<engine::Image> img_rewardIcon;
  engine::Ref<engine::Text> txt_rewardAmount;
  engine::Ref<engine::Text> txt_progress;
  engine::Ref<engine::GameObject> go_finished, go_done;
  /// One sprite name per reward kind, indexed by the kind.
  std::vector<std::string> _rewardSpritesByType;
  engine::Ref<engine::ParticleSystem> pi_explode;

  void OnDestroy() override { KillTweens(); }

  /// The preview position with the prize layout.
  void Refresh();
  void PlayCatchUpPreview(const OceanOdysseyDataFragment::Data* data, std::function<void()> onComplete);
  void RefreshStatic(const OceanOdysseyDataFragment::Data* data);
  void SetVisual(int milestoneIndex, int progress);
  void ApplyRewardVisual(const OceanOdysseyDataFragment::RewardBundle& bundle);
  void ApplyProgressText(int progress, int requirement);
  void ShowRewardLayout();
  void ApplyFinishedLayout();
  void SetProgress(float value);
  void KillTweens();
  void CancelAnimations() { KillTweens(); }
  void GainProgres(float targetValue);
  void SetReward(const OceanOdysseyDataFragment::RewardBundle& bundle) { ApplyRewardVisual(bundle); }
  static bool IsLastMilestoneFullyComplete(const OceanOdysseyDataFragment* frag,
                                           const OceanOdysseyDataFragment::Data* data);
  static std::vector<FillSegment> BuildSegments(int prevM, int prevP, int curM, int curP,
                                                const OceanOdysseyDataFragment* frag);
  bool IsReplaying() const { return _sequence.IsActive(); }

 private:
  void AppendSegment(engine::Sequence& seq, const FillSegment& segment, bool shrinkIcon);
  void PunchIcon();
  engine::Sequence _sequence;
  engine::Tween _activeTween;
  engine::Sequence s_rewardIcon;
};

}  // namespace LiveOps::OceanOdyssey
