#pragma once
// ResolutionProfileSO: camera profiles by screen size (assets/board/ResolutionProfileSO.json).
// GetBestProfileForScreen(w, h): the default profile for a non-positive size; else the first
// profile listing (w, h) or (h, w); else the profile whose mean aspect (x / y over its positive
// resolutions) is nearest w / h, the earlier on a tie; else the default. A profile without
// resolutions is never chosen.
#include <string>
#include <vector>

#include "engine/assets/AssetFields.h"
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"

namespace Game::Scripts::Bus {

class ResolutionProfileSO : public engine::ScriptableObject {
 public:
  struct LayoutConfig {
    engine::Vector3 cameraWorldPosition;
    engine::Vector3 cameraWorldRotationEuler;
    float cameraOrthoSize = 10.5f;
    engine::Vector2 boosterAnchoredPos;
    bool showLevel = true;
    VELORIM_FIELDS(LayoutConfig, cameraWorldPosition, cameraWorldRotationEuler, cameraOrthoSize, boosterAnchoredPos,
                   showLevel)
  };
  struct Profile {
    std::string name;
    std::vector<engine::Vector2Int> resolutions;
    engine::Vector3 cameraWorldPosition;
    engine::Vector3 cameraWorldRotationEuler;
    float cameraOrthoSize = 10.5f;
    engine::Vector2 boosterAnchoredPos;
    bool showLevel = true;
    bool showBanner = true;
    bool useNoBannerFallback = false;
    LayoutConfig noBannerFallback;
    VELORIM_FIELDS(Profile, name, resolutions, cameraWorldPosition, cameraWorldRotationEuler, cameraOrthoSize,
                   boosterAnchoredPos, showLevel, showBanner, useNoBannerFallback, noBannerFallback)

    /// The fallback when the profile leaves room for a banner that cannot show and asks for it;
    /// otherwise the profile's own five settings.
    LayoutConfig GetEffectiveLayout(bool bannerVisible) const;
  };

  Profile defaultProfile = MakeDefault();
  std::vector<Profile> profiles;
  VELORIM_FIELDS(ResolutionProfileSO, defaultProfile, profiles)

  static constexpr const char* kAssetName = "board/ResolutionProfileSO";

  bool FromJson(const nlohmann::json& j) override { return engine::FillAssetFields(j, *this); }
  const Profile& GetBestProfileForScreen(int w, int h) const;

 private:
  static Profile MakeDefault() {
    Profile p;
    p.name = "Default";
    return p;
  }
};

}  // namespace Game::Scripts::Bus
