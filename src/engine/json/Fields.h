#pragma once
// Field tables: a record declares its saved fields once, in declaration order.
//
//   struct Data {
//     int gold = 300;
//     std::vector<int> list{15, 25};
//     VELORIM_FIELDS(Data, gold, list)
//   };
//
// The macro defines a static VisitFields(visitor) that calls visitor("gold", &Data::gold) and so on,
// in the order given. Up to 250 fields. A JSON name that is not a C++ identifier is written as
// a hand-made table: template <class V> static void VisitFields(V&& v) { v("CDPR/CCPA", &T::cdpr); }
// Fields of a base record are listed in the derived record's table like its own.
// A type that cannot carry the macro (an engine value type) gets its table from a specialisation
// of engine::ExternalFields<T> with the same static VisitFields (engine/json/MathFields.h).
#include <concepts>
#include <string>
#include <type_traits>

#define VELORIM_JSON_PARENS ()
#define VELORIM_JSON_EXPAND(...) \
  VELORIM_JSON_EXPAND3(VELORIM_JSON_EXPAND3(VELORIM_JSON_EXPAND3(VELORIM_JSON_EXPAND3(__VA_ARGS__))))
#define VELORIM_JSON_EXPAND3(...) \
  VELORIM_JSON_EXPAND2(VELORIM_JSON_EXPAND2(VELORIM_JSON_EXPAND2(VELORIM_JSON_EXPAND2(__VA_ARGS__))))
#define VELORIM_JSON_EXPAND2(...) \
  VELORIM_JSON_EXPAND1(VELORIM_JSON_EXPAND1(VELORIM_JSON_EXPAND1(VELORIM_JSON_EXPAND1(__VA_ARGS__))))
#define VELORIM_JSON_EXPAND1(...) __VA_ARGS__
#define VELORIM_JSON_FOR_EACH(m, ...) __VA_OPT__(VELORIM_JSON_EXPAND(VELORIM_JSON_FOR_EACH_HELPER(m, __VA_ARGS__)))
#define VELORIM_JSON_FOR_EACH_HELPER(m, a1, ...) \
  m(a1) __VA_OPT__(VELORIM_JSON_FOR_EACH_AGAIN VELORIM_JSON_PARENS(m, __VA_ARGS__))
#define VELORIM_JSON_FOR_EACH_AGAIN() VELORIM_JSON_FOR_EACH_HELPER
#define VELORIM_JSON_FIELD(name) velorimVisit(#name, &VelorimSelf::name);

#define VELORIM_FIELDS(Type, ...)                          \
  template <class VelorimVisitor>                          \
  static void VisitFields(VelorimVisitor&& velorimVisit) { \
    using VelorimSelf = Type;                              \
    VELORIM_JSON_FOR_EACH(VELORIM_JSON_FIELD, __VA_ARGS__) \
  }

namespace engine {

struct FieldProbe {
  template <class M>
  void operator()(const char*, M) const {}
};

/// Field table kept outside a type; specialised with a static VisitFields(visitor).
template <class T>
struct ExternalFields;

template <class T>
concept OwnFieldRecord = requires {
  T::VisitFields(FieldProbe{});
};
template <class T>
concept ExternalFieldRecord = requires {
  ExternalFields<T>::VisitFields(FieldProbe{});
};

/// A record with a field table (its own or an external one).
template <class T>
concept FieldRecord = OwnFieldRecord<T> || ExternalFieldRecord<T>;

/// Calls visitor(name, member pointer) over T's field table, in order.
template <class T, class V>
void VisitFieldsOf(V&& visitor) {
  if constexpr (OwnFieldRecord<T>)
    T::VisitFields(visitor);
  else
    ExternalFields<T>::VisitFields(visitor);
}

/// A reference to a named object written as its name: a type with `name()` (the text, empty for
/// none), construction from a std::string and the marker `using JsonNamedRef = void;`
/// (engine::AssetRef). Written as the name or null; read from a string, null or absent is none.
template <class T>
concept NamedRef = requires(const T& t) {
  typename T::JsonNamedRef;
  { t.name() } -> std::convertible_to<const std::string&>;
  T(std::string());
};

}  // namespace engine
