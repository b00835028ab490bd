#pragma once
// ZorazeAndIapBoostEvent: the value events the analytics SDK uses to find valuable players. It
// adds up the revenue of every paid impression (two PlayerPrefs texts, US dollars) and fires the
// milestone events "Zoraze_<postName>" as the total crosses the configured values; on a completed
// purchase it values the price in US dollars, picks a tier and fires "rise_iap" once per tier
// step with the price split across them. One object (cur, set when created, kept across loads);
// the boot routine parses its three remote texts (Fetch...), the ad wrapper reports each paid
// impression (OnAdsRevenuePaid) and the purchase flow each purchase (CheckIapBought).
//
// - Milestones: every one but the last fires once, with the total, when the total first exceeds
//   it; between a filler milestone and the next, fillers fire once each at 2..21 times its value
//   (carrying its value); once past the last, each non-banner impression fires the last and then
//   every earlier milestone with the revenue since the previous non-banner impression. Banner
//   revenue only adds to the totals.
// - Remote texts: an empty text keeps the defaults; a text that does not read gives the defaults
//   (logged with isLogDebug). Parsed lists are appended after the default entries; parsed rates
//   replace or add to the default table.
// - Checks at parse (each logged): a rate that is 0, below 0 or not finite is dropped (that
//   currency counts as unknown, 0.01 USD); a fireNum above kMaxFireNum is capped to it.
// - The events go through FirebaseManager::SendEvent (nothing in a development build).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/json/Fields.h"

/// A completed purchase as the store reports it.
struct PurchasedProduct {
  double localizedPrice = 0.0;
  std::string isoCurrencyCode;
  std::string id;
};

class ZorazeAndIapBoostEvent : public engine::MonoBehaviour {
 public:
  static constexpr const char* ZORAZE_EVENT_PREFIX = "Zoraze_";
  static constexpr const char* ZORAZE_EVENT_FLAG = "ZorazeFlag_";
  static constexpr const char* REVENUE_KEY = "Zoraze_revenue_new";
  static constexpr const char* CURRENT_REVENUE_KEY = "Zoraze_revenue_current_ad_new";
  static constexpr int32_t kMaxFireNum = 100;
  static constexpr int kFirstFiller = 2;
  static constexpr int kLastFiller = 21;

  enum class ZorazeType : int32_t { NotSet = 0, Vimi = 1, UpgradedZoraze = 2 };

  struct ZorazeMilestone {
    double value = 0.0;
    std::string postName;
    bool isFillerEvent = false;
    VELORIM_FIELDS(ZorazeMilestone, value, postName, isFillerEvent)
  };
  struct ZorazeConfig {
    std::vector<ZorazeMilestone> zorazeMilestones{{0.27, "0_27", true}, {1.89, "1_89", false}};
    VELORIM_FIELDS(ZorazeConfig, zorazeMilestones)
  };
  struct IapMilestone {
    double price = 0.0;
    int32_t fireNum = 1;
    VELORIM_FIELDS(IapMilestone, price, fireNum)
  };
  struct IapMultipleEventConfig {
    std::vector<IapMilestone> milestones{{4.999, 1}, {19.999, 2}, {49.999, 3}, {99.999, 4}, {2710, 5}};
    VELORIM_FIELDS(IapMultipleEventConfig, milestones)
  };
  struct ExchangeRateConfig {
    std::map<std::string, double> rates = DefaultRates();
    VELORIM_FIELDS(ExchangeRateConfig, rates)
    static std::map<std::string, double> DefaultRates();
  };

  static inline engine::Ref<ZorazeAndIapBoostEvent> cur;

  bool isLogDebug = false;
  std::string iapMultipleEventString;
  IapMultipleEventConfig iapMultipleEventConfig;
  std::string exchangeRateString;
  ExchangeRateConfig exchangeRateConfig;
  std::string zorazeString;
  ZorazeConfig zorazeConfig;

  void Awake() override;

  /// Copy AdsManager's kuDorn...ConfigString into cur and parse it; nothing without cur.
  static void FetchZorazeConfig();
  static void FetchIapMultipleEventConfig();
  static void FetchExchangeRateConfig();
  void SetZorazeConfig();
  void SetIapMultipleEventConfig();
  void SetExchangeRateConfig();
  void GetZorazeConfig();
  void GetIapMultipleEventConfig();
  void GetExchangeRateConfig();

  void OnAdsRevenuePaid(double value, bool isBannerRevenue);
  void CheckIapBought(const PurchasedProduct& product);

  static void AddAdsValue(double value);
  static void AddCurrentAdsValue(double value);
  static double GetAdsValue();
  static double GetCurrentAdsValue();
  static void ResetCurrentAdsValue();
  void FireZorazeEvent(const std::string& postName, double value);
  void FireIapMultipleEvent(double value, const std::string& currency, const std::string& id);
};
