#pragma once
// TextLocalizeAutoSwitchContent: a translated label that shows one value in its template's {0}:
// level numbers, counts ("{0}/{1}" formatted by the caller), percentages and countdowns on the
// home, level, offer, leaderboard, event and mini-game screens.
//
// - SetContext(value): context = the value's text, then OnLocalize: one frame later the label's
//   current text is used as the format with context as {0}. It does not translate: it relies on the
//   label holding the translated template then (its localisation component wrote it in the same
//   frame); a label already formatted keeps its text, which has no placeholder left. A format
//   error is logged ("Localization format error. Text: ..., Context: ...") and the text kept.
// - SetContextPro(value), at once: the term's translation without the right-to-left correction,
//   corrected (numbers included) when the language is written right to left, formatted with the
//   value's text as {0}. Any failure (no label, no term, no translation, a bad template) leaves
//   the label as it was, silently.
#include <string>

#include "engine/core/Core.h"
#include "engine/i18n/Localize.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

class TextLocalizeAutoSwitchContent : public engine::MonoBehaviour {
 public:
  std::string context;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Localize> localize;

  void SetContext(const engine::FormatArg& smt);
  void OnLocalize();
  void SetContextPro(const engine::FormatArg& aaa);
  /// Authoring step: the label of the same object, the localisation component of the object or
  /// its children.
  void Reset();

  /// The text form of a value ("5", "1.5", the text itself).
  static std::string TextOf(const engine::FormatArg& value);
};
