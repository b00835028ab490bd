/*
 * Draws the milestone bar either at once or as a replay. RefreshStatic shows the current position;
 * PlayCatchUpPreview has BuildSegments cut the way from the preview position to the current one
 * into per-milestone fills, chains them through AppendSegment into one sequence, and ends in
 * RefreshStatic. Both start with KillTweens, so an older animation cannot go on writing to the
 * bar. Milestone needs and prizes come from the store, and the data passed in is only read.
 */
#include "liveops/oceanodyssey/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "liveops/oceanodyssey/EventConfig.h"

namespace LiveOps::OceanOdyssey {

namespace {

// Progress as a fill from 0 to 1: 3 of 10 gives 0.3, 12 of 10 is held at 1. A need of 0 or less
// gives 0 instead of dividing by it.
float Fraction(int progress, int need) {
  return need <= 0 ? 0.0f : std::clamp(static_cast<float>(progress) / static_cast<float>(need), 0.0f, 1.0f);
}

}  // namespace

void ProgressBar::Refresh() {
  if (!OceanOdysseyDataFragment::cur) return;
  const auto& d = OceanOdysseyDataFragment::cur->data();
  SetVisual(d.prevUserMilestone, d.prevUserMilestoneProgress);
  ShowRewardLayout();
}

// Without a store the need falls back to 1. A milestone without a bundle keeps the prize last
// shown, while text and fill still change.
void ProgressBar::SetVisual(int milestoneIndex, int progress) {
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const int need = store ? store->GetMilestoneRequirement(milestoneIndex) : 1;
  OceanOdysseyDataFragment::RewardBundle bundle;
  if (store && store->TryGetRewardBundle(milestoneIndex, bundle)) ApplyRewardVisual(bundle);
  ApplyProgressText(progress, need);
  SetProgress(Fraction(progress, need));
}

void ProgressBar::ApplyRewardVisual(const OceanOdysseyDataFragment::RewardBundle& bundle) {
  // A lives bundle of 15 reads "15m"; another kind with num 3 reads "x3".
  if (txt_rewardAmount)
    txt_rewardAmount->text = bundle.IsLive() ? std::to_string(bundle.num) + "m" : "x" + std::to_string(bundle.num);
  const int kind = bundle.rewardFlag();
  if (img_rewardIcon && kind >= 0 && kind < static_cast<int>(_rewardSpritesByType.size())) {
    img_rewardIcon->sprite = _rewardSpritesByType[static_cast<size_t>(kind)];
    img_rewardIcon->SetNativeSize();
  }
}

void ProgressBar::ApplyProgressText(int progress, int requirement) {
  if (txt_progress) txt_progress->text = std::to_string(progress) + "/" + std::to_string(requirement);
}

void ProgressBar::ShowRewardLayout() {
  for (engine::GameObject* on : {img_rewardIcon ? img_rewardIcon->gameObject() : nullptr,
                                 txt_rewardAmount ? txt_rewardAmount->gameObject() : nullptr,
                                 txt_progress ? txt_progress->gameObject() : nullptr})
    if (on) on->SetActive(true);
  if (go_finished) go_finished->SetActive(false);
  if (go_done) go_done->SetActive(false);
}

void ProgressBar::ApplyFinishedLayout() {
  for (engine::GameObject* off : {img_rewardIcon ? img_rewardIcon->gameObject() : nullptr,
                                  txt_rewardAmount ? txt_rewardAmount->gameObject() : nullptr,
                                  txt_progress ? txt_progress->gameObject() : nullptr})
    if (off) off->SetActive(false);
  if (go_finished) go_finished->SetActive(true);
  if (go_done) go_done->SetActive(true);
}

void ProgressBar::SetProgress(float value) {
  if (_bar) _bar->SetFillAmount(value);
}

// The handles are emptied as well as killed, and IsReplaying then reads an empty sequence.
void ProgressBar::KillTweens() {
  if (_sequence.IsActive()) _sequence.Kill();
  if (_activeTween.IsActive()) _activeTween.Kill();
  _sequence = {};
  _activeTween = {};
}

void ProgressBar::GainProgres(float targetValue) {
  KillTweens();
  if (!_bar) return;
  // The tween holds the bar's reference, not this object, and checks it on each step.
  engine::Ref<ProgressBarPro> bar = _bar;
  _activeTween = engine::Tweens::Float(bar->FillAmount(), targetValue, 0.5f, [bar](float v) {
    if (bar) bar->SetFillAmount(v);
  });
}

// Reaching the last milestone is not enough: with a need of 50 there, 49 points is false and 50 is
// true.
bool ProgressBar::IsLastMilestoneFullyComplete(const OceanOdysseyDataFragment* frag,
                                               const OceanOdysseyDataFragment::Data* data) {
  if (!frag || !data) return false;
  const int last = frag->GetMaxMilestoneIndex();
  return data->currentMilestone >= last && data->currentMilestoneProgress >= frag->GetMilestoneRequirement(last);
}

// Crossed milestones fill to 1, and only the first starts from the old progress. With needs of 10,
// 20 and 10 for milestones 2 to 4, going from 3 points in milestone 2 to 5 points in milestone 4
// gives 0.3 to 1, 0 to 1 and 0 to 0.5. A move backwards gives an empty list.
std::vector<ProgressBar::FillSegment> ProgressBar::BuildSegments(int prevM, int prevP, int curM, int curP,
                                                                 const OceanOdysseyDataFragment* frag) {
  std::vector<FillSegment> segments;
  if (!frag || curM < prevM) return segments;
  for (int m = prevM; m < curM; ++m)
    segments.push_back({m, Fraction(m == prevM ? prevP : 0, frag->GetMilestoneRequirement(m)), 1.0f});
  const int need = frag->GetMilestoneRequirement(curM);
  const float from = Fraction(curM == prevM ? prevP : 0, need);
  const float to = Fraction(curP, need);
  // Drops a last stretch with no visible movement, such as arriving at a new milestone with 0
  // points.
  if (std::fabs(to - from) > 0.0001f) segments.push_back({curM, from, to});
  return segments;
}

void ProgressBar::RefreshStatic(const OceanOdysseyDataFragment::Data* data) {
  KillTweens();
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store || !data || !_bar) return;
  // Checked before the normal layout, since a full last milestone shows the finished parts in
  // place of prize and text.
  if (IsLastMilestoneFullyComplete(store, data)) {
    ApplyFinishedLayout();
    SetProgress(1.0f);
    return;
  }
  ShowRewardLayout();
  SetVisual(data->currentMilestone, data->currentMilestoneProgress);
}

void ProgressBar::PunchIcon() {
  const EventConfig& cfg = EventConfig::Current();
  if (img_rewardIcon) {
    engine::Transform* icon = img_rewardIcon->transform();
    s_rewardIcon = engine::Tweens::NewSequence();
    s_rewardIcon.Append(engine::Tweens::Scale(icon, cfg.scaleUpMultiplier, cfg.scaleUpDuration))
        .Append(engine::Tweens::Scale(icon, 1.0f, cfg.scaleDownDuration));
  }
  if (pi_explode) pi_explode->Play();
}

// Adds three steps in order: a callback that sets up prize and text, the fill, and a pause. The
// set-up is a callback because all segments are appended in advance; done directly, the last
// segment's prize would show from the start.
void ProgressBar::AppendSegment(engine::Sequence& seq, const FillSegment& segment, bool shrinkIcon) {
  const EventConfig& cfg = EventConfig::Current();
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  const int need = store ? store->GetMilestoneRequirement(segment.MilestoneIndex) : 1;
  engine::Ref<ProgressBar> self(this);
  // Takes its own copy of the config, as it runs after this method has returned.
  seq.AppendCallback([self, segment, need, shrinkIcon, cfg] {
    if (!self) return;
    OceanOdysseyDataFragment::RewardBundle bundle;
    if (OceanOdysseyDataFragment::cur &&
        OceanOdysseyDataFragment::cur->TryGetRewardBundle(segment.MilestoneIndex, bundle)) {
      self->ApplyRewardVisual(bundle);
      if (shrinkIcon && self->img_rewardIcon) {
        engine::Transform* icon = self->img_rewardIcon->transform();
        icon->SetLocalScale(engine::Vector3::one() * cfg.scaleDownMultiplier);
        self->s_rewardIcon = engine::Tweens::NewSequence();
        self->s_rewardIcon.Append(engine::Tweens::Scale(icon, 1.0f, cfg.scaleUpDuration));
      }
    }
    // Rounding turns the fill back into whole points: 0.3 of 10 reads 3 even if the float product
    // falls slightly short.
    self->ApplyProgressText(engine::Mathf::RoundToInt(segment.FromFill * static_cast<float>(need)), need);
  });
  engine::Tween fill =
      engine::Tweens::Float(segment.FromFill, segment.ToFill, cfg.slideProgressBarDuration, [self, need](float v) {
        if (!self) return;
        self->SetProgress(v);
        self->ApplyProgressText(engine::Mathf::RoundToInt(static_cast<float>(need) * v), need);
      });
  if (cfg.slideProgressBarCurve) fill.SetEase(*cfg.slideProgressBarCurve);
  // True for each crossed milestone, and for the current one when its points reach the need.
  if (engine::Mathf::Approximately(segment.ToFill, 1.0f))
    fill.OnComplete([self] {
      if (self) self->PunchIcon();
    });
  seq.Append(fill);
  seq.AppendInterval(cfg.progressBarInterval);
}

// Calls onComplete on the early exits too, so a caller can wait for it when there is nothing to
// replay. Until the first segment's callback runs, only the fill is set here; prize, text and
// layout stay as last shown, for example by Refresh.
void ProgressBar::PlayCatchUpPreview(const OceanOdysseyDataFragment::Data* data, std::function<void()> onComplete) {
  KillTweens();
  const OceanOdysseyDataFragment* store = OceanOdysseyDataFragment::cur.get();
  if (!store || !data || !_bar) {
    if (onComplete) onComplete();
    return;
  }
  const int pm = data->prevUserMilestone, pp = data->prevUserMilestoneProgress;
  const int cm = data->currentMilestone, cp = data->currentMilestoneProgress;
  const std::vector<FillSegment> segments = BuildSegments(pm, pp, cm, cp, store);
  // An empty list also covers a change too small to draw; the bar then goes straight to its
  // current state.
  if ((pm == cm && pp == cp) || cm < pm || segments.empty()) {
    RefreshStatic(data);
    if (onComplete) onComplete();
    return;
  }
  const EventConfig& cfg = EventConfig::Current();
  _sequence = engine::Tweens::NewSequence();
  _sequence.AppendInterval(cfg.progressBarInterval);
  SetProgress(segments.front().FromFill);
  int prizes = 0;
  for (const FillSegment& s : segments) {
    OceanOdysseyDataFragment::RewardBundle bundle;
    const bool hasPrize = store->TryGetRewardBundle(s.MilestoneIndex, bundle);
    // Counts only segments with a prize: for prize, none, prize, the shrink flags are false,
    // false, true.
    AppendSegment(_sequence, s, hasPrize && prizes > 0);
    if (hasPrize) ++prizes;
  }
  engine::Ref<ProgressBar> self(this);
  // The replay outlasts this call, so the closing refresh uses a copy and not the caller's
  // pointer.
  const OceanOdysseyDataFragment::Data copy = *data;
  _sequence.AppendCallback([self, copy, onComplete] {
    if (self) {
      self->_sequence = {};  // this sequence is ending: nothing to kill
      self->RefreshStatic(&copy);
    }
    if (onComplete) onComplete();
  });
}

}  // namespace LiveOps::OceanOdyssey
