#pragma once
// LocalizeSeperatorForFrench: the French label rule that shows the decimal comma ("1.5" -> "1,5").
// Fields and lifecycle are LocalizeForFrench's.
#include <string>
#include <string_view>

#include "framework/LocalizeForFrench.h"

class LocalizeSeperatorForFrench : public LocalizeForFrench {
 public:
  /// Every full stop between two ASCII digits becomes a comma; nothing is trimmed.
  static std::string EnToEu(std::string_view input);

 protected:
  std::string FrenchForm(std::string_view input) const override { return EnToEu(input); }
};
