#pragma once
// SerializableDictionary<TKey, TValue>: a hash map that can be a stored field of an asset or a
// record. The asset serialiser (engine/assets/AssetSerializer.h) stores it as two parallel lists,
// KeyList and ValueList: before it is written the lists are filled from the map, in the map's
// enumeration order; after it is read the map is rebuilt from them.
//
// Rebuild: pair i is (KeyList[i], ValueList[i]). A key that occurs again is left out (the first
// pair with it stays) and a key without a value (ValueList shorter than KeyList) is left out, each
// with a logged warning; every other pair is kept. Extra values are ignored.
// Keys and values are whatever the serialiser stores (numbers, text, records with a field table).
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetSerializer.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeName.h"
#include "engine/json/Fields.h"

template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue>, public engine::ISerializationCallbackReceiver {
 public:
  using Map = std::unordered_map<TKey, TValue>;
  using Map::Map;
  SerializableDictionary() = default;

  std::vector<TKey> KeyList;
  std::vector<TValue> ValueList;

  void OnBeforeSerialize() override {
    KeyList.clear();
    ValueList.clear();
    KeyList.reserve(this->size());
    ValueList.reserve(this->size());
    for (const auto& [key, value] : static_cast<const Map&>(*this)) {
      KeyList.push_back(key);
      ValueList.push_back(value);
    }
  }

  void OnAfterDeserialize() override {
    this->clear();
    const size_t n = KeyList.size();
    const size_t paired = std::min(n, ValueList.size());
    for (size_t i = 0; i < paired; ++i) {
      if (!this->emplace(KeyList[i], ValueList[i]).second)
        engine::Debug::LogWarningFormat("{}: key {} of {} repeats an earlier key; that pair is left out",
                                        engine::ShortTypeName(typeid(*this)), i, n);
    }
    if (paired < n)
      engine::Debug::LogWarningFormat("{}: {} of {} keys have no value (keys {} to {}); they are left out",
                                      engine::ShortTypeName(typeid(*this)), n - paired, n, paired, n - 1);
  }

  VELORIM_FIELDS(SerializableDictionary, KeyList, ValueList)
};
