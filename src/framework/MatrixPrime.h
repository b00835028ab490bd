#pragma once
// MatrixPrime<T>: a serialisable grid of rows (each an ArrayPrime<T>; rows may differ in length).
//   m(x, y)       element y of row x
//   m[i]          the element array of row i
//   GetLength(0)  the number of rows; GetLength(any other) the length of row 0 (0 without rows)
// JSON: {"elements": [{"elements": [...]}, ...]} (bare arrays accepted at both levels).
#include "framework/ArrayPrime.h"

template <class T>
class MatrixPrime {
 public:
  std::vector<ArrayPrime<T>> elements;

  T& operator()(size_t x, size_t y) { return elements[x].elements[y]; }
  const T& operator()(size_t x, size_t y) const { return elements[x].elements[y]; }
  std::vector<T>& operator[](size_t i) { return elements[i].elements; }
  const std::vector<T>& operator[](size_t i) const { return elements[i].elements; }
  int GetLength(int dim) const {
    if (dim == 0) return static_cast<int>(elements.size());
    return elements.empty() ? 0 : static_cast<int>(elements[0].elements.size());
  }
};

template <class T>
void from_json(const nlohmann::json& j, MatrixPrime<T>& m) {
  m.elements = (j.is_array() ? j : j.at("elements")).template get<std::vector<ArrayPrime<T>>>();
}

template <class T>
void to_json(nlohmann::json& j, const MatrixPrime<T>& m) {
  j = nlohmann::json{{"elements", m.elements}};
}
