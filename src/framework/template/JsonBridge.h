#pragma once
// BaseSystem::JsonBridge: the engine's field-by-field JSON utility, for the template data layer.
// FromJson of text that does not parse gives nullopt (the utility logs why).
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace BaseSystem {

class JsonBridge {
 public:
  template <class T>
  static std::string ToJson(const T& obj) {
    return engine::JsonUtility::ToJson(obj);
  }
  template <class T>
  static std::optional<T> FromJson(std::string_view json) {
    return engine::JsonUtility::FromJson<T>(json);
  }
};

}  // namespace BaseSystem
