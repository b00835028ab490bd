// libFuzzer target: the object-graph JSON reader over a record with every kind of member, then
// the field-by-field reader, then a write of whatever was read (which must not fail).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"

namespace {

enum class Kind { A = 0, B = 1 };

struct Leaf {
  int32_t n = 1;
  std::string s;
  std::vector<double> d;
  VELORIM_FIELDS(Leaf, n, s, d)
};

struct Root {
  int32_t i = 0;
  int64_t l = 0;
  uint32_t u = 0;
  int8_t small = 0;
  bool b = false;
  float f = 0;
  double d = 0;
  std::string s = "x";
  Kind k = Kind::A;
  engine::DateTime when;
  engine::TimeSpan span;
  std::vector<int> list{1, 2};
  engine::ArrayField<std::string> arr;
  std::map<int, Leaf> byInt;
  std::map<std::string, std::vector<Leaf>> byName;
  std::optional<Leaf> maybe;
  Leaf leaf;
  std::vector<std::vector<int64_t>> grid;
  VELORIM_FIELDS(Root, i, l, u, small, b, f, d, s, k, when, span, list, arr, byInt, byName, maybe, leaf, grid)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool quiet = (engine::Debug::SetConsoleEnabled(false), true);
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto r = engine::JsonConvert::DeserializeObject<Root>(text)) {
    std::string out = engine::JsonConvert::SerializeObject(*r);
    if (!engine::JsonConvert::DeserializeObject<Root>(out) && !out.empty()) {
      // What we wrote must read back.
      __builtin_trap();
    }
  }
  if (auto r = engine::JsonUtility::FromJson<Root>(text)) (void)engine::JsonUtility::ToJson(*r);
  return 0;
}
