/*
 * Picks the profile for a screen size, by exact resolution first and nearest aspect second, and
 * then the layout within it.
 */
#include "board/level/ResolutionProfileSO.h"

#include <cmath>

namespace Game::Scripts::Bus {

ResolutionProfileSO::LayoutConfig ResolutionProfileSO::Profile::GetEffectiveLayout(bool bannerVisible) const {
  // A profile with showBanner off uses its own layout and ignores the fallback.
  if (showBanner && !bannerVisible && useNoBannerFallback) return noBannerFallback;
  return {cameraWorldPosition, cameraWorldRotationEuler, cameraOrthoSize, boosterAnchoredPos, showLevel};
}

const ResolutionProfileSO::Profile& ResolutionProfileSO::GetBestProfileForScreen(int w, int h) const {
  if (w <= 0 || h <= 0) return defaultProfile;
  for (const Profile& p : profiles)
    for (const engine::Vector2Int& r : p.resolutions)
      if ((r.x == w && r.y == h) || (r.x == h && r.y == w)) return p;
  const float aspect = static_cast<float>(w) / static_cast<float>(h);
  const Profile* best = nullptr;
  float bestDistance = 0;
  for (const Profile& p : profiles) {
    float sum = 0;
    int n = 0;
    for (const engine::Vector2Int& r : p.resolutions)
      if (r.x > 0 && r.y > 0) {
        sum += static_cast<float>(r.x) / static_cast<float>(r.y);
        ++n;
      }
    if (n == 0) continue;
    // Compares with the mean aspect of the profile's valid resolutions. Listing 1080x1920 and
    // 1080x2400 gives (0.5625 + 0.45) / 2 = 0.50625, so 1080x2160 at 0.5 is 0.00625 away. On a tie
    // the earlier profile stays.
    float d = std::fabs(aspect - sum / static_cast<float>(n));
    if (!best || d < bestDistance) {
      best = &p;
      bestDistance = d;
    }
  }
  return best ? *best : defaultProfile;
}

}  // namespace Game::Scripts::Bus
