#include "framework/LocalizeSeperatorForFrench.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LocalizeSeperatorForFrench::EnToEu(std::string_view input) {
  std::string out(input);
  // Neighbours are read from the input, so "2.5.1" turns both stops ("2,5,1").
  for (size_t i = 1; i + 1 < input.size(); ++i)
    if (input[i] == '.' && IsDigit(input[i - 1]) && IsDigit(input[i + 1])) out[i] = ',';
  return out;
}
