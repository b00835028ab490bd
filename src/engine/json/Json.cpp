/*
 * Converts parsed JSON values into integers, doubles, bools, strings, dates and time spans, and
 * supplies the parsing, dumping and failure log that the templates in Json.h build on. Text passes
 * through ParseText, the templates walk the resulting tree, and they call the Read functions here
 * for scalar values. The shared Ctx holds the member path on the way down; the first refusal fixes
 * its error text, and callers just hand the false result upward.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Debug.h"

namespace engine::json_detail {

// Keeps the first error, since the path describes the place only at the moment of failure. Path
// parts "list", "[2]", "x" join to "list[2].x": a part that opens with a bracket takes no dot
// before it. The result is false in every case, so a reader can return the call directly.
bool Ctx::Fail(const std::string& why) {
  if (error.empty()) {
    std::string where;
    for (const auto& p : path) {
      if (!where.empty() && p.front() != '[') where += '.';
      where += p;
    }
    error = where.empty() ? why : why + " at " + where;
  }
  return false;
}

// Drops spaces and tabs only, so a line break around a number still makes it unreadable. The
// result is a view into the caller's string, which must outlive it.
static std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool ParseIntegerKey(const std::string& key, int64_t& out) {
  std::string_view s = Trim(key);
  // from_chars does not accept a leading plus, so it is removed first: " +12 " gives 12.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  // The end pointer must reach the end of the text, otherwise "12a" would pass as 12. A value
  // beyond 64 bits fails through the error code.
  return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

static const char* Kind(const RJson& j) {
  switch (j.type()) {
    case RJson::value_t::null:
      return "null";
    case RJson::value_t::object:
      return "an object";
    case RJson::value_t::array:
      return "an array";
    case RJson::value_t::string:
      return "a string";
    case RJson::value_t::boolean:
      return "a bool";
    case RJson::value_t::number_float:
      return "a fraction";
    default:
      return "a number";
  }
}

bool ReadI64(const RJson& j, int64_t& out, Ctx& ctx) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      uint64_t u = j.get<uint64_t>();
      // Checked while still unsigned, because 9223372036854775808 would turn negative in the cast.
      if (u > static_cast<uint64_t>(INT64_MAX)) return ctx.Fail("integer out of range");
      out = static_cast<int64_t>(u);
    } else {
      out = j.get<int64_t>();
    }
    return true;
  }
  if (j.is_number_float()) {
    // A whole number written as a fraction (3.0) is that integer; a real fraction is not.
    double d = j.get<double>();
    // The upper bound is exclusive: it equals 2^63 as a double, one more than the largest int64_t,
    // and casting it would be undefined.
    if (std::isfinite(d) && d == std::trunc(d) && d >= -9.2233720368547758e18 && d < 9.2233720368547758e18) {
      out = static_cast<int64_t>(d);
      return true;
    }
    return ctx.Fail("expected an integer, found a fraction");
  }
  if (j.is_string()) {
    if (ParseIntegerKey(j.get_ref<const std::string&>(), out)) return true;
    return ctx.Fail("text is not an integer");
  }
  return ctx.Fail(std::string("expected an integer, found ") + Kind(j));
}

bool ReadU64(const RJson& j, uint64_t& out, Ctx& ctx) {
  if (j.is_number_unsigned()) {
    out = j.get<uint64_t>();
    return true;
  }
  if (j.is_string()) {
    std::string_view s = Trim(j.get_ref<const std::string&>());
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return true;
    return ctx.Fail("text is not an integer");
  }
  // The parser stores non-negative integers as unsigned, so an integer from parsed text that gets
  // here is negative.
  if (j.is_number_integer()) return ctx.Fail("integer out of range");
  return ctx.Fail(std::string("expected an integer, found ") + Kind(j));
}

bool ReadDouble(const RJson& j, double& out, Ctx& ctx) {
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (j.is_string()) {
    std::string_view s = Trim(j.get_ref<const std::string&>());
    if (s == "NaN") {
      out = std::nan("");
      return true;
    }
    if (s == "Infinity") {
      out = HUGE_VAL;
      return true;
    }
    if (s == "-Infinity") {
      out = -HUGE_VAL;
      return true;
    }
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // Number text must be used up entirely, so "1.5x" and "1,5" both fail.
    if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return true;
    return ctx.Fail("text is not a number");
  }
  return ctx.Fail(std::string("expected a number, found ") + Kind(j));
}

bool ReadBool(const RJson& j, bool& out, Ctx& ctx) {
  if (j.is_boolean()) {
    out = j.get<bool>();
    return true;
  }
  if (j.is_number_integer()) {
    out = j.get<int64_t>() != 0 || (j.is_number_unsigned() && j.get<uint64_t>() != 0);
    return true;
  }
  if (j.is_string()) {
    std::string s(Trim(j.get_ref<const std::string&>()));
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "true" || s == "false") {
      out = s == "true";
      return true;
    }
    return ctx.Fail("text is not a bool");
  }
  return ctx.Fail(std::string("expected a bool, found ") + Kind(j));
}

bool ReadString(const RJson& j, std::string& out, Ctx& ctx) {
  switch (j.type()) {
    case RJson::value_t::string:
      out = j.get<std::string>();
      return true;
    case RJson::value_t::null:
      out.clear();
      return true;
    case RJson::value_t::boolean:
      // Capitalised text; ReadBool ignores case and so reads it back.
      out = j.get<bool>() ? "True" : "False";
      return true;
    case RJson::value_t::number_integer:
    case RJson::value_t::number_unsigned:
      out = j.dump();
      return true;
    case RJson::value_t::number_float: {
      double d = j.get<double>();
      // dump() would write a non-finite number as null, so these get the same words that
      // WriteDouble uses.
      out = std::isfinite(d) ? j.dump() : std::string(std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity");
      return true;
    }
    default:
      return ctx.Fail(std::string("expected a string, found ") + Kind(j));
  }
}

bool ReadDate(const RJson& j, DateTime& out, Ctx& ctx) {
  if (!j.is_string()) return ctx.Fail(std::string("expected a date text, found ") + Kind(j));
  auto d = DateTime::ParseIso8601(Trim(j.get_ref<const std::string&>()));
  // The fallback parser is given the untrimmed text, and runs only when the ISO form did not
  // match.
  if (!d) d = DateTime::Parse(j.get_ref<const std::string&>());
  if (!d) return ctx.Fail("text is not a date");
  out = *d;
  return true;
}

bool ReadSpan(const RJson& j, TimeSpan& out, Ctx& ctx) {
  if (!j.is_string()) return ctx.Fail(std::string("expected a time span text, found ") + Kind(j));
  auto s = TimeSpan::Parse(j.get_ref<const std::string&>());
  if (!s) return ctx.Fail("text is not a time span");
  out = *s;
  return true;
}

WJson WriteDouble(double v) {
  // JSON has no literal for NaN or infinity, so they become text that ReadDouble recognises.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  return v;
}

// Goes through the float's shortest text so that 0.1f is written as 0.1; widening it directly
// would give 0.10000000149011612. The terminator is needed because to_chars adds none and strtod
// relies on it.
WJson WriteFloat(float v) {
  if (!std::isfinite(v)) return WriteDouble(v);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  *r.ptr = '\0';
  return std::strtod(buf, nullptr);
}

WJson WriteDate(const DateTime& d) { return d.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK"); }

// Scans the raw text so that deep nesting is refused before a tree is built. Brackets inside
// strings do not count, and the character after a backslash is skipped so that an escaped quote
// does not end the string. Depth 128 passes, 129 does not. Unbalanced brackets are left for the
// parser to reject.
static bool TooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

JsonStatus ParseText(std::string_view text, RJson& out, std::string& error) {
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\r' || t.front() == '\n'))
    t.remove_prefix(1);
  // Blank text is settled before the size and depth checks, so it is never reported as an error.
  if (t.empty()) return JsonStatus::NoRecord;
  if (text.size() > kMaxTextBytes) {
    error = "text larger than 32 MiB";
    return JsonStatus::Failed;
  }
  if (TooDeep(text)) {
    error = "text nested more than 128 levels deep";
    return JsonStatus::Failed;
  }
  try {
    // Parses the full text, not the trimmed view, so the reported byte position counts leading
    // blanks too. The second handler covers other library errors, such as a number too large for a
    // double.
    out = RJson::parse(text.begin(), text.end());
  } catch (const RJson::parse_error& e) {
    error = "malformed JSON at byte " + std::to_string(e.byte);
    return JsonStatus::Failed;
  } catch (const std::exception&) {
    error = "malformed JSON";
    return JsonStatus::Failed;
  }
  if (out.is_null()) return JsonStatus::NoRecord;
  return JsonStatus::Ok;
}

std::string Dump(const WJson& j, bool indent) {
  // An indent of -1 gives single-line output. The replace handler matters because the default one
  // throws on invalid UTF-8.
  return j.dump(indent ? 2 : -1, ' ', false, WJson::error_handler_t::replace);
}

void LogFailure(std::string_view api, const std::string& typeName, const std::string& error) {
  Debug::LogErrorFormat("{}: cannot read {}: {}", api, typeName, error);
}

}  // namespace engine::json_detail
