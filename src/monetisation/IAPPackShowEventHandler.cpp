/*
 * Counts how often each kind of offer screen is shown and reports a showing once its screen goes
 * away. MarkIapShow takes the start time and the next count, subscribes two listeners that flag a
 * click or a purchase, and starts Track, which waits for the screen object to hide and then sends
 * the result. Awake must load the saved counts before the first showing, or numbering would begin
 * again. Pause, focus loss and quit write the counts back.
 */
#include "monetisation/IAPPackShowEventHandler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/Numeric.h"
#include "engine/time/Time.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "player/DataFragment.h"
#include "services/FirebaseManager.h"

using engine::Ref;

int ProductIdEvent::Subscribe(Listener listener) {
  // Tokens are not reused, even after Clear, so an old token cannot remove a newer listener.
  const int token = next_++;
  listeners_.emplace_back(token, std::move(listener));
  return token;
}

void ProductIdEvent::Unsubscribe(int token) {
  std::erase_if(listeners_, [token](const auto& l) { return l.first == token; });
}

void ProductIdEvent::Invoke(const std::string& productId) const {
  // Listeners added during the call wait for the next one, and those removed during it are still
  // called this time.
  const auto copy = listeners_;  // a listener may change the list
  for (const auto& [token, fn] : copy)
    if (fn) fn(productId);
}

void IAPPackShowEventHandler::Awake() {
  cur = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  FetchShowIndexDictionary();
}

void IAPPackShowEventHandler::OnDestroy() {
  // A later instance may already have taken cur, and destroying an older one must not reset it.
  if (cur.get() == this) cur = nullptr;
}

std::string IAPPackShowEventHandler::MakeKey(const std::string& placement, const std::string& showType,
                                             const std::string& triggerType, const std::vector<std::string>& packIds) {
  // Order matters: the packs a, b and the packs b, a give different keys and are counted apart.
  std::string key = placement + showType + triggerType;
  for (const auto& id : packIds) key += id;
  return key;
}

bool IAPPackShowEventHandler::ParseShowIndex(const std::string& text, std::map<std::string, int>& out) {
  // All or nothing: {"a":1,"b":2.5} returns false with an empty map, so a is not kept either.
  out.clear();
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return false;
  for (const auto& [key, value] : j.items()) {
    if (!value.is_number_integer()) {
      out.clear();
      return false;
    }
    const auto v = value.get<int64_t>();
    // The range is checked in 64 bits because narrowing first would hide an overflow.
    if (v < INT32_MIN || v > INT32_MAX) {
      out.clear();
      return false;
    }
    out[key] = static_cast<int>(v);
  }
  return true;
}

int IAPPackShowEventHandler::RoundDuration(float seconds) {
  return static_cast<int>(engine::RoundHalfEven(static_cast<double>(seconds)));
}

void IAPPackShowEventHandler::FetchShowIndexDictionary() {
  showIndexDictionary.clear();
  const std::string text = engine::PlayerPrefs::GetString(DICTIONARY_SHOW_INDEX_JSON_KEY);
  if (text.empty()) return;
  if (!ParseShowIndex(text, showIndexDictionary)) {
    engine::Debug::LogWarning(
        "[IAP] the impression counts do not read; kept aside, counting starts again from an empty map");
    player_detail::KeepTextAside(DICTIONARY_SHOW_INDEX_JSON_KEY, text);
  }
}

void IAPPackShowEventHandler::SaveShowIndexDictionary() const {
  // Starting from an explicit object makes an empty map dump as {} rather than null, which
  // ParseShowIndex would refuse.
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, count] : showIndexDictionary) j[key] = count;
  engine::PlayerPrefs::SetString(DICTIONARY_SHOW_INDEX_JSON_KEY, j.dump());
  SavePoint::CommitUnlessInside();
}

void IAPPackShowEventHandler::OnPauseOrFocusLoss() {
  // When pause and focus loss come together, the first call saves and clears the flag, and the
  // second returns here; a resume or regained focus sets it again.
  if (!isNeedToSave) return;
  SaveShowIndexDictionary();
  isNeedToSave = false;
  if (WelcomeBackDataFragment::cur) WelcomeBackDataFragment::cur->MarkOpenTime();
}

void IAPPackShowEventHandler::OnApplicationPause(bool paused) {
  if (paused)
    OnPauseOrFocusLoss();
  else
    isNeedToSave = true;
}

void IAPPackShowEventHandler::OnApplicationFocus(bool focused) {
  if (!focused)
    OnPauseOrFocusLoss();
  else
    isNeedToSave = true;
}

void IAPPackShowEventHandler::ClearEvent() {
  onIapPurchased.Clear();
  onIapClicked.Clear();
}

engine::Coroutine IAPPackShowEventHandler::MarkIapShow(engine::GameObject* refObject, const std::string& placement,
                                                       const std::string& showType, const std::string& triggerType,
                                                       const std::string& packId) {
  return MarkIapShow(refObject, placement, showType, triggerType, std::vector<std::string>{packId});
}

engine::Coroutine IAPPackShowEventHandler::MarkIapShow(engine::GameObject* refObject, const std::string& placement,
                                                       const std::string& showType, const std::string& triggerType,
                                                       std::vector<std::string> packIds) {
  // The key has to be built before packIds is moved into the impression below.
  const std::string key = MakeKey(placement, showType, triggerType, packIds);
  showTimeDictionary[key] = static_cast<float>(engine::Time::time);
  // A new key starts at 0, so its first showing is number 1.
  const int showIndex = ++showIndexDictionary[key];
  auto impression = std::make_shared<Impression>();
  impression->packIds = std::move(packIds);
  // Builds a listener that sets the chosen flag. It holds the impression weakly, so a listener
  // left subscribed after Track has ended finds nothing to mark.
  const auto marks = [](std::weak_ptr<Impression> weak, bool Impression::*flag) {
    return [weak, flag](const std::string& id) {
      auto i = weak.lock();
      if (i && std::find(i->packIds.begin(), i->packIds.end(), id) != i->packIds.end()) (*i).*flag = true;
    };
  };
  onIapPurchased.Subscribe(marks(impression, &Impression::purchased));
  onIapClicked.Subscribe(marks(impression, &Impression::clicked));
  return StartCoroutine(Track(Ref<IAPPackShowEventHandler>(this), Ref<engine::GameObject>(refObject), key, placement,
                              showType, triggerType, impression, showIndex));
}

engine::Routine IAPPackShowEventHandler::Track(Ref<IAPPackShowEventHandler> self, Ref<engine::GameObject> refObject,
                                               std::string key, std::string placement, std::string showType,
                                               std::string triggerType, std::shared_ptr<Impression> impression,
                                               int showIndex) {
  // A destroyed or null screen object counts as hidden, so the wait cannot hang on it.
  engine::WaitUntil hidden([refObject] { return !refObject || !refObject->activeInHierarchy(); });
  co_await hidden;
  if (!self) co_return;
  // Stays -1 when no start time is stored; a screen shown at 12.0 and hidden at 14.6 reports 3.
  int duration = -1;
  if (auto it = self->showTimeDictionary.find(key); it != self->showTimeDictionary.end())
    duration = RoundDuration(static_cast<float>(engine::Time::time) - it->second);
  std::string packText;
  // Shop showings report an empty pack list; others join the ids, as in a,b.
  if (showType != SHOW_TYPE_SHOP) {
    for (size_t i = 0; i < impression->packIds.size(); ++i) packText += (i ? "," : "") + impression->packIds[i];
  }
  const int level = LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1;
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->iap_show(placement, showType, triggerType, packText, showIndex, level, duration,
                                   impression->purchased, impression->clicked);
}
