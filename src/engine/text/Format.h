#pragma once
// Invariant-culture number texts and composite formatting.
//
// Numbers (FormatNumber):
// - Standard formats: D[n] (integers only), N[n] (grouped, 2 decimals by default), F[n]
//   (2 decimals by default), G / R / "" (integers plain; doubles and floats as the shortest text
//   that reads back exactly, exponent form from 1E-05 down and from 1E+15 up), P[n] (x100, " %"),
//   X[n] / x[n] (integers only), E[n] / e[n].
// - Custom formats: 0 # . , (grouping, or scaling by 1000 before the point), % , 'quoted' and
//   "quoted" text, \c, and up to three ';' sections (positive; negative; zero). A result that
//   rounds to zero has no minus sign.
// - Rounding is half away from zero on the exact binary value (2.5 -> "3", 0.125 "0.00" ->
//   "0.13"). NaN, Infinity and -Infinity are written as such.
// Composite (Format / TryFormat): "{index[,alignment][:format]}", "{{" and "}}" for braces.
// A bad item, a brace without its pair, an index beyond the arguments or a format the argument
// cannot take is a detected error: TryFormat returns ok = false with the error text, Format
// logs it and returns the format text unchanged. Nothing throws.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace engine {

/// One argument of a composite format.
class FormatArg {
 public:
  using Value = std::variant<std::monostate, bool, int64_t, uint64_t, double, float, std::string, DateTime, TimeSpan>;
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const std::string& v) : value_(v) {}
  FormatArg(DateTime v) : value_(v) {}
  FormatArg(TimeSpan v) : value_(v) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  FormatArg(T v) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
      value_ = static_cast<uint64_t>(v);
    else
      value_ = static_cast<int64_t>(v);
  }
  template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
  FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
  const Value& value() const { return value_; }

 private:
  Value value_;
};

struct FormatResult {
  bool ok = true;
  std::string text;
  std::string error;
  explicit operator bool() const { return ok; }
};

/// Formats one value with a number, date or span format; false for a format the value cannot take.
bool TryFormatValue(const FormatArg& arg, std::string_view format, std::string& out);
bool FormatNumber(int64_t v, std::string_view format, std::string& out);
bool FormatNumber(uint64_t v, std::string_view format, std::string& out);
bool FormatNumber(double v, std::string_view format, std::string& out);
bool FormatNumber(float v, std::string_view format, std::string& out);
/// Convenience: the formatted number, or the plain text when the format is bad (logged).
std::string ToString(double v, std::string_view format = {});
std::string ToString(int64_t v, std::string_view format = {});
inline std::string ToString(int v, std::string_view format = {}) { return ToString(static_cast<int64_t>(v), format); }
std::string ToString(float v, std::string_view format = {});

FormatResult TryFormatList(std::string_view format, const FormatArg* args, size_t count);
inline FormatResult TryFormat(std::string_view format, std::initializer_list<FormatArg> args) {
  return TryFormatList(format, args.begin(), args.size());
}
template <class... A>
FormatResult TryFormatArgs(std::string_view format, const A&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg()};
  return TryFormatList(format, list, sizeof...(A));
}

class String {
 public:
  /// The formatted text; on an error the error is logged and the format text comes back.
  template <class... A>
  static std::string Format(std::string_view format, const A&... args) {
    FormatResult r = TryFormatArgs(format, args...);
    if (!r.ok) return Failed(format, r.error);
    return std::move(r.text);
  }

 private:
  static std::string Failed(std::string_view format, const std::string& error);
};

}  // namespace engine
