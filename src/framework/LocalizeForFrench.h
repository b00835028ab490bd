#pragma once
// LocalizeForFrench: the common part of the French label rules (LocalizeNumberAndSymbolBreakerForFrench,
// LocalizeSeperatorForFrench). On a label whose text does not change after creation it shows the
// French form of the text (FrenchForm, given by the rule) while the language is "fr", and the first
// text otherwise. Configured on labels in the scenes; no code calls it.
//
// - Awake: with a label, rootText = its text and breakText = FrenchForm(it).
// - With isAutoChange the component follows the language-changed event while enabled (and applies
//   the rule once when enabled). Without it, OnLanguageChange waits one frame and passes the
//   label's current text through the rule in French, and leaves it otherwise.
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class LocalizeForFrench : public engine::MonoBehaviour {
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

 protected:
  /// The rule: the French form of a text.
  virtual std::string FrenchForm(std::string_view input) const = 0;

 private:
  engine::Event<>::Id subscription_ = 0;
};
