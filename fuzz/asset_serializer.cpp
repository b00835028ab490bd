// libFuzzer target: the asset reader over arbitrary text, into a record of serialisable maps
// (repeated keys, short value lists, nested records). Whatever reads must write and read back to
// the same maps; nothing may crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/AssetSerializer.h"
#include "engine/core/Core.h"
#include "framework/SerializableDictionary.h"

namespace {

struct Prize {
  std::string item;
  int amount = 0;
  std::vector<float> weights;
  VELORIM_FIELDS(Prize, item, amount, weights)
  bool operator==(const Prize& o) const {
    if (item != o.item || amount != o.amount || weights.size() != o.weights.size()) return false;
    for (size_t i = 0; i < weights.size(); ++i)  // "NaN" reads back as NaN, which equals nothing
      if (!(weights[i] == o.weights[i] || (std::isnan(weights[i]) && std::isnan(o.weights[i])))) return false;
    return true;
  }
};

struct Table {
  SerializableDictionary<std::string, int> counts;
  SerializableDictionary<int, Prize> prizes;
  std::vector<SerializableDictionary<int64_t, std::string>> pages;
  VELORIM_FIELDS(Table, counts, prizes, pages)
};

engine::Engine& TheEngine() {
  static engine::Engine* e = [] {
    engine::Debug::SetConsoleEnabled(false);
    return new engine::Engine();
  }();
  return *e;
}

template <class M>
const typename M::Map& AsMap(const M& m) {
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TheEngine();
  Table t;
  if (!engine::AssetSerializer::Read(std::string_view(reinterpret_cast<const char*>(data), size), t)) return 0;
  Table back;
  if (!engine::AssetSerializer::Read(std::string_view(engine::AssetSerializer::Write(t)), back)) std::abort();
  if (AsMap(back.counts) != AsMap(t.counts) || AsMap(back.prizes) != AsMap(t.prizes) ||
      back.pages.size() != t.pages.size())
    std::abort();
  for (size_t i = 0; i < t.pages.size(); ++i)
    if (AsMap(back.pages[i]) != AsMap(t.pages[i])) std::abort();
  return 0;
}
