#pragma once
// ArrayPrime<T>: a serialisable array, filled as a field of assets and components.
// JSON: {"elements": [...]} (a bare array is accepted too).
#include <cstddef>
#include <nlohmann/json.hpp>
#include <vector>

template <class T>
class ArrayPrime {
 public:
  std::vector<T> elements;

  T& operator[](size_t i) { return elements[i]; }
  const T& operator[](size_t i) const { return elements[i]; }
  size_t Length() const { return elements.size(); }
};

template <class T>
void from_json(const nlohmann::json& j, ArrayPrime<T>& a) {
  a.elements = (j.is_array() ? j : j.at("elements")).template get<std::vector<T>>();
}

template <class T>
void to_json(nlohmann::json& j, const ArrayPrime<T>& a) {
  j = nlohmann::json{{"elements", a.elements}};
}
