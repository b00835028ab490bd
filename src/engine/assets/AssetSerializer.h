#pragma once
// The asset reader and writer: records with a field table (engine/json/Fields.h) written to and
// read from asset JSON, field by field as JsonUtility does (field names as keys, lists replaced,
// missing fields keep their values, maps and dates not stored), with the serialisation hooks.
//
// Contract:
// - A type that implements ISerializationCallbackReceiver, anywhere in the record (the record
//   itself, a field, a nested record's field, a list element, an optional's value), has
//   OnBeforeSerialize called before it is written: an owner before its fields. After a successful
//   read every such object has OnAfterDeserialize called: fields before their owner, so an owner
//   sees its parts rebuilt. A failed read calls no hook.
// - Write gives the JSON text; it never fails. Read fills `record` from an object; a value of the
//   wrong kind fails the read, which is logged once ("AssetSerializer", the record type, the
//   reason and the member path) and, for a copyable record, leaves it unchanged.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/json/Json.h"

namespace engine {

/// Implemented by a type that keeps a form of itself for the asset serialiser.
class ISerializationCallbackReceiver {
 public:
  virtual ~ISerializationCallbackReceiver() = default;
  /// Before the object is written: bring the stored fields up to date.
  virtual void OnBeforeSerialize() = 0;
  /// After the object's stored fields were read: rebuild what depends on them.
  virtual void OnAfterDeserialize() = 0;
};

namespace asset_detail {

template <bool Before, class T>
void Hooks(T& v) {
  constexpr bool receiver = std::is_base_of_v<ISerializationCallbackReceiver, T>;
  if constexpr (receiver && Before) static_cast<ISerializationCallbackReceiver&>(v).OnBeforeSerialize();
  if constexpr (json_detail::IsOptional<T>::value) {
    if (v) Hooks<Before>(*v);
  } else if constexpr (json_detail::IsVector<T>::value || json_detail::IsArrayField<T>::value) {
    for (auto& e : v) Hooks<Before>(e);
  } else if constexpr (FieldRecord<T>) {
    T::VisitFields([&](const char*, auto member) {
      using F = std::remove_cvref_t<decltype(v.*member)>;
      if constexpr (json_detail::Stored<json_detail::Mode::Utility, F>()) Hooks<Before>(v.*member);
    });
  }
  if constexpr (receiver && !Before) static_cast<ISerializationCallbackReceiver&>(v).OnAfterDeserialize();
}

}  // namespace asset_detail

class AssetSerializer {
 public:
  template <FieldRecord T>
  static std::string Write(T& record, bool prettyPrint = false) {
    asset_detail::Hooks<true>(record);
    return JsonUtility::ToJson(record, prettyPrint);
  }

  template <FieldRecord T>
  static bool Read(const nlohmann::json& j, T& record) {
    json_detail::Ctx ctx;
    bool ok = false;
    if (!j.is_object()) {
      ctx.error = "the asset is not a JSON object";
    } else if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
      T copy = record;
      ok = json_detail::Read<json_detail::Mode::Utility>(j, copy, ctx);
      if (ok) record = std::move(copy);
    } else {
      ok = json_detail::Read<json_detail::Mode::Utility>(j, record, ctx);
    }
    if (!ok) {
      json_detail::LogFailure("AssetSerializer", ShortTypeName<T>(), ctx.error);
      return false;
    }
    asset_detail::Hooks<false>(record);
    return true;
  }

  template <FieldRecord T>
  static bool Read(std::string_view text, T& record) {
    nlohmann::json j;
    std::string error;
    JsonStatus s = json_detail::ParseText(text, j, error);
    if (s != JsonStatus::Ok) {
      json_detail::LogFailure("AssetSerializer", ShortTypeName<T>(), s == JsonStatus::NoRecord ? "no record" : error);
      return false;
    }
    return Read(j, record);
  }
};

}  // namespace engine
