#pragma once
// LocalizeStringFormatter: a label that shows its term's translation with up to three values put
// into the placeholders {0}, {1} and {2}, filled again whenever the language changes. Configured on
// labels in the scenes; a screen may set the values (and a new term) through SetAllParam.
//
// - Awake: a missing label or localisation component is taken from the same object.
// - While enabled, UpdateLocalizedText (the most derived one) follows the language-changed event;
//   enabling also fills the label once. A copy (Instantiate) follows the language on its own.
// - UpdateLocalizedText: the term's translation (right-to-left correction applied) formatted with
//   param1..param3. A term without a translation, or a template the values do not fit (logged),
//   leaves the label as it is.
// - SetAllParam: a non-empty mainTerm becomes the localisation component's term; the given values
//   are stored, the others kept; then UpdateLocalizedText.
#include <string>

#include "engine/core/Core.h"
#include "engine/i18n/Localize.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"

class LocalizeStringFormatter : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> localizedTmp;
  engine::Ref<engine::Localize> localize;
  std::string param1;
  std::string param2;
  std::string param3;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void UpdateLocalizedText();
  virtual void SetAllParam(std::string param1, std::string mainTerm);
  virtual void SetAllParam(std::string param1, std::string param2, std::string mainTerm);
  virtual void SetAllParam(std::string param1, std::string param2, std::string param3, std::string mainTerm);

 protected:
  /// The term's translation formatted with `args` into the label; false when nothing was written.
  bool ShowTranslation(std::initializer_list<engine::FormatArg> args);

 private:
  void SetTerm(const std::string& mainTerm);
  /// The language-changed subscription of this instance; a copy starts unsubscribed, so that it
  /// subscribes itself when enabled and never removes its original's.
  struct Subscription {
    engine::Event<>::Id id = 0;
    Subscription() = default;
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) { return *this; }
  };
  Subscription subscription_;
};
