/*
 * Turns values into text from format strings, either one value at a time or as an argument list
 * filled into {index,align:format} items. A number is first unpacked into a Num, and the fixed,
 * percent, exponent and custom formats then shift, round and pad its decimal digits as text.
 * FormatNum sends a letter with up to three digits to Standard and other formats, split at ';'
 * into sections, to Custom. Dates and time spans are handed to their own TryFormat. The
 * FormatNumber and Try functions report a bad format to the caller, while ToString and
 * String::Failed log it and fall back to plain text.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// A number as exact decimal digits: |value| = int.frac.
struct Num {
  bool negative = false;
  // Set for the integer overloads. D and X refuse a number without it, and G prints the digits of
  // one that has it directly.
  bool integer = false;
  // When either is set the digit strings stay empty, so these flags must be tested before the
  // digits are used; otherwise the value would print as zero.
  bool nan = false, inf = false;
  std::string ip;  // integer digits, no leading zeros ("" for zero)
  std::string fp;  // fraction digits, exact
};

Num FromUnsigned(uint64_t v, bool negative) {
  Num n;
  n.integer = true;
  n.negative = negative;
  // Zero leaves ip empty, the form IsZero and the printing code expect.
  if (v) n.ip = std::to_string(v);
  return n;
}

Num FromInt(int64_t v) {
  // Negating in unsigned arithmetic gives the right magnitude even for INT64_MIN, whose positive
  // value does not fit in int64_t.
  uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  return FromUnsigned(mag, v < 0);
}

Num FromDouble(double v) {
  Num n;
  n.negative = std::signbit(v);
  if (std::isnan(v)) {
    n.nan = true;
    n.negative = false;
    return n;
  }
  if (std::isinf(v)) {
    n.inf = true;
    return n;
  }
  double a = std::fabs(v);
  int exp = 0;
  std::frexp(a, &exp);
  // With a = m * 2^exp and m in [0.5, 1), the lowest of the 53 mantissa bits is worth 2^(exp -
  // 53), so 53 - exp fraction digits hold the value exactly. For 0.1, exp is -3 and 56 digits are
  // asked for. The cap of 1100 still covers the smallest subnormal, 2^-1074, which needs 1074
  // digits.
  int precision = std::max(0, std::min(1100, 53 - exp));
  // The extra 330 characters hold the up to 309 integer digits of a double and the decimal point.
  std::vector<char> buf(static_cast<size_t>(precision) + 330);
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, precision);
  std::string_view s(buf.data(), static_cast<size_t>(r.ptr - buf.data()));
  size_t dot = s.find('.');
  std::string_view ip = s.substr(0, dot);
  while (!ip.empty() && ip.front() == '0') ip.remove_prefix(1);
  n.ip = std::string(ip);
  if (dot != std::string_view::npos) n.fp = std::string(s.substr(dot + 1));
  while (!n.fp.empty() && n.fp.back() == '0') n.fp.pop_back();
  return n;
}

// Scans fp as well as testing it for empty, because RoundTo pads with zeros: after rounding to two
// decimals a zero has fp "00".
bool IsZero(const Num& n) { return n.ip.empty() && n.fp.find_first_not_of('0') == std::string::npos; }

// Rounds to `decimals` fraction digits, half away from zero; fp gets exactly `decimals` digits.
void RoundTo(Num& n, int decimals) {
  if (decimals < 0) decimals = 0;
  // The first dropped digit alone decides the direction, and it must be read before the resize
  // below removes it. Since the digits are a magnitude without sign, rounding up means away from
  // zero.
  bool up = static_cast<int>(n.fp.size()) > decimals && n.fp[decimals] >= '5';
  if (static_cast<int>(n.fp.size()) > decimals)
    n.fp.resize(decimals);
  else
    n.fp.append(decimals - n.fp.size(), '0');
  if (!up) return;
  // The carry runs through integer and fraction digits as one string. 9.99 to one decimal is cut
  // to "99", becomes "00" and gains a leading 1, which splits into "10" and "0". With 0.9 to no
  // decimals the string is empty and the inserted 1 is the whole result.
  std::string all = n.ip + n.fp;
  int i = static_cast<int>(all.size()) - 1;
  for (; i >= 0; --i) {
    if (all[i] == '9') {
      all[i] = '0';
    } else {
      ++all[i];
      break;
    }
  }
  if (i < 0) all.insert(all.begin(), '1');
  n.ip = all.substr(0, all.size() - decimals);
  n.fp = all.substr(all.size() - decimals);
  while (!n.ip.empty() && n.ip.front() == '0') n.ip.erase(n.ip.begin());
}

// Multiplies by 10^k (k may be negative) by moving the decimal point.
void Shift(Num& n, int k) {
  // Missing fraction digits are padded with zeros, and leading zeros that reach the integer part
  // are stripped again. 0.05 shifted by 2 moves "05" across and leaves ip "5".
  if (k > 0) {
    std::string f = n.fp;
    if (static_cast<int>(f.size()) < k) f.append(k - f.size(), '0');
    n.ip += f.substr(0, k);
    n.fp = f.substr(k);
    while (!n.ip.empty() && n.ip.front() == '0') n.ip.erase(n.ip.begin());
  } else if (k < 0) {
    // The integer part is padded on the left so that there are enough digits to move. 5 shifted by
    // -2 becomes "05", giving an empty ip and fp "05".
    std::string i = n.ip;
    int m = -k;
    if (static_cast<int>(i.size()) < m) i.insert(0, m - i.size(), '0');
    n.fp = i.substr(i.size() - m) + n.fp;
    n.ip = i.substr(0, i.size() - m);
    while (!n.ip.empty() && n.ip.front() == '0') n.ip.erase(n.ip.begin());
  }
}

// A comma goes before a digit when the count of digits from there to the end is a multiple of
// three. The i > 0 test keeps "123456" from starting with a comma.
std::string Grouped(const std::string& ip) {
  std::string digits = ip.empty() ? "0" : ip;
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Reads the digits after the format letter; a letter alone gives def. False on a non-digit or a
// value above 999.
bool ParsePrecision(std::string_view f, int& precision, int def) {
  if (f.size() == 1) {
    precision = def;
    return true;
  }
  int v = 0;
  for (char c : f.substr(1)) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > 999) return false;
  }
  precision = v;
  return true;
}

// Only the shape is checked, one ASCII letter and at most three digits, so an unknown letter such
// as "Q2" also counts as standard and is then refused by Standard. Longer text such as "F1000" is
// treated as a custom format.
bool IsStandard(std::string_view f) {
  if (f.empty() || f.size() > 4) return false;
  char c = f[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (char d : f.substr(1))
    if (d < '0' || d > '9') return false;
  return true;
}

std::string Special(const Num& n) {
  if (n.nan) return "NaN";
  return n.negative ? "-Infinity" : "Infinity";
}

// Shortest text that reads back to the same value, with the platform's exponent rule.
template <class F>
std::string Shortest(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  char buf[64];
  // Without a precision argument to_chars writes the fewest digits that read back to the same F,
  // so the template type matters: 0.1f gives 1e-01, while the same value widened to double would
  // need many more digits.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  bool neg = s.front() == '-';
  if (neg) s.remove_prefix(1);
  size_t e = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e))
    if (c != '.') digits += c;
  int exp = std::atoi(std::string(s.substr(e + 1)).c_str());
  std::string out;
  if (neg) out += '-';
  // Exponents from -4 to 14 are written out in full, others with E and at least two exponent
  // digits: 0.0001 stays "0.0001", 0.000015 becomes "1.5E-05" and 1e15 becomes "1E+15".
  if (exp >= 15 || exp < -4) {
    out += digits[0];
    if (digits.size() > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += 'E';
    out += exp < 0 ? '-' : '+';
    int a = exp < 0 ? -exp : exp;
    if (a < 10) out += '0';
    out += std::to_string(a);
  } else if (exp < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exp - 1), '0');
    out += digits;
  } else {
    // The digits end before the decimal point, so zeros fill the remaining places: 100 has digits
    // "1" and exponent 2, and gets two zeros.
    if (static_cast<int>(digits.size()) <= exp + 1) {
      out += digits;
      out.append(exp + 1 - digits.size(), '0');
    } else {
      out += digits.substr(0, exp + 1);
      out += '.';
      out += digits.substr(exp + 1);
    }
  }
  return out;
}

// Moves the point to just after the first nonzero digit, then rounds. The exponent has at least
// three digits, so 1234 with precision 2 gives "1.23E+003".
bool Scientific(Num n, int precision, char e, std::string& out) {
  std::string all = n.ip + n.fp;
  size_t first = all.find_first_not_of('0');
  int exp = 0;
  if (first == std::string::npos) {
    n.ip.clear();
    n.fp.clear();
  } else {
    // The distance of the first nonzero digit from the units place. 0.00123 has an empty ip and fp
    // "00123", so first is 2 and exp is 0 - 1 - 2 = -3.
    exp = static_cast<int>(n.ip.size()) - 1 - static_cast<int>(first);
    Shift(n, -exp);
  }
  RoundTo(n, precision);
  if (n.ip.size() > 1) {  // rounding carried into a new digit (9.99 -> 10.0)
    Shift(n, -1);
    ++exp;
    // The shift pushed one more digit into the fraction; it is a zero left by the carry and is cut
    // to restore the requested length.
    n.fp.resize(precision);
  }
  out.clear();
  if (n.negative && !IsZero(n)) out += '-';
  out += n.ip.empty() ? "0" : n.ip;
  if (precision > 0) out += "." + n.fp;
  out += e;
  out += exp < 0 ? '-' : '+';
  std::string d = std::to_string(exp < 0 ? -exp : exp);
  if (d.size() < 3) d.insert(0, 3 - d.size(), '0');
  out += d;
  return true;
}

// Handles the one-letter formats. rawBits is read only by X, and dv only by G and R for numbers
// that are not integers; the other cases work on the digits of n.
bool Standard(Num n, std::string_view f, std::string& out, uint64_t rawBits, bool isFloat, double dv) {
  char c = f[0];
  char uc = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  int p = 0;
  if (n.nan || n.inf) {
    if (uc == 'D' || uc == 'X') return false;
    out = Special(n);
    return true;
  }
  switch (uc) {
    case 'D': {
      if (!n.integer || !ParsePrecision(f, p, 1)) return false;
      std::string d = n.ip.empty() ? "0" : n.ip;
      // The zeros are added before the sign, so the precision counts digits only: -42 with "D5"
      // gives "-00042".
      if (static_cast<int>(d.size()) < p) d.insert(0, p - d.size(), '0');
      out = (n.negative ? "-" : "") + d;
      return true;
    }
    case 'X': {
      if (!n.integer || !ParsePrecision(f, p, 1)) return false;
      char buf[32];
      // Prints the 64-bit two's complement pattern rather than a signed magnitude, so -1 gives
      // sixteen F digits. The case of the format letter sets the case of the digits.
      std::snprintf(buf, sizeof buf, c == 'X' ? "%llX" : "%llx", static_cast<unsigned long long>(rawBits));
      std::string d = buf;
      if (static_cast<int>(d.size()) < p) d.insert(0, p - d.size(), '0');
      out = d;
      return true;
    }
    case 'F':
    case 'N':
    case 'P': {
      if (!ParsePrecision(f, p, 2)) return false;
      // The shift comes before rounding so that the precision applies to the percentage: 0.1256
      // with "P1" becomes 12.56 and prints "12.6 %".
      if (uc == 'P') Shift(n, 2);
      RoundTo(n, p);
      out.clear();
      // Tested after rounding, so -0.001 with "F2" prints "0.00" without a sign.
      if (n.negative && !IsZero(n)) out += '-';
      out += uc == 'F' ? (n.ip.empty() ? "0" : n.ip) : Grouped(n.ip);
      if (p > 0) out += "." + n.fp;
      if (uc == 'P') out += " %";
      return true;
    }
    case 'E':
      if (!ParsePrecision(f, p, 6)) return false;
      return Scientific(n, p, c, out);
    case 'G':
    case 'R': {
      if (!ParsePrecision(f, p, 0)) return false;
      if (n.integer) {
        out = (n.negative && !n.ip.empty() ? "-" : "") + (n.ip.empty() ? std::string("0") : n.ip);
        return true;
      }
      if (p == 0 || uc == 'R') {
        // dv came from a float when isFloat is set, so the cast back is exact and the shorter
        // float text is found.
        out = isFloat ? Shortest(static_cast<float>(dv)) : Shortest(dv);
        return true;
      }
      char buf[64];
      // The cap of 40 digits keeps the text, with sign, point and exponent, inside buf.
      std::snprintf(buf, sizeof buf, "%.*G", std::min(p, 40), dv);
      out = buf;
      size_t epos = out.find('E');
      // Some C libraries write three exponent digits. "E+005" loses one zero and becomes "E+05",
      // while "E+05" is only four characters long and is kept.
      if (epos != std::string::npos && epos + 2 < out.size() && out[epos + 2] == '0' && out.size() - epos > 4)
        out.erase(epos + 2, 1);
      return true;
    }
    default:
      return false;
  }
}

struct Section {
  std::string_view text;
};

// Splits at each ';' outside quotes and not escaped by a backslash. The views point into f, and
// there is at least one, which may be empty: "0;'a;b';" gives "0", "'a;b'" and "".
std::vector<std::string_view> SplitSections(std::string_view f) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      out.push_back(f.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(f.substr(start));
  return out;
}

// Formats n by one section in two passes: the first counts placeholders and finds the scaling, the
// second copies literals and fills in digits. With addSign false the section itself has to show
// that the value is negative.
bool Custom(Num n, std::string_view section, bool addSign, std::string& out) {
  // Pass 1: the shape of the number.
  int intPlaces = 0, firstZero = -1, fracPlaces = 0, lastFracZero = 0, percent = 0, scale = 0;
  bool seenPoint = false, grouping = false;
  int lastDigitIndexBeforePoint = -1;
  std::vector<int> commaAt;
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '\'' || c == '"') {
      size_t end = section.find(c, i + 1);
      if (end == std::string_view::npos) return false;
      i = end;
    } else if (c == '\\') {
      ++i;
    } else if (c == '0' || c == '#') {
      if (seenPoint) {
        ++fracPlaces;
        // Position of the last '0' after the point, which is the least number of fraction digits
        // shown: "0.0#0#" gives 3.
        if (c == '0') lastFracZero = fracPlaces;
      } else {
        if (c == '0' && firstZero < 0) firstZero = intPlaces;
        ++intPlaces;
        lastDigitIndexBeforePoint = static_cast<int>(i);
        // A comma with a digit placeholder on both sides before the point turns on grouping.
        // Commas still pending at the point or at the end of the section divide by 1000 each, so
        // "#,##0,," shows 1234567890 as "1,235".
        for (int at : commaAt)
          if (at >= 0) grouping = true;
        commaAt.clear();
      }
    } else if (c == '.') {
      if (!seenPoint) scale += static_cast<int>(commaAt.size());
      commaAt.clear();
      seenPoint = true;
    } else if (c == ',') {
      if (!seenPoint && intPlaces > 0) commaAt.push_back(static_cast<int>(i));
    } else if (c == '%') {
      ++percent;
    }
  }
  if (!seenPoint) scale += static_cast<int>(commaAt.size());
  (void)lastDigitIndexBeforePoint;
  // Every place from the first '0' on must show a digit, even those written '#': "#0##" has four
  // places, firstZero 1 and so at least three digits.
  int minInt = firstZero < 0 ? 0 : intPlaces - firstZero;
  if (n.nan || n.inf) {
    out = Special(n);
    return true;
  }
  // Percent signs and scaling commas change the value before it is rounded to the section's
  // decimals.
  Shift(n, 2 * percent - 3 * scale);
  RoundTo(n, fracPlaces);
  std::string digits = n.ip;
  if (static_cast<int>(digits.size()) < minInt) digits.insert(0, minInt - digits.size(), '0');
  std::string frac = n.fp;
  while (static_cast<int>(frac.size()) > lastFracZero && !frac.empty() && frac.back() == '0') frac.pop_back();
  // Taken after rounding, so a negative value that shows as zero gets no minus. The sign goes
  // ahead of any literal: -5 with "$0" gives "-$5".
  bool zero = IsZero(n);
  out.clear();
  if (addSign && n.negative && !zero) out += '-';
  // Pass 2: emit.
  int placeIndex = 0;    // integer placeholder being filled
  size_t nextDigit = 0;  // next integer digit to emit
  int fracIndex = 0;
  seenPoint = false;
  auto emitDigit = [&](char d) {
    out += d;
    // nextDigit was already advanced when the argument was evaluated, so this is the count of
    // digits still to come. A comma follows when that count is a nonzero multiple of three.
    size_t remaining = digits.size() - nextDigit;
    if (grouping && remaining > 0 && remaining % 3 == 0) out += ',';
  };
  for (size_t i = 0; i < section.size(); ++i) {
    char c = section[i];
    if (c == '\'' || c == '"') {
      // The closing quote exists, because the first pass returned false for an unclosed one.
      size_t end = section.find(c, i + 1);
      out.append(section.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '\\') {
      if (i + 1 < section.size()) out += section[++i];
    } else if (c == '0' || c == '#') {
      if (!seenPoint) {
        // Integer digits are aligned to the right end of the placeholders. 12345 with "00-00"
        // sends out 1 and 2 at the first place and gives "123-45".
        int placesLeft = intPlaces - placeIndex;  // including this one
        // Digits beyond the placeholders go out at the first placeholder.
        while (static_cast<int>(digits.size() - nextDigit) > placesLeft) emitDigit(digits[nextDigit++]);
        // With fewer digits than places left this placeholder stays empty. That happens only for
        // '#', since digits was padded to cover the places from the first '0' on.
        if (static_cast<int>(digits.size() - nextDigit) == placesLeft) emitDigit(digits[nextDigit++]);
        ++placeIndex;
      } else {
        if (fracIndex < static_cast<int>(frac.size())) out += frac[fracIndex];
        ++fracIndex;
      }
    } else if (c == '.') {
      // The point is dropped when no fraction digits remain, so 3 with "0.##" gives "3".
      if (!seenPoint && !frac.empty()) out += '.';
      seenPoint = true;
    } else if (c == ',') {
      // grouping or scaling, handled above
    } else {
      out += c;
    }
  }
  if (intPlaces == 0 && fracPlaces == 0 && !digits.empty()) {
    // A format without placeholders shows no digits.
  }
  return true;
}

// Picks the formatter; an empty format means "G". A custom format has at most three sections:
// positive, negative and zero.
bool FormatNum(const Num& n, std::string_view f, std::string& out, uint64_t raw, bool isFloat, double dv) {
  if (f.empty()) f = "G";
  if (IsStandard(f)) return Standard(n, f, out, raw, isFloat, dv);
  auto sections = SplitSections(f);
  if (sections.size() > 3) return false;
  Num rounded = n;
  if (sections.size() >= 2 && !n.nan && !n.inf) {
    // Choose the section on the value rounded with the first section's decimals.
    std::string probe;
    if (!Custom(n, sections[0], true, probe)) return false;
    bool zeroAfter = probe.find_first_of("123456789") == std::string::npos;
    // A value that rounds to zero in the first section uses the third: 0.04 with "0.0;(0.0);zero"
    // probes as "0.0" and prints "zero". An empty third section is passed over.
    if (zeroAfter && sections.size() == 3 && !sections[2].empty()) {
      Num z = n;
      z.negative = false;
      return Custom(z, sections[2], false, out);
    }
    if (n.negative && !sections[1].empty()) {
      // The sign is removed because the negative section supplies its own marking: -5 with "0;(0)"
      // gives "(5)". An empty negative section falls through to the first one, with a minus.
      Num a = n;
      a.negative = false;
      return Custom(a, sections[1], false, out);
    }
    return Custom(n, sections[0], true, out);
  }
  return Custom(rounded, sections[0], true, out);
}

}  // namespace

bool FormatNumber(int64_t v, std::string_view f, std::string& out) {
  // The digits come from the integer itself, so values above 2^53 are not rounded by the
  // conversion to double, which no integer format reads.
  return FormatNum(FromInt(v), f, out, static_cast<uint64_t>(v), false, static_cast<double>(v));
}
bool FormatNumber(uint64_t v, std::string_view f, std::string& out) {
  return FormatNum(FromUnsigned(v, false), f, out, v, false, static_cast<double>(v));
}
bool FormatNumber(double v, std::string_view f, std::string& out) {
  return FormatNum(FromDouble(v), f, out, 0, false, v);
}
bool FormatNumber(float v, std::string_view f, std::string& out) {
  // Formats other than the shortest one use the float's shortest decimal text, as the
  // platform does (0.1f "0.00" is "0.10", not the binary 0.100000001490...).
  if (std::isfinite(v)) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = std::strtod(std::string(buf, r.ptr).c_str(), nullptr);
    // The digits come from d, but v is passed as the value so that the shortest form is still
    // found for the original float.
    return FormatNum(FromDouble(d), f, out, 0, true, v);
  }
  return FormatNum(FromDouble(v), f, out, 0, true, v);
}

// The fallback "G" has no precision to misread and so cannot fail, which means some text is
// returned even for a bad format.
std::string ToString(double v, std::string_view f) {
  std::string out;
  if (FormatNumber(v, f, out)) return out;
  Debug::LogErrorFormat("Format: \"{}\" is not a valid number format", f);
  FormatNumber(v, "G", out);
  return out;
}
std::string ToString(float v, std::string_view f) {
  std::string out;
  if (FormatNumber(v, f, out)) return out;
  Debug::LogErrorFormat("Format: \"{}\" is not a valid number format", f);
  FormatNumber(v, "G", out);
  return out;
}
std::string ToString(int64_t v, std::string_view f) {
  std::string out;
  if (FormatNumber(v, f, out)) return out;
  Debug::LogErrorFormat("Format: \"{}\" is not a valid number format", f);
  return std::to_string(v);
}

// Formats one argument by its held type. An empty argument gives empty text, and bool and string
// ignore the format rather than reject it.
bool TryFormatValue(const FormatArg& arg, std::string_view f, std::string& out) {
  return std::visit(
      [&](const auto& v) -> bool {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out.clear();
          return true;
        } else if constexpr (std::is_same_v<T, bool>) {
          out = v ? "True" : "False";
          return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
          out = v;
          return true;
        } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, TimeSpan>) {
          if (f.empty()) {
            out = v.ToString();
            return true;
          }
          return v.TryFormat(f, out);
        } else {
          return FormatNumber(v, f, out);
        }
      },
      arg.value());
}

static const char kBadFormat[] = "Input string was not in a correct format.";
static const char kBadIndex[] =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

// Expands "{index,align:format}" items, where align and format are optional; "{{" and "}}" outside
// an item stand for single braces and a lone "}" is an error. On failure the partial text is
// cleared, so the result holds either the full text or an error message.
FormatResult TryFormatList(std::string_view f, const FormatArg* args, size_t count) {
  FormatResult r;
  auto fail = [&](const char* why) {
    r.ok = false;
    r.text.clear();
    r.error = why;
    return r;
  };
  std::string& out = r.text;
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    if (c == '}') {
      if (i + 1 < f.size() && f[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return fail(kBadFormat);
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    // index
    size_t start = i;
    uint64_t index = 0;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
      index = index * 10 + static_cast<uint64_t>(f[i] - '0');
      // Stops long digit runs before index can overflow. Such an index is reported as a bad
      // format, not as a bad index.
      if (index > 1000000) return fail(kBadFormat);
      ++i;
    }
    if (i == start) return fail(kBadFormat);
    while (i < f.size() && f[i] == ' ') ++i;
    long align = 0;
    if (i < f.size() && f[i] == ',') {
      ++i;
      while (i < f.size() && f[i] == ' ') ++i;
      bool neg = false;
      if (i < f.size() && f[i] == '-') {
        neg = true;
        ++i;
      }
      size_t s2 = i;
      while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        align = align * 10 + (f[i] - '0');
        if (align > 100000) return fail(kBadFormat);
        ++i;
      }
      if (i == s2) return fail(kBadFormat);
      if (neg) align = -align;
      while (i < f.size() && f[i] == ' ') ++i;
    }
    std::string itemFormat;
    if (i < f.size() && f[i] == ':') {
      ++i;
      while (true) {
        if (i >= f.size()) return fail(kBadFormat);
        if (f[i] == '}') {
          // A doubled brace is taken as a literal before a closing one is considered: "{0:0}}}"
          // has the item format "0}" and shows 5 as "5}", while "{0:0}}" runs to the end of the
          // text and fails.
          if (i + 1 < f.size() && f[i + 1] == '}') {
            itemFormat += '}';
            i += 2;
            continue;
          }
          break;
        }
        if (f[i] == '{') {
          if (i + 1 < f.size() && f[i + 1] == '{') {
            itemFormat += '{';
            i += 2;
            continue;
          }
          return fail(kBadFormat);
        }
        itemFormat += f[i++];
      }
    }
    if (i >= f.size() || f[i] != '}') return fail(kBadFormat);
    ++i;
    // Checked only after the whole item has been read, so a malformed item reports the format
    // error even if its index is also out of range.
    if (index >= count) return fail(kBadIndex);
    std::string piece;
    if (!TryFormatValue(args[index], itemFormat, piece)) return fail(kBadFormat);
    // A positive align pads on the left and a negative one on the right: 42 with ",5" gets three
    // spaces before it, with ",-5" three after. Longer text is not cut. The width counts bytes, so
    // a multi-byte UTF-8 character uses up more than one.
    size_t width = static_cast<size_t>(align < 0 ? -align : align);
    if (piece.size() < width && align > 0) out.append(width - piece.size(), ' ');
    out += piece;
    if (piece.size() < width && align < 0) out.append(width - piece.size(), ' ');
  }
  return r;
}

// Logs the error and returns the format string unexpanded, so the caller still has text to show.
std::string String::Failed(std::string_view format, const std::string& error) {
  Debug::LogErrorFormat("Format error in \"{}\": {}", format, error);
  return std::string(format);
}

}  // namespace engine
