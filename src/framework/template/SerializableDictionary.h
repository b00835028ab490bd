#pragma once
// Plugins::Marrowick::Scripts::Data::SerializableDictionary<TKey, TValue>: the template
// framework's serialisable map, the same type of map with the same stored form, hooks and rebuild
// rules as the framework's own (framework/SerializableDictionary.h).
#include "framework/SerializableDictionary.h"

namespace Plugins::Marrowick::Scripts::Data {

template <class TKey, class TValue>
class SerializableDictionary : public ::SerializableDictionary<TKey, TValue> {
 public:
  using ::SerializableDictionary<TKey, TValue>::SerializableDictionary;
  SerializableDictionary() = default;
};

}  // namespace Plugins::Marrowick::Scripts::Data
