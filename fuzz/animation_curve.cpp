// libFuzzer target: designer curves read from asset text (AnimationCurve::FromJsonText), then
// evaluated inside, before and after their keys. Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/curve/AnimationCurve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::AnimationCurve curve = engine::AnimationCurve::FromJsonText(text, engine::AnimationCurve::Linear(0, 0, 1, 1));
  for (float t : {-1e30f, -2.5f, 0.0f, 0.25f, 0.5f, 1.0f, 3.75f, 1e30f}) (void)curve.Evaluate(t);
  return 0;
}
