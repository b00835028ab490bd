#pragma once
// NoffDailyReward: the daily reward's home badge (static cur, set on creation). Its count is 1 for
// a ready free gift plus every chain prize not yet claimed (locked ones too); it shows with the
// count while above 0 and pulses (to 1.12 times its resting scale over 0.72 s and back, in-out
// sine), started only when the last refresh found nothing. While enabled it refreshes every 4 s.
#include "engine/core/Core.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NoffDailyReward : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<NoffDailyReward> cur;

  engine::Ref<engine::GameObject> noffObject;
  engine::Ref<engine::Text> noffText;
  engine::Ref<engine::RectTransform> noffRect;
  engine::Vector3 noffRootScale{1, 1, 1};
  engine::Tween noffTween;
  bool isNoffOn = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { noffTween.Kill(); }
  void OnDestroy() override { noffTween.Kill(); }
  static void UpdateNoffStatic();
  /// Refreshes and returns the count.
  int UpdateNoff();
  /// The count of gifts ready (see above).
  static int ReadyCount();

 private:
  static engine::Routine RefreshRoutine(engine::Ref<NoffDailyReward> self);
  engine::Coroutine refreshCor_;
};
