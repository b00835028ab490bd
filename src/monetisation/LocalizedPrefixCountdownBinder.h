#pragma once
// LocalizedPrefixCountdownBinder: writes a sale countdown into one label as the label's translated
// prefix followed by HH:MM:SS (the translation holds "{0}" where the clock goes). The sale
// countdown displays keep one binder per label.
//
// - Prepare (a routine): finds the label's localisation component (on the label, else on its
//   children, inactive ones included), has it write the label now, waits a frame, then reads the
//   translation of its term, one frame apart, up to MaxWaitFrames reads; a translation that stays
//   empty falls back to the label's current text. No component: an empty prefix. Ready afterwards.
// - ExtractLocalizedPrefix: the text before the first "{0}" (the whole text without one); empty
//   stays empty; trailing blanks stay.
// - ApplyTime: nothing before ready or without the label; else prefix + " <color=#FFD277>" + clock
//   + "</color>", or prefix + " " + clock without colour.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/i18n/Localize.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"

class LocalizedPrefixCountdownBinder {
 public:
  static constexpr int MaxWaitFrames = 120;
  static constexpr const char* Placeholder = "{0}";

  explicit LocalizedPrefixCountdownBinder(engine::Text* text) : _text(text) {}

  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Localize> _localize;
  std::string _cachedPrefix;
  bool _isReady = false;

  static engine::Routine Prepare(std::shared_ptr<LocalizedPrefixCountdownBinder> self);
  void ApplyTime(engine::TimeSpan remaining, bool isShowColor);
  static std::string ExtractLocalizedPrefix(std::string_view translation);
  bool IsReady() const { return _isReady; }
  void Invalidate() { _isReady = false; }
};
