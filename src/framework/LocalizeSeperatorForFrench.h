#pragma once
// LocalizeSeperatorForFrench: on a label whose text does not change after creation, shows the
// decimal comma ("1.5" -> "1,5") while the language is "fr", and the first text otherwise.
// Configured on labels in the scenes; no code calls it.
//
// Fields, lifecycle and OnLanguageChange as LocalizeNumberAndSymbolBreakerForFrench, with EnToEu as
// the rule: every full stop between two ASCII digits becomes a comma; nothing is trimmed.
#include <string>
#include <string_view>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class LocalizeSeperatorForFrench : public engine::MonoBehaviour {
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

  static std::string EnToEu(std::string_view input);

 private:
  engine::Event<>::Id subscription_ = 0;
};
