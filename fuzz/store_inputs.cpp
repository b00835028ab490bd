// libFuzzer target: the purchase inputs over arbitrary text. The first byte picks the reader: a
// receipt (checked against a fixed key; only the key's own receipts may pass), the store's product
// file, the saved impression counts, the saved VIP pass record (which must save and reload to
// itself). Nothing may crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "monetisation/VipPassDataFragment.h"
#include "platform/store/LocalStore.h"
#include "platform/store/Receipt.h"

namespace {

struct World {
  engine::Engine engine;
  VipPassDataFragment* vip = nullptr;
  std::string publicKey;
  World() {
    engine::Debug::SetConsoleEnabled(false);
    engine::PlayerPrefs::SetDataFolder("/dev/null/velorim-fuzz");  // memory only: no disk per input
    UnbiasedTime::SetIsValidTime(true);
    vip = engine::Resources::Keep(std::make_unique<VipPassDataFragment>());
    vip->key = "Fuzz_Vip";
    publicKey = platform::PublicKeyPemOf(platform::GeneratePrivateKeyPem());
  }
};

World& world() {
  static World* w = new World();
  return *w;
}

std::string Cycle(DataFragment& store, const std::string& text) {
  engine::PlayerPrefs::SetString(store.key, text);
  store.Load();
  store.Save();
  return engine::PlayerPrefs::GetString(store.key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& w = world();
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      // A fresh key signed none of the fuzzer's texts.
      if (platform::VerifyReceipt(text, w.publicKey)) std::abort();
      break;
    case 1: {
      std::string name;
      platform::LocalStore::ParseProducts(text, &name);
      break;
    }
    case 2: {
      std::map<std::string, int> counts;
      if (!IAPPackShowEventHandler::ParseShowIndex(text, counts) && !counts.empty()) std::abort();
      break;
    }
    case 3: {
      const std::string once = Cycle(*w.vip, text);
      if (Cycle(*w.vip, once) != once) std::abort();
      break;
    }
  }
  engine::PlayerPrefs::DeleteAll();
  return 0;
}
