#pragma once
// IAPPackShowEventHandler: the pack impression tracker (static cur, kept across scene loads). Each
// time an offer screen or the shop is shown, MarkIapShow counts the impression per kind, watches
// whether the player clicks or buys one of its products while the screen is active, and when the
// screen's object goes inactive (or away) reports "iap_show" with the duration. It also carries
// the pack service's two notifications: product clicked (at a purchase request) and product
// bought (at a completed purchase).
//
// - Impression key: placement + show type + trigger type + every product id, without separators.
//   The count map (key -> impressions so far) is saved under
//   "IAPPackShowEventHandler_showIndexDictionary" as a JSON object; text that does not read (or
//   a member that is not an integer) gives an empty map, logged.
// - The start time per key is shared: a later impression of the same kind overwrites it, so the
//   earlier one's duration is measured from the later start. Durations round half to even.
// - Listeners of live impressions stay subscribed until ClearEvent (level entry); a notified id
//   marks every impression whose product list holds it. Marks only go from false to true.
// - Saving: on pause and focus loss once per pair (then the welcome-back record's open time is
//   stamped), always on quit.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"

/// A multicast notification carrying a product id.
class ProductIdEvent {
 public:
  using Listener = std::function<void(const std::string&)>;
  /// Returns the subscription's token.
  int Subscribe(Listener listener);
  void Unsubscribe(int token);
  void Clear() { listeners_.clear(); }
  void Invoke(const std::string& productId) const;
  size_t Count() const { return listeners_.size(); }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

class IAPPackShowEventHandler : public engine::MonoBehaviour {
 public:
  static constexpr const char* DICTIONARY_SHOW_INDEX_JSON_KEY = "IAPPackShowEventHandler_showIndexDictionary";
  static constexpr const char* SHOW_TYPE_SHOP = "shop";
  static constexpr const char* SHOW_TYPE_PACK = "pack";

  static inline engine::Ref<IAPPackShowEventHandler> cur;

  std::map<std::string, int> showIndexDictionary;
  std::map<std::string, float> showTimeDictionary;
  ProductIdEvent onIapPurchased;
  ProductIdEvent onIapClicked;
  bool isNeedToSave = true;

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { SaveShowIndexDictionary(); }

  engine::Coroutine MarkIapShow(engine::GameObject* refObject, const std::string& placement,
                                const std::string& showType, const std::string& triggerType, const std::string& packId);
  engine::Coroutine MarkIapShow(engine::GameObject* refObject, const std::string& placement,
                                const std::string& showType, const std::string& triggerType,
                                std::vector<std::string> packIds);
  void OnIapPackPurchased(const std::string& packId) { onIapPurchased.Invoke(packId); }
  void OnIapPackClicked(const std::string& packId) { onIapClicked.Invoke(packId); }
  void ClearEvent();
  static std::string MakeKey(const std::string& placement, const std::string& showType, const std::string& triggerType,
                             const std::vector<std::string>& packIds);
  void FetchShowIndexDictionary();
  void SaveShowIndexDictionary() const;
  /// A duration in whole seconds, halves to the even number (2.5 -> 2, 3.5 -> 4).
  static int RoundDuration(float seconds);
  /// The saved map's text parsed; nullopt-like false when it is not a map of integers.
  static bool ParseShowIndex(const std::string& text, std::map<std::string, int>& out);

 private:
  struct Impression {
    std::vector<std::string> packIds;
    bool purchased = false;
    bool clicked = false;
  };
  void OnPauseOrFocusLoss();
  static engine::Routine Track(engine::Ref<IAPPackShowEventHandler> self, engine::Ref<engine::GameObject> refObject,
                               std::string key, std::string placement, std::string showType, std::string triggerType,
                               std::shared_ptr<Impression> impression, int showIndex);
};
