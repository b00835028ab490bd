#pragma once
// Run-time type names: the namespace-qualified name with '.' separators ("Game.Scripts.Bus.Bus")
// and the short name ("Bus"), as the engine reports a class's full and short names.
#include <string>
#include <typeinfo>

namespace engine {

std::string FullTypeName(const std::type_info& t);
std::string ShortTypeName(const std::type_info& t);

template <class T>
std::string FullTypeName() {
  return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
  return ShortTypeName(typeid(T));
}

}  // namespace engine
