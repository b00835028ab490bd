// libFuzzer target: the ads stand-in's script reader over arbitrary text. Nothing may crash; a
// refused script says why; an accepted one keeps its numbers finite and its delays non-negative.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "platform/ads/LocalAds.h"

namespace {
void Check(bool ok) {
  if (!ok) std::abort();
}
bool Fine(const platform::LocalAds::FormatScript& f) {
  return std::isfinite(f.loadDelay) && f.loadDelay >= 0 && std::isfinite(f.duration) && f.duration >= 0 &&
         std::isfinite(f.revenue) && f.revenue >= 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto script = platform::LocalAds::ParseScript(text, error);
  if (!script) {
    Check(!error.empty());
    return 0;
  }
  Check(std::isfinite(script->initDelay));
  Check(Fine(script->interstitial) && Fine(script->rewarded) && Fine(script->banner));
  Check(script->banner.shows.empty());
  const auto& c = script->consent;
  Check(std::isfinite(c.updateDelay) && c.updateDelay >= 0 && std::isfinite(c.formDuration) && c.formDuration >= 0);
  return 0;
}
