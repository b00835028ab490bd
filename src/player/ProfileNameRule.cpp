/*
 * Measures and cuts UTF-8 names by UTF-16 units, walking one character at a time through
 * NextCharacter, so both operations agree on where characters end.
 */
#include "player/ProfileNameRule.h"

namespace {

/// Bytes of the UTF-8 sequence starting at `i` and its UTF-16 units; a byte that starts no valid
/// sequence is taken alone as one unit.
void NextCharacter(const std::string& s, size_t i, size_t& bytes, size_t& units) {
  const auto lead = static_cast<unsigned char>(s[i]);
  size_t n = 1;
  if (lead >= 0xF0 && lead <= 0xF4)
    n = 4;
  else if (lead >= 0xE0)
    n = lead <= 0xEF ? 3 : 1;
  else if (lead >= 0xC2)
    n = 2;
  if (n > 1) {
    // A sequence cut off by the end of the text, or with a byte that is no continuation
    // (10xxxxxx), falls back to one byte; setting n to 1 also ends the loop.
    if (i + n > s.size()) n = 1;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) n = 1;
  }
  bytes = n;
  units = n == 4 ? 2 : 1;
}

}  // namespace

size_t ProfileNameRule::Utf16Length(const std::string& text) {
  size_t units = 0;
  for (size_t i = 0; i < text.size();) {
    size_t b = 0, u = 0;
    NextCharacter(text, i, b, u);
    i += b;
    units += u;
  }
  return units;
}

std::string ProfileNameRule::OnTyping(const std::string& text) {
  if (Utf16Length(text) <= kMaxUnits) return text;
  size_t units = 0, end = 0;
  while (end < text.size()) {
    size_t b = 0, u = 0;
    NextCharacter(text, end, b, u);
    // Nine letters and an emoji make 9 + 2 = 11 units, so the cut falls before the emoji.
    if (units + u > kCutUnits) break;
    units += u;
    end += b;
  }
  return text.substr(0, end);
}

std::string ProfileNameRule::OnEndEdit(const std::string& text, const std::string& storedName,
                                       const std::string& accessCode) {
  if (text.empty()) return storedName;
  if (!accessCode.empty() && text == accessCode) return storedName;
  return text;
}
