#include "framework/LocalizeNumberAndSymbolBreakerForFrench.h"

#include "engine/text/TextUtil.h"

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LocalizeNumberAndSymbolBreakerForFrench::AddSpaceBetweenNumberAndSymbol(std::string_view input) {
  if (input.empty()) return std::string(input);
  std::string out;
  out.reserve(input.size() + input.size() / 2);
  for (size_t i = 0; i < input.size(); ++i) {
    // A boundary lies between two characters of which exactly one is a digit. Digits are single
    // bytes, so comparing neighbouring bytes never splits a multi-byte character.
    if (i > 0 && IsDigit(input[i - 1]) != IsDigit(input[i])) out += kNoBreakSpace;
    out += input[i];
  }
  return std::string(engine::TrimWhiteSpace(out));
}
