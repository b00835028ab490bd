#pragma once
// MiniFragment<T>: one record under one key, outside the save registry.
// - MiniFragment(key): data = a new T.
// - SaveData(): writes the JSON of data under dataKey (committed at once outside a save point).
// - LoadData(): parses the text under dataKey into data. Empty text or null gives a new T;
//   unparsable text gives a new T, logs "KO load dc {T} r, vo van that" and keeps the text under
//   "<dataKey>_corrupt" so it is not lost; so does a value of another type under dataKey.
#include <string>

#include "player/DataFragment.h"

template <class T>
class MiniFragment {
 public:
  std::string dataKey;
  T data{};

  explicit MiniFragment(std::string key) : dataKey(std::move(key)) {}

  void SaveData() {
    engine::PlayerPrefs::SetString(dataKey, engine::JsonConvert::SerializeObject(data));
    SavePoint::CommitUnlessInside();
  }

  void LoadData() {
    if (!DataFragment::LoadStored(dataKey, data)) data = T{};
  }
};
