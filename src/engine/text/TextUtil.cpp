/*
 * Turns bytes into text forms and back, repairs UTF-8, and pads, compares and trims strings.
 * ValidSequence alone decides what counts as well-formed UTF-8: IsValidUtf8 stops at its first
 * zero, Utf8Sanitize replaces and goes on, and DecodeToUtf8 runs Decode's bytes through that
 * repair. NaturalCompare orders padded copies from PadNumbers, and TrimWhiteSpace asks WhiteAt at
 * both ends. Nothing is kept between calls. TrimWhiteSpace and ReadFormatLiteral return views into
 * the caller's text, which must outlive them.
 */
#include "engine/text/TextUtil.h"

#include <openssl/rand.h>

#include <random>

namespace engine {

static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64::Encode(std::string_view in) {
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  size_t i = 0;
  // Adding to i instead of subtracting from the size keeps inputs shorter than two bytes from
  // wrapping the unsigned size.
  for (; i + 2 < in.size(); i += 3) {
    uint32_t v =
        (static_cast<uint8_t>(in[i]) << 16) | (static_cast<uint8_t>(in[i + 1]) << 8) | static_cast<uint8_t>(in[i + 2]);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left gives two characters and "==", two give three and "=". For "A" (0x41), v is
  // 0x410000, both indexes are 16, and the result is "QQ==".
  if (i < in.size()) {
    uint32_t v = static_cast<uint8_t>(in[i]) << 16;
    if (i + 1 < in.size()) v |= static_cast<uint8_t>(in[i + 1]) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
  std::string clean;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
  if (clean.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    uint32_t v = 0;
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = clean[i + k];
      int d;
      if (c == '=') {
        // Padding may stand only in the last two places of the final group, since one output byte
        // needs at least two characters.
        if (i + 4 != clean.size() || k < 2) return std::nullopt;
        ++pad;
        d = 0;
      } else {
        if (pad) return std::nullopt;  // data after padding
        // The length 64 leaves out the array's terminating NUL, so a NUL byte in the input is
        // rejected rather than found at index 64.
        const char* p = std::char_traits<char>::find(kAlphabet, 64, c);
        if (!p) return std::nullopt;
        d = static_cast<int>(p - kAlphabet);
      }
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out += static_cast<char>(v >> 16);
    if (pad < 2) out += static_cast<char>((v >> 8) & 0xFF);
    if (pad < 1) out += static_cast<char>(v & 0xFF);
  }
  return out;
}

std::optional<std::string> Base64::DecodeToUtf8(std::string_view text) {
  auto bytes = Decode(text);
  if (!bytes) return std::nullopt;
  return Utf8Sanitize(*bytes);
}

// Length of the valid UTF-8 sequence at s[i], or 0.
static size_t ValidSequence(std::string_view s, size_t i) {
  auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  uint8_t c = b(i);
  if (c < 0x80) return 1;
  size_t n;
  uint32_t cp;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2; stray continuation
  // bytes end in the final branch too.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Rejects what the lead byte alone cannot rule out: overlong forms (E0 80 80 gives 0),
  // surrogates, and values past the Unicode limit (F4 90 80 80 gives 0x110000).
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool IsValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    size_t n = ValidSequence(s, i);
    if (!n) return false;
    i += n;
  }
  return true;
}

std::string Utf8Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t n = ValidSequence(s, i);
    if (n) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      out += "\xEF\xBF\xBD";
      // Skipping just one byte keeps a valid character that follows a bad lead: C3 41 becomes
      // U+FFFD and "A".
      ++i;
    }
  }
  return out;
}

Guid Guid::NewGuid() {
  Guid g;
  // RAND_bytes reports success only with 1; otherwise all sixteen bytes are filled again from
  // random_device before the version and variant bits are set.
  if (RAND_bytes(g.bytes_.data(), static_cast<int>(g.bytes_.size())) != 1) {
    std::random_device rd;
    for (auto& b : g.bytes_) b = static_cast<uint8_t>(rd());
  }
  g.bytes_[6] = static_cast<uint8_t>((g.bytes_[6] & 0x0F) | 0x40);  // version 4
  g.bytes_[8] = static_cast<uint8_t>((g.bytes_[8] & 0x3F) | 0x80);  // variant 1
  return g;
}

std::string Guid::ToString() const {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += hex[bytes_[i] >> 4];
    out += hex[bytes_[i] & 15];
  }
  return out;
}

std::string PadNumbers(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s[i] >= '0' && s[i] <= '9') {
      size_t j = i;
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      // The test keeps the unsigned subtraction from wrapping on runs longer than 10 digits.
      if (j - i < 10) out.append(10 - (j - i), '0');
      out.append(s.substr(i, j - i));
      i = j;
    } else {
      out += s[i++];
    }
  }
  return out;
}

int NaturalCompare(std::string_view a, std::string_view b) {
  int c = PadNumbers(a).compare(PadNumbers(b));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

namespace {

bool IsWhiteCodePoint(uint32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// Length in bytes of the white-space code point starting at s[i], or 0.
size_t WhiteAt(std::string_view s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return IsWhiteCodePoint(c) ? 1 : 0;
  // Listed code points all lie below U+10000, so two- and three-byte forms suffice. E3 80 80 gives
  // 0x3000 and returns 3.
  if ((c >> 5) == 0x6 && i + 1 < s.size() && (b(i + 1) >> 6) == 0x2)
    return IsWhiteCodePoint(((c & 0x1Fu) << 6) | (b(i + 1) & 0x3Fu)) ? 2 : 0;
  if ((c >> 4) == 0xE && i + 2 < s.size() && (b(i + 1) >> 6) == 0x2 && (b(i + 2) >> 6) == 0x2)
    return IsWhiteCodePoint(((c & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu)) ? 3 : 0;
  return 0;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t n = WhiteAt(text, start);
    if (n == 0) break;
    start += n;
  }
  size_t end = text.size();
  while (end > start) {
    // Step back to the first byte of the last code point (at most 3 continuation bytes).
    size_t lead = end - 1;
    while (lead > start && end - lead < 4 && (static_cast<unsigned char>(text[lead]) >> 6) == 0x2) --lead;
    size_t n = WhiteAt(text, lead);
    // The white space must end exactly at end. With a space followed by a stray 0x80, lead lands
    // on the space but n is 1, so trimming stops and the stray byte stays.
    if (n == 0 || lead + n != end) break;
    end = lead;
  }
  return text.substr(start, end - start);
}

// The caller must pass i inside format, at a quote or backslash; any other character would be
// taken as its own closing delimiter. The length counts the delimiters, so 'at' yields "at" with
// length 4.
std::optional<FormatLiteral> ReadFormatLiteral(std::string_view format, size_t i) {
  char c = format[i];
  if (c == '\\') {
    if (i + 1 >= format.size()) return std::nullopt;
    return FormatLiteral{format.substr(i + 1, 1), 2};
  }
  // A backslash inside quotes is plain text, and the first matching quote closes the literal;
  // empty quotes give empty text with length 2.
  size_t end = format.find(c, i + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return FormatLiteral{format.substr(i + 1, end - i - 1), end - i + 1};
}

}  // namespace engine
