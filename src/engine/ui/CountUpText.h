#pragma once
// CountUpText: how a drawer shows the number in the Text on the same object. When the text's
// number changes, the drawn number counts from the value drawn so far to the new one over
// `duration` seconds of unscaled time (out-quad); with fromZero it also counts up from 0 each
// time the text is drawn again after a frame without it (a screen opening). Only the first run
// of digits counts; what stands around it is drawn as it is, and a text without digits is drawn
// unchanged.
// The Text's own text never changes: only Shown() is animated, and only a drawer calls it (once a
// frame), so the game and headless runs see the true number at once.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class CountUpText : public Component {
 public:
  float duration = 0.6f;
  bool fromZero = false;

  /// The text to draw this frame for the text `parsed`.
  std::string Shown(const std::string& parsed);

 private:
  int64_t from_ = 0, to_ = 0;
  double start_ = 0.0;
  int lastFrame_ = -2;
  int64_t Current(double now) const;
};

}  // namespace engine
