#pragma once
// LocalizeNumberAndSymbolBreakerForFrench: on a label whose text does not change after creation,
// shows a French form with a no-break space (U+00A0) between every number and the word or sign
// next to it ("x2" -> "x 2", "100%" -> "100 %") while the language is "fr", and the first text
// otherwise. Configured on labels in the scenes; no code calls it.
//
// - Awake: with a label, rootText = its text and breakText = AddSpaceBetweenNumberAndSymbol(it).
// - With isAutoChange the component follows the language-changed event while enabled (and applies
//   the rule once when enabled). Without it, OnLanguageChange waits one frame and passes the
//   label's current text through the rule in French, and leaves it otherwise.
// - Digits are the ASCII ones; white space is trimmed as engine::TrimWhiteSpace does (U+00A0 too).
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class LocalizeNumberAndSymbolBreakerForFrench : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> text;
  std::string rootText;
  std::string breakText;
  bool isAutoChange = true;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLanguageChange();
  /// Authoring step: the label of the same object.
  void Reset();

  /// A no-break space at every boundary between a digit and another character, then trimmed; an
  /// empty input comes back unchanged.
  static std::string AddSpaceBetweenNumberAndSymbol(std::string_view input);

 private:
  engine::Event<>::Id subscription_ = 0;
};
