#pragma once
// Small text services:
// - Base64: standard alphabet with '=' padding; Decode ignores white space and rejects any other
//   malformed input (nullopt). DecodeToUtf8 decodes and turns invalid UTF-8 into U+FFFD, as the
//   platform's UTF-8 decoder does.
// - Utf8Sanitize: the text with every invalid UTF-8 sequence replaced by U+FFFD.
// - Guid::NewGuid: a random (version 4) identifier; ToString gives 32 lower-case hex digits
//   grouped 8-4-4-4-12 with hyphens.
// - NaturalCompare: ordinal comparison after every run of ASCII digits is left-padded with '0'
//   to 10 characters (longer runs unchanged): "item2" < "item10", "a01" == "a1". PadNumbers is
//   that padding.
// - TrimWhiteSpace: the text without the Unicode white space (UTF-8) at both ends: U+0009..U+000D,
//   U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  static std::optional<std::string> Decode(std::string_view text);
  static std::optional<std::string> DecodeToUtf8(std::string_view text);
};

/// A literal of a custom date or span format at format[i]: text in single or double quotes, or one
/// character after a backslash. Empty when it is malformed (an unclosed quote, a trailing backslash).
struct FormatLiteral {
  std::string_view text;
  size_t length;  // characters of the format it takes
};
std::optional<FormatLiteral> ReadFormatLiteral(std::string_view format, size_t i);

std::string Utf8Sanitize(std::string_view text);
bool IsValidUtf8(std::string_view text);

class Guid {
 public:
  static Guid NewGuid();
  static Guid Empty() { return Guid(); }
  std::string ToString() const;
  const std::array<uint8_t, 16>& bytes() const { return bytes_; }
  bool operator==(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

std::string PadNumbers(std::string_view text);
/// Negative, zero or positive.
int NaturalCompare(std::string_view a, std::string_view b);

std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace engine
