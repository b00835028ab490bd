/*
 * Dresses a key or lock marker for its vehicle and winds it down before destruction. SetUp picks
 * the visible model, turns the pair's hex texts into material colours and sets the marker's
 * height. Teardown has two steps: PrepareForDestroy stops the tweens and the animator, then
 * YieldAnimatorTeardownFrames supplies the frames to wait before the object goes. The length of
 * that wait depends on an API level shared through an engine service.
 */
#include "board/items/ItemKey.h"

#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "platform/device/Device.h"

namespace Game::Scripts::Bus {

namespace {

// The device's API level, read once per engine (one engine is one device run).
struct SdkCache final : engine::EngineService {
  bool _sdkCached = false;
  int _androidSdk = 0;
};

SdkCache& Sdk() {
  SdkCache& c = engine::Engine::Get().Service<SdkCache>();
  if (!c._sdkCached) {
    c._sdkCached = true;
    // Other platforms and non-positive reports all become 0, so the teardown rule needs just one
    // comparison.
    const int level = platform::Device::IsAndroid() ? platform::Device::AndroidApiLevel() : 0;
    c._androidSdk = level > 0 ? level : 0;
  }
  return c;
}

struct PairColors {
  const char *keyColor, *keyFres, *lockColor, *lockFres;
};

const PairColors* ColorsOf(KeyType k) {
  static constexpr PairColors kPairs[] = {
      {"EB2F35", "FF3445", "EB2F35", "FF3445"},
      {"0072FF", "3265E7", "0072FF", "3265E7"},
      {"F19408", "FF9D00", "FFC000", "FF9D00"},
      {"3ED64C", "32FF2D", "3ED64C", "32FF2D"},
  };
  // Values 1 to 8 run in twos: 1 and 2 give row 0, while 5 and 6 both give row 2, as (6 - 1) / 2
  // rounds down. Outside that range the null makes SetUp leave the materials' colours untouched.
  const int v = static_cast<int>(k);
  if (v < 1 || v > 8) return nullptr;
  return &kPairs[(v - 1) / 2];
}

void Paint(const engine::Ref<engine::Renderer>& r, const char* color, const char* fres) {
  if (!r) return;
  engine::Material* m = r->material();
  if (!m) return;
  m->SetColor("_Color", ItemKey::HexToColor(color));
  m->SetColor("_fres_Color", ItemKey::HexToColor(fres));
}

void Show(const engine::Ref<engine::Renderer>& r, bool on) {
  if (r) r->gameObject()->SetActive(on);
}

}  // namespace

float ItemKey::MarkerHeight(BusType type) {
  switch (type) {
    case BusType::Car:
      return 0.11f;
    case BusType::Van:
      return 0.0989f;
    case BusType::Bus:
      return 0.1043f;
  }
  return 0;
}

engine::Color ItemKey::HexToColor(std::string_view hex) {
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    // toupper is undefined for negative values, which a plain char above 127 can have, hence the
    // detour through unsigned char.
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  float rgb[3] = {1, 1, 1};
  // The length is settled before a digit is read, so index 5, the highest the loop uses, stays
  // inside the text.
  bool ok = hex.size() == 6;
  for (size_t i = 0; ok && i < 3; ++i) {
    int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) {
      ok = false;
      break;
    }
    // For "F19408" the second pair is 9 and 4: 9 * 16 + 4 = 148, and 148 / 255 is about 0.58.
    rgb[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  if (!ok) {
    engine::Debug::LogWarningFormat("[ItemKey] \"{}\" is not a colour (six hexadecimal digits); white is used", hex);
    return engine::Color::white();
  }
  return {rgb[0], rgb[1], rgb[2], 1};
}

void ItemKey::SetUp(KeyType keyType, BusType busType) {
  const bool isKey = IsKey(keyType);
  Show(keyRender, isKey);
  Show(lockRender, !isKey);
  if (const PairColors* c = ColorsOf(keyType)) {
    Paint(keyRender, c->keyColor, c->keyFres);
    Paint(lockRender, c->lockColor, c->lockFres);
  }
  transform()->SetLocalPosition(engine::Vector3::up() * MarkerHeight(busType));
}

void ItemKey::PrepareForDestroy(ItemKey* key) {
  if (!key) return;
  // Tweens are looked up by their target, so each model's transform is handled as well as the
  // marker's own; an absent model gives null and is skipped.
  for (engine::Transform* t : {key->transform(), key->keyRender ? key->keyRender->transform() : nullptr,
                               key->lockRender ? key->lockRender->transform() : nullptr}) {
    if (!t) continue;
    engine::Tweens::Complete(t);
    engine::Tweens::Kill(t);
  }
  if (key->_animator) key->_animator->SetEnabled(false);
}

bool ItemKey::NeedsExtendedAnimatorTeardown() { return Sdk()._androidSdk > 34; }

int ItemKey::AndroidSdk() { return Sdk()._androidSdk; }

engine::Routine ItemKey::YieldAnimatorTeardownFrames() {
  engine::NextFrame first;
  co_await first;
  // Level 34 ends here after one frame; level 35 goes on through the longer wait.
  if (!NeedsExtendedAnimatorTeardown()) co_return;
  engine::NextFrame second;
  co_await second;
  engine::NextFrame third;
  co_await third;
  engine::WaitForEndOfFrame end;
  co_await end;
}

}  // namespace Game::Scripts::Bus
