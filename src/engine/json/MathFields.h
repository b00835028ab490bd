#pragma once
// Field tables of the engine's value types, so records holding them read and write through the
// object-graph reader like any other record: Vector2 {"x","y"}, Vector2Int {"x","y"} (integers),
// Vector3 {"x","y","z"}, Quaternion {"x","y","z","w"}, Color {"r","g","b","a"}. A missing member
// keeps the type's default (Quaternion w 1, Color a 1); the reader does not normalise.
#include "engine/json/Fields.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

template <>
struct ExternalFields<Vector2> {
  template <class V>
  static void VisitFields(V&& v) {
    v("x", &Vector2::x);
    v("y", &Vector2::y);
  }
};

template <>
struct ExternalFields<Vector2Int> {
  template <class V>
  static void VisitFields(V&& v) {
    v("x", &Vector2Int::x);
    v("y", &Vector2Int::y);
  }
};

template <>
struct ExternalFields<Vector3> {
  template <class V>
  static void VisitFields(V&& v) {
    v("x", &Vector3::x);
    v("y", &Vector3::y);
    v("z", &Vector3::z);
  }
};

template <>
struct ExternalFields<Quaternion> {
  template <class V>
  static void VisitFields(V&& v) {
    v("x", &Quaternion::x);
    v("y", &Quaternion::y);
    v("z", &Quaternion::z);
    v("w", &Quaternion::w);
  }
};

template <>
struct ExternalFields<Color> {
  template <class V>
  static void VisitFields(V&& v) {
    v("r", &Color::r);
    v("g", &Color::g);
    v("b", &Color::b);
    v("a", &Color::a);
  }
};

}  // namespace engine
