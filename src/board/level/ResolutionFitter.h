#pragma once
// ResolutionFitter: frames the gameplay camera for the screen (static cur). Apply picks the
// profile of the screen's pixel size, applies its layout (camera pose and orthographic size, the
// booster bar's anchored position, the level label) and reports "resolution" ("1080x2400") to
// analytics. Called at level entry and when the remove-ads pack changes the banner.
// The banner layout is active when the advertising facade exists and does not rule the banner out
// (AdsManager::IsBannerCannotShow); then, once a profile is matched, when that profile leaves room
// for the banner (before the first match: active). Profiles with a no-banner fallback use it
// whenever the banner layout is not active.
#include <utility>

#include "board/level/ResolutionProfileSO.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Game::Scripts::Bus {

class ResolutionFitter : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ResolutionFitter> cur;

  engine::Ref<ResolutionProfileSO> profiles;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<engine::RectTransform> boosterBarRect;
  engine::Ref<engine::GameObject> levelObject;
  engine::Ref<engine::Transform> upperMapLimit;

  void Awake() override { cur = this; }

  void Apply();
  void ApplyBannerLayoutChange();
  std::pair<engine::Vector3, engine::Vector3> GetCameraTF() const;
  bool IsCanShowBannerOnThisResolution() const { return hasProfile_ && matchedProfile_.showBanner; }
  bool TryGetMidAnchoredPosBetweenUpperMapLimitAndSafeTop(engine::RectTransform* canvasRect,
                                                          engine::Vector2& pos) const;
  static bool IsBannerLayoutActive();
  static std::pair<int, int> GetCurrentGameSize();
  static float GetAspect(int w, int h) { return static_cast<float>(w) / static_cast<float>(std::max(h, 1)); }
  bool HasAspectChanged() const;

  const ResolutionProfileSO::Profile* Profile() const { return hasProfile_ ? &matchedProfile_ : nullptr; }
  const ResolutionProfileSO::LayoutConfig* ActiveLayout() const { return hasLayout_ ? &activeLayout_ : nullptr; }

 private:
  float lastAspect_ = -1;
  bool hasProfile_ = false;
  bool hasLayout_ = false;
  ResolutionProfileSO::Profile matchedProfile_;
  ResolutionProfileSO::LayoutConfig activeLayout_;
};

}  // namespace Game::Scripts::Bus
