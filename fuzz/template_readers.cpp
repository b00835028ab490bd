// libFuzzer target: the template framework's readers of outside text. The first byte picks the
// reader, the rest is its input:
//   0 the plain JSON date reader   1 the world-time reply   2 the Date header
//   3 the number list              4 the number after letters   5 the binary date text
//   6 the template main record     7 a template store's record   8 the older hearts record
// Nothing may crash; what reads must write and read back to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/template/NetworkManager.h"
#include "framework/template/TimeManager.h"
#include "framework/template/Utilities.h"
#include "player/HeartDataFragment.h"
#include "player/template/DataConvert.h"
#include "player/template/DataFragment.h"

namespace tdata = Plugins::Marrowick::Scripts::Data;

namespace {

struct Record {
  int32_t score = 0;
  std::string name;
  std::vector<int32_t> list;
  VELORIM_FIELDS(Record, score, name, list)
};

class RecordFragment : public tdata::DataFragment {
 public:
  Record data;
  void Load() override {
    if (!LoadData(data, key)) ResetData();
  }
  void Save() override {}
  void ResetData() override { data = Record(); }
};

struct World {
  engine::Engine engine;
  RecordFragment* store = nullptr;
  HeartDataFragment* hearts = nullptr;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    store = engine::Resources::Keep(std::make_unique<RecordFragment>());
    store->key = "rec";
    hearts = engine::Resources::Keep(std::make_unique<HeartDataFragment>());
    hearts->key = "HeartDataFragment";
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 9) {
    case 0:
      BaseSystem::TimeManager::PlainJsonParseDateTime(text, "datetime");
      break;
    case 1:
      Plugins::Marrowick::Scripts::Network::NetworkManager::ReadWorldTimeReply(text);
      break;
    case 2:
      if (auto d = BaseSystem::TimeManager::ParseDateHeader(text)) {
        auto again = BaseSystem::TimeManager::ParseDateHeader(d->ToString("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
        Check(again && again->Ticks() == d->Ticks() - d->Ticks() % engine::kTicksPerSecond);
      }
      break;
    case 3: {
      auto list = Marrowick::Utilities::ConvertToIntList(text);
      Check(list.size() <= static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1);
      break;
    }
    case 4:
      Marrowick::Utilities::ExtractNumber(text);
      break;
    case 5:
      if (auto d = Marrowick::Utilities::ConvertFromBinaryToDateTime(text)) {
        auto again =
            Marrowick::Utilities::ConvertFromBinaryToDateTime(Marrowick::Utilities::ConvertFromDateTimeToBinary(*d));
        Check(again && again->Ticks() == d->Ticks() && again->Kind() == d->Kind());
      }
      break;
    case 6: {
      engine::PlayerPrefs::SetString(tdata::DataConvert::kKey, text);
      tdata::DataConvert convert;
      if (auto g = convert.Load()) {
        convert.Save(*g);
        auto again = convert.Load();
        Check(again.has_value());
        Check(engine::JsonUtility::ToJson(*again) == engine::JsonUtility::ToJson(*g));
      }
      break;
    }
    case 7:
      engine::PlayerPrefs::SetString("recData", text);
      w.store->Load();
      break;
    case 8:
      engine::PlayerPrefs::SetString(w.hearts->key, text);
      w.hearts->Load();
      w.hearts->Save();
      break;
  }
  return 0;
}
