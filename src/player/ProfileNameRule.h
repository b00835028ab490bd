#pragma once
// ProfileNameRule: the rule both profile name fields follow. Lengths count UTF-16 code units (a
// character outside the basic plane counts 2), and a cut never splits a character.
// - OnTyping: a text longer than 14 units becomes its longest prefix of whole characters that
//   fits in 10 units; a shorter text stays as typed.
// - OnEndEdit: the name to store. An empty text gives the stored name back; so does the access
//   code of the hidden test panel (`accessCode`, never stored as a name, nor shown or logged);
//   any other text becomes the stored name.
#include <cstddef>
#include <string>

class ProfileNameRule {
 public:
  static constexpr size_t kMaxUnits = 14;
  static constexpr size_t kCutUnits = 10;

  /// UTF-16 length of a UTF-8 text (a byte that starts no valid sequence counts as one unit).
  static size_t Utf16Length(const std::string& text);
  static std::string OnTyping(const std::string& text);
  static std::string OnEndEdit(const std::string& text, const std::string& storedName, const std::string& accessCode);
};
