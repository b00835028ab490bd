#pragma once
// The engine's two JSON serialisers, over nlohmann::json. Neither throws into game code.
//
// JsonConvert (object graphs: saved state, remote records, server replies)
// - Writes a record's table fields (engine/json/Fields.h) in declaration order under their names.
// - Reading fills a default-constructed record (or, with PopulateObject, a given one): a missing
//   member keeps the record's value, an unknown member is ignored, a member whose value cannot be
//   converted to its type fails the whole read.
// - Conversions: integers from JSON integers in range or from integer text ("12"); a fraction,
//   a bool or an out-of-range value fails. Floating point from any number or number text
//   ("NaN", "Infinity", "-Infinity" too; written that way as well). bool from true/false, from
//   integers (non-zero is true) and from "true"/"false" text. Strings from strings, from numbers
//   and bools (their text) and from null (""); objects and arrays fail. Enums as 32-bit integers.
//   64-bit integers are written and read exactly (never through a double); doubles round-trip
//   exactly; floats are written as their shortest text.
// - std::vector: the parsed entries are appended to the entries the record already holds;
//   ArrayField<T> is replaced instead (the platform's fixed arrays). std::map / std::unordered_map
//   with string, integer or enum keys: the text's entries replace or add to the record's entries,
//   the others stay. null for a list or map empties it; null for a nested record resets it to its
//   default; null for std::optional clears it; null for a number, bool, enum or date fails.
// - DateTime: ISO 8601 text with up to 7 fraction digits and the kind suffix (none, "Z", or the
//   local offset), read back with its kind (an offset gives a local date). TimeSpan: "[-][d.]hh:mm:ss[.f]".
// - Engine value types through their tables (engine/json/MathFields.h): Vector2, Vector2Int,
//   Vector3, Quaternion, Color. Named references (AssetRef<T>): a string names the target, null is
//   none; another kind fails.
// - Top level: DeserializeObject<T>(text) gives the record, or nullopt for an empty text or the
//   JSON null (no log), or nullopt plus a logged error for a failure ("no record").
//   FromValue<T>(json) / PopulateFromValue(json, target) read an already parsed value the same way
//   (assets read their records from the parsed file with them); JSON null is "no record".
//   FillFromValue(json, target) reads in place (assets that cannot be copied); a failure leaves
//   the target partly filled and the caller refuses it.
//
// JsonUtility (the engine's field-by-field utility)
// - A top-level object only; field names as keys; missing fields keep their values; unknown ones
//   are ignored; lists are replaced; maps, dates, spans and optionals are neither written nor read.
//   Strings are never null in its output.
//
// Both: input larger than 32 MiB or nested deeper than 128 levels is refused with a logged error;
// output never fails: invalid UTF-8 in strings is written as U+FFFD. Failure logs name the record
// type, the reason and the member path, never the text itself.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/json/Fields.h"
#include "engine/json/MathFields.h"
#include "engine/text/DateTime.h"

namespace engine {

/// A list that the object-graph reader replaces rather than appends to.
template <class T>
struct ArrayField : std::vector<T> {
  using std::vector<T>::vector;
  ArrayField() = default;
  ArrayField(std::initializer_list<T> init) : std::vector<T>(init) {}
};

enum class JsonStatus { Ok, NoRecord, Failed };

namespace json_detail {

using WJson = nlohmann::ordered_json;
using RJson = nlohmann::json;
enum class Mode { Graph, Utility };

constexpr size_t kMaxTextBytes = 32u << 20;
constexpr int kMaxDepth = 128;

struct Ctx {
  std::vector<std::string> path;
  std::string error;
  bool Fail(const std::string& why);
};

// Non-template pieces (Json.cpp).
bool ReadI64(const RJson& j, int64_t& out, Ctx& ctx);
bool ReadU64(const RJson& j, uint64_t& out, Ctx& ctx);
bool ReadDouble(const RJson& j, double& out, Ctx& ctx);
bool ReadBool(const RJson& j, bool& out, Ctx& ctx);
bool ReadString(const RJson& j, std::string& out, Ctx& ctx);
bool ReadDate(const RJson& j, DateTime& out, Ctx& ctx);
bool ReadSpan(const RJson& j, TimeSpan& out, Ctx& ctx);
WJson WriteDouble(double v);
WJson WriteFloat(float v);
WJson WriteDate(const DateTime& d);
/// Parses text: NoRecord for empty text or null, Failed with `error` set, else Ok with `out`.
JsonStatus ParseText(std::string_view text, RJson& out, std::string& error);
std::string Dump(const WJson& j, bool indent);
void LogFailure(std::string_view api, const std::string& typeName, const std::string& error);
bool ParseIntegerKey(const std::string& key, int64_t& out);

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArrayField : std::false_type {};
template <class T>
struct IsArrayField<ArrayField<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <Mode M, class T>
constexpr bool Stored() {
  if constexpr (M == Mode::Utility)
    return !IsMap<T>::value && !IsOptional<T>::value && !std::is_same_v<T, DateTime> && !std::is_same_v<T, TimeSpan>;
  else
    return true;
}

template <Mode M, class T>
void Write(const T& v, WJson& j);

template <Mode M, class T>
void WriteRecord(const T& v, WJson& j) {
  j = WJson::object();
  VisitFieldsOf<T>([&](const char* name, auto member) {
    using F = std::remove_cvref_t<decltype(v.*member)>;
    if constexpr (Stored<M, F>()) Write<M>(v.*member, j[name]);
  });
}

template <Mode M, class T>
void Write(const T& v, WJson& j) {
  if constexpr (std::is_same_v<T, bool>) {
    j = v;
  } else if constexpr (std::is_enum_v<T>) {
    j = static_cast<int32_t>(v);
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>)
      j = static_cast<int64_t>(v);
    else
      j = static_cast<uint64_t>(v);
  } else if constexpr (std::is_same_v<T, float>) {
    j = WriteFloat(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    j = WriteDouble(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    j = v;
  } else if constexpr (std::is_same_v<T, DateTime>) {
    j = WriteDate(v);
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    j = v.ToString();
  } else if constexpr (NamedRef<T>) {
    if (v.name().empty())
      j = nullptr;
    else
      j = v.name();
  } else if constexpr (IsOptional<T>::value) {
    if (v)
      Write<M>(*v, j);
    else
      j = nullptr;
  } else if constexpr (IsVector<T>::value || IsArrayField<T>::value) {
    j = WJson::array();
    for (const auto& e : v) {
      WJson item;
      Write<M>(e, item);
      j.push_back(std::move(item));
    }
  } else if constexpr (IsMap<T>::value) {
    j = WJson::object();
    using K = typename T::key_type;
    for (const auto& [k, e] : v) {
      std::string key;
      if constexpr (std::is_same_v<K, std::string>)
        key = k;
      else if constexpr (std::is_enum_v<K>)
        key = std::to_string(static_cast<int64_t>(k));
      else
        key = std::to_string(k);
      Write<M>(e, j[key]);
    }
  } else if constexpr (FieldRecord<T>) {
    WriteRecord<M>(v, j);
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form: give the record a field table (VELORIM_FIELDS)");
  }
}

template <Mode M, class T>
bool Read(const RJson& j, T& v, Ctx& ctx);

template <Mode M, class T>
bool ReadRecord(const RJson& j, T& v, Ctx& ctx) {
  if (!j.is_object()) return ctx.Fail("expected an object");
  bool ok = true;
  VisitFieldsOf<T>([&](const char* name, auto member) {
    using F = std::remove_cvref_t<decltype(v.*member)>;
    if constexpr (Stored<M, F>()) {
      if (!ok) return;
      auto it = j.find(name);
      if (it == j.end()) return;
      ctx.path.emplace_back(name);
      ok = Read<M>(*it, v.*member, ctx);
      if (ok) ctx.path.pop_back();
    }
  });
  return ok;
}

template <Mode M, class T>
bool Read(const RJson& j, T& v, Ctx& ctx) {
  if constexpr (std::is_same_v<T, bool>) {
    return ReadBool(j, v, ctx);
  } else if constexpr (std::is_enum_v<T>) {
    int64_t x;
    if (!ReadI64(j, x, ctx)) return false;
    if (x < INT32_MIN || x > INT32_MAX) return ctx.Fail("enum value out of the 32-bit range");
    v = static_cast<T>(x);
    return true;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    int64_t x;
    if (!ReadI64(j, x, ctx)) return false;
    if (x < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        x > static_cast<int64_t>(std::numeric_limits<T>::max()))
      return ctx.Fail("integer out of range");
    v = static_cast<T>(x);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    uint64_t x;
    if (!ReadU64(j, x, ctx)) return false;
    if (x > static_cast<uint64_t>(std::numeric_limits<T>::max())) return ctx.Fail("integer out of range");
    v = static_cast<T>(x);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double x;
    if (!ReadDouble(j, x, ctx)) return false;
    if constexpr (std::is_same_v<T, float>) {
      if (x > std::numeric_limits<float>::max())
        v = std::numeric_limits<float>::infinity();
      else if (x < -std::numeric_limits<float>::max())
        v = -std::numeric_limits<float>::infinity();
      else
        v = static_cast<float>(x);
    } else {
      v = static_cast<T>(x);
    }
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return ReadString(j, v, ctx);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return ReadDate(j, v, ctx);
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return ReadSpan(j, v, ctx);
  } else if constexpr (NamedRef<T>) {
    if (j.is_null()) {
      v = T(std::string());
      return true;
    }
    if (!j.is_string()) return ctx.Fail("expected a name (a string) or null");
    v = T(j.get<std::string>());
    return true;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      v.reset();
      return true;
    }
    if (!v) v.emplace();
    return Read<M>(j, *v, ctx);
  } else if constexpr (IsVector<T>::value || IsArrayField<T>::value) {
    if (j.is_null()) {
      v.clear();
      return true;
    }
    if (!j.is_array()) return ctx.Fail("expected an array");
    if (M == Mode::Utility || IsArrayField<T>::value) v.clear();
    v.reserve(v.size() + j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type e{};
      ctx.path.push_back("[" + std::to_string(i) + "]");
      if (!Read<M>(j[i], e, ctx)) return false;
      ctx.path.pop_back();
      v.push_back(std::move(e));
    }
    return true;
  } else if constexpr (IsMap<T>::value) {
    if (j.is_null()) {
      v.clear();
      return true;
    }
    if (!j.is_object()) return ctx.Fail("expected an object");
    using K = typename T::key_type;
    for (auto it = j.begin(); it != j.end(); ++it) {
      K key{};
      if constexpr (std::is_same_v<K, std::string>) {
        key = it.key();
      } else {
        int64_t k;
        if (!ParseIntegerKey(it.key(), k)) return ctx.Fail("dictionary key is not an integer");
        if constexpr (std::is_enum_v<K>) {
          if (k < INT32_MIN || k > INT32_MAX) return ctx.Fail("dictionary key out of range");
          key = static_cast<K>(k);
        } else {
          if constexpr (std::is_unsigned_v<K>) {
            if (k < 0 || static_cast<uint64_t>(k) > static_cast<uint64_t>(std::numeric_limits<K>::max()))
              return ctx.Fail("dictionary key out of range");
          } else {
            if (k < static_cast<int64_t>(std::numeric_limits<K>::min()) ||
                k > static_cast<int64_t>(std::numeric_limits<K>::max()))
              return ctx.Fail("dictionary key out of range");
          }
          key = static_cast<K>(k);
        }
      }
      typename T::mapped_type e{};
      ctx.path.push_back("[" + it.key() + "]");
      if (!Read<M>(it.value(), e, ctx)) return false;
      ctx.path.pop_back();
      v.insert_or_assign(std::move(key), std::move(e));
    }
    return true;
  } else if constexpr (FieldRecord<T>) {
    if (j.is_null()) {
      v = T{};
      return true;
    }
    return ReadRecord<M>(j, v, ctx);
  } else {
    static_assert(sizeof(T) == 0, "type has no JSON form: give the record a field table (VELORIM_FIELDS)");
  }
}

template <Mode M, class T>
JsonStatus ReadText(std::string_view text, T& target, std::string_view api) {
  RJson j;
  std::string error;
  JsonStatus s = ParseText(text, j, error);
  if (s == JsonStatus::NoRecord) return s;
  if (s == JsonStatus::Ok) {
    if (M == Mode::Utility && !j.is_object()) {
      error = "the text is not a JSON object";
    } else {
      Ctx ctx;
      T copy = target;
      if (Read<M>(j, copy, ctx)) {
        target = std::move(copy);
        return JsonStatus::Ok;
      }
      error = ctx.error;
    }
  }
  LogFailure(api, ShortTypeName<T>(), error);
  return JsonStatus::Failed;
}

template <Mode M, class T>
JsonStatus ReadValue(const RJson& j, T& target, std::string_view api) {
  if (j.is_null()) return JsonStatus::NoRecord;
  Ctx ctx;
  T copy = target;
  if (Read<M>(j, copy, ctx)) {
    target = std::move(copy);
    return JsonStatus::Ok;
  }
  LogFailure(api, ShortTypeName<T>(), ctx.error);
  return JsonStatus::Failed;
}

template <Mode M, class T>
bool FillValue(const RJson& j, T& target, std::string_view api, std::string* error) {
  static_assert(FieldRecord<T>, "FillFromValue reads records with a field table");
  Ctx ctx;
  if (ReadRecord<M>(j, target, ctx)) return true;
  if (error)
    *error = ShortTypeName<T>() + ": " + ctx.error;
  else
    LogFailure(api, ShortTypeName<T>(), ctx.error);
  return false;
}

}  // namespace json_detail

class JsonConvert {
 public:
  template <class T>
  static std::string SerializeObject(const T& value, bool indented = false) {
    json_detail::WJson j;
    json_detail::Write<json_detail::Mode::Graph>(value, j);
    return json_detail::Dump(j, indented);
  }
  /// The record read from `text`; nullopt for empty text or null (no log) and on failure (logged).
  template <class T>
  static std::optional<T> DeserializeObject(std::string_view text) {
    T value{};
    if (json_detail::ReadText<json_detail::Mode::Graph>(text, value, "JsonConvert") != JsonStatus::Ok)
      return std::nullopt;
    return value;
  }
  /// Reads `text` into `target`; on NoRecord or Failed `target` is unchanged.
  template <class T>
  static JsonStatus PopulateObject(std::string_view text, T& target) {
    return json_detail::ReadText<json_detail::Mode::Graph>(text, target, "JsonConvert");
  }
  /// The record read from a parsed value; nullopt for null (no log) and on failure (logged).
  template <class T>
  static std::optional<T> FromValue(const nlohmann::json& value) {
    T out{};
    if (json_detail::ReadValue<json_detail::Mode::Graph>(value, out, "JsonConvert") != JsonStatus::Ok)
      return std::nullopt;
    return out;
  }
  /// Reads a parsed value into `target`; on NoRecord or Failed `target` is unchanged.
  template <class T>
  static JsonStatus PopulateFromValue(const nlohmann::json& value, T& target) {
    return json_detail::ReadValue<json_detail::Mode::Graph>(value, target, "JsonConvert");
  }
  /// Reads a parsed object into `target` in place, without a copy (for objects that cannot be
  /// copied, such as assets). False on failure, with `target` partly filled: the caller refuses
  /// the whole object then. The failure is logged, or, when `error` is given, written there
  /// (type, reason and member path) for the caller to report.
  template <class T>
  static bool FillFromValue(const nlohmann::json& value, T& target, std::string* error = nullptr) {
    return json_detail::FillValue<json_detail::Mode::Graph>(value, target, "JsonConvert", error);
  }
};

class JsonUtility {
 public:
  template <class T>
  static std::string ToJson(const T& value, bool prettyPrint = false) {
    static_assert(FieldRecord<T>, "JsonUtility writes records with a field table");
    json_detail::WJson j;
    json_detail::Write<json_detail::Mode::Utility>(value, j);
    return json_detail::Dump(j, prettyPrint);
  }
  template <class T>
  static std::optional<T> FromJson(std::string_view text) {
    static_assert(FieldRecord<T>, "JsonUtility reads records with a field table");
    T value{};
    if (json_detail::ReadText<json_detail::Mode::Utility>(text, value, "JsonUtility") != JsonStatus::Ok)
      return std::nullopt;
    return value;
  }
  template <class T>
  static JsonStatus FromJsonOverwrite(std::string_view text, T& target) {
    static_assert(FieldRecord<T>, "JsonUtility reads records with a field table");
    return json_detail::ReadText<json_detail::Mode::Utility>(text, target, "JsonUtility");
  }
};

}  // namespace engine
