#pragma once
// LocalizeNumberAndSymbolBreakerForFrench: the French label rule that puts a no-break space
// (U+00A0) between every number and the word or sign next to it ("x2" -> "x 2", "100%" -> "100 %").
// Fields and lifecycle are LocalizeForFrench's.
// - Digits are the ASCII ones; white space is trimmed as engine::TrimWhiteSpace does (U+00A0 too).
#include <string>
#include <string_view>

#include "framework/LocalizeForFrench.h"

class LocalizeNumberAndSymbolBreakerForFrench : public LocalizeForFrench {
 public:
  /// A no-break space at every boundary between a digit and another character, then trimmed; an
  /// empty input comes back unchanged.
  static std::string AddSpaceBetweenNumberAndSymbol(std::string_view input);

 protected:
  std::string FrenchForm(std::string_view input) const override { return AddSpaceBetweenNumberAndSymbol(input); }
};
