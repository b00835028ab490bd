/*
 * Turns ad revenue and purchases into analytics events, steered by three JSON records. Each text
 * comes from AdsManager through a static Fetch method and is parsed over built-in defaults by the
 * matching Set method. Paid ad revenue is added to two totals kept in PlayerPrefs and compared
 * with a list of milestones, whose fired flags are stored there too and so survive a restart. A
 * purchase is converted to US dollars only to choose how many events share its local price.
 */
#include "services/ZorazeAndIapBoostEvent.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/json/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "monetisation/AdsManager.h"
#include "services/FirebaseManager.h"
#include "services/RemoteRecord.h"

using engine::PlayerPrefs;
using platform::Parameter;

namespace {

// Accepts the stored text only when the whole of it is one finite number; anything else, such as
// "1.5x" or "nan", counts as 0 and is replaced by the next write.
double ReadTotal(const char* key) {
  const std::string text = PlayerPrefs::GetString(key, "0");
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return 0.0;
  return value;
}

// fmt's "{}" writes the shortest text that from_chars reads back to the same double, so repeated
// read, add and write cycles lose nothing in the conversion.
void WriteTotal(const char* key, double value) { PlayerPrefs::SetString(key, fmt::format("{}", value)); }

/// Reads `text` over the defaults of T; the defaults for empty text, or (logged with `debug`) for
/// a text that does not read.
template <class T>
T ParseOverDefaults(const std::string& text, bool debug, const char* failLine) {
  T record;
  std::string error;
  // Only Failed takes this branch; empty text or JSON null (NoRecord) leaves the record at its
  // defaults and falls through without a log line.
  if (ReadRemoteRecord(text, record, error) == engine::JsonStatus::Failed) {
    if (debug) engine::Debug::LogWarning(failLine);
    return T{};
  }
  return record;
}

}  // namespace

// Units of each currency for one US dollar, which is why CheckIapBought divides by them: 263600
// VND / 26360 = 10 USD.
std::map<std::string, double> ZorazeAndIapBoostEvent::ExchangeRateConfig::DefaultRates() {
  return {{"USD", 1},     {"EUR", 0.92}, {"GBP", 0.78},  {"CHF", 0.88}, {"NOK", 10.6}, {"SEK", 10.5}, {"DKK", 6.85},
          {"PLN", 4.05},  {"CZK", 23.1}, {"HUF", 355},   {"RON", 4.58}, {"BGN", 1.8},  {"ISK", 138},  {"JPY", 156},
          {"KRW", 1350},  {"CNY", 7.15}, {"HKD", 7.8},   {"TWD", 31.6}, {"SGD", 1.35}, {"MYR", 4.7},  {"THB", 35},
          {"IDR", 15500}, {"PHP", 55},   {"VND", 26360}, {"INR", 83},   {"PKR", 278},  {"BDT", 117},  {"LKR", 303},
          {"NPR", 133},   {"MMK", 2100}, {"KHR", 4100},  {"AUD", 1.5},  {"NZD", 1.6},  {"CAD", 1.36}, {"BRL", 5.1},
          {"ARS", 880},   {"CLP", 960},  {"COP", 3950},  {"MXN", 17},   {"PEN", 3.75}, {"UYU", 39},   {"CRC", 520},
          {"TRY", 32.5},  {"ILS", 3.65}, {"AED", 3.67},  {"SAR", 3.75}, {"QAR", 3.64}, {"KWD", 0.31}, {"BHD", 0.38},
          {"OMR", 0.385}, {"JOD", 0.71}, {"ZAR", 18.5},  {"EGP", 48.5}, {"NGN", 1500}, {"KES", 130},  {"GHS", 13.2},
          {"MAD", 9.9},   {"TND", 3.15}, {"DZD", 135},   {"RUB", 91},   {"UAH", 38.5}, {"KZT", 475},  {"AZN", 1.7},
          {"GEL", 2.7}};
}

void ZorazeAndIapBoostEvent::Awake() {
  // The static Fetch methods work through cur and do nothing until this has run.
  cur = this;
  DontDestroyOnLoad(gameObject());
}

// ---- The three remote texts ----

void ZorazeAndIapBoostEvent::FetchZorazeConfig() {
  if (!cur) return;
  // Without an AdsManager the text already held is parsed again, so the record is rebuilt either
  // way.
  if (AdsManager::Ins) cur->zorazeString = AdsManager::Ins->kuDornZorazeConfigString;
  cur->SetZorazeConfig();
}

void ZorazeAndIapBoostEvent::FetchIapMultipleEventConfig() {
  if (!cur) return;
  if (AdsManager::Ins) cur->iapMultipleEventString = AdsManager::Ins->kuDornIapMultipleEventConfigString;
  cur->SetIapMultipleEventConfig();
}

void ZorazeAndIapBoostEvent::FetchExchangeRateConfig() {
  if (!cur) return;
  if (AdsManager::Ins) cur->exchangeRateString = AdsManager::Ins->kuDornExchangeRateConfigString;
  cur->SetExchangeRateConfig();
}

void ZorazeAndIapBoostEvent::SetZorazeConfig() {
  zorazeConfig = ParseOverDefaults<ZorazeConfig>(zorazeString, isLogDebug, "KO FETCH DC ZORAZE R");
  if (isLogDebug)
    engine::Debug::LogFormat("ZORAZE CONFIG {} milestones: {}", zorazeConfig.zorazeMilestones.size(), zorazeString);
}

void ZorazeAndIapBoostEvent::SetIapMultipleEventConfig() {
  iapMultipleEventConfig =
      ParseOverDefaults<IapMultipleEventConfig>(iapMultipleEventString, isLogDebug, "KO FETCH DC IAP MULTIPLE EVENT R");
  // Only the upper bound is enforced here, with a warning whatever isLogDebug says; a fireNum
  // below 1 stays in the record and is raised to 1 in CheckIapBought.
  for (IapMilestone& m : iapMultipleEventConfig.milestones) {
    if (m.fireNum <= kMaxFireNum) continue;
    engine::Debug::LogWarningFormat("IAP MULTIPLE EVENT: fireNum {} of the tier {} is capped to {}", m.fireNum, m.price,
                                    kMaxFireNum);
    m.fireNum = kMaxFireNum;
  }
  if (isLogDebug)
    engine::Debug::LogFormat("IAP MULTIPLE EVENT CONFIG {} tiers: {}", iapMultipleEventConfig.milestones.size(),
                             iapMultipleEventString);
}

void ZorazeAndIapBoostEvent::SetExchangeRateConfig() {
  exchangeRateConfig =
      ParseOverDefaults<ExchangeRateConfig>(exchangeRateString, isLogDebug, "KO FETCH DC EXCHANGE RATE R");
  // Afterwards each rate left is finite and above zero, which the division in CheckIapBought
  // relies on. The iterator advances by ++ only for a kept entry; for a removed one erase returns
  // the next, as the old iterator is no longer valid.
  for (auto it = exchangeRateConfig.rates.begin(); it != exchangeRateConfig.rates.end();) {
    if (std::isfinite(it->second) && it->second > 0.0) {
      ++it;
      continue;
    }
    engine::Debug::LogWarningFormat("EXCHANGE RATE: the rate {} of {} is not a positive number; {} counts as unknown",
                                    it->second, it->first, it->first);
    it = exchangeRateConfig.rates.erase(it);
  }
  if (isLogDebug) {
    engine::Debug::LogFormat("EXCHANGE RATE CONFIG {} rates: {}", exchangeRateConfig.rates.size(), exchangeRateString);
    for (const auto& [code, rate] : exchangeRateConfig.rates) engine::Debug::LogFormat("{} {}", code, rate);
  }
}

// The three Get methods return nothing: they run opposite to the Set methods and overwrite the
// text with the record in use, defaults and corrected values included.
void ZorazeAndIapBoostEvent::GetZorazeConfig() { zorazeString = engine::JsonConvert::SerializeObject(zorazeConfig); }
void ZorazeAndIapBoostEvent::GetIapMultipleEventConfig() {
  iapMultipleEventString = engine::JsonConvert::SerializeObject(iapMultipleEventConfig);
}
void ZorazeAndIapBoostEvent::GetExchangeRateConfig() {
  exchangeRateString = engine::JsonConvert::SerializeObject(exchangeRateConfig);
}

// ---- Stored totals ----

void ZorazeAndIapBoostEvent::AddAdsValue(double value) { WriteTotal(REVENUE_KEY, GetAdsValue() + value); }
void ZorazeAndIapBoostEvent::AddCurrentAdsValue(double value) {
  WriteTotal(CURRENT_REVENUE_KEY, GetCurrentAdsValue() + value);
}
double ZorazeAndIapBoostEvent::GetAdsValue() { return ReadTotal(REVENUE_KEY); }
double ZorazeAndIapBoostEvent::GetCurrentAdsValue() { return ReadTotal(CURRENT_REVENUE_KEY); }
void ZorazeAndIapBoostEvent::ResetCurrentAdsValue() { WriteTotal(CURRENT_REVENUE_KEY, 0.0); }

// ---- Milestones ----

void ZorazeAndIapBoostEvent::OnAdsRevenuePaid(double value, bool isBannerRevenue) {
  AddAdsValue(value);
  AddCurrentAdsValue(value);
  // Banner revenue only accumulates; the next payment of another kind carries it. Banners of 0.01
  // and 0.02 followed by 0.05 give a current value of 0.08.
  if (isBannerRevenue) return;
  const double total = GetAdsValue();
  // Has to be read before the reset below, which starts a new current sum even when no milestone
  // fires.
  const double current = GetCurrentAdsValue();
  ResetCurrentAdsValue();

  const auto& milestones = zorazeConfig.zorazeMilestones;
  // Holds pointers into zorazeConfig, so the record must not be replaced while the loop runs. The
  // loop expects milestones in ascending order of value, as each entry joins this list whether or
  // not it fired.
  std::vector<const ZorazeMilestone*> passed;
  for (size_t i = 0; i < milestones.size(); ++i) {
    const ZorazeMilestone& m = milestones[i];
    const bool last = i + 1 == milestones.size();
    const std::string flag = std::string(ZORAZE_EVENT_FLAG) + m.postName;
    const int fired = PlayerPrefs::GetInt(flag, 0);
    // An ordinary milestone fires once per installation, the last one on each non-banner payment
    // above it. With A at 1 (already fired) and B last at 2, a total of 2.5 and a current value of
    // 0.6 send B 2.5, then A 0.6; at the next payment of 0.5, B and A both send 0.5. A total equal
    // to the value does not fire.
    if ((last || fired == 0) && total > m.value) {
      PlayerPrefs::SetInt(flag, fired + 1);
      FireZorazeEvent(m.postName, fired == 0 ? total : current);
      for (const ZorazeMilestone* p : passed) FireZorazeEvent(p->postName, current);
    }
    if (!last && m.isFillerEvent) {
      const double next = milestones[i + 1].value;
      // Fillers are multiples of the milestone's value that lie below the next milestone, each
      // sent once under its own key. With value 10 and next 35, k = 3 gives 30 and can fire once
      // the total is above it, while k = 4 gives 40 and ends the loop.
      for (int k = kFirstFiller; k <= kLastFiller; ++k) {
        const double step = m.value * k;
        if (total <= step || step >= next) break;
        const std::string key = flag + "_" + std::to_string(k);
        if (PlayerPrefs::GetInt(key, 0) != 0) continue;
        PlayerPrefs::SetInt(key, 1);
        // A filler reports the milestone's own value, neither the total nor the current sum.
        FireZorazeEvent(m.postName, m.value);
        if (isLogDebug) engine::Debug::LogFormat("ZORAZE EVENT FILLER {} {} {}", m.postName, total, key);
      }
    }
    passed.push_back(&m);
  }
}

// Labels each amount as USD without converting it, so the revenue passed to OnAdsRevenuePaid has
// to be in dollars already.
void ZorazeAndIapBoostEvent::FireZorazeEvent(const std::string& postName, double value) {
  FirebaseManager::SendEvent(ZORAZE_EVENT_PREFIX + postName,
                             {Parameter(std::string(platform::kParameterValue), value),
                              Parameter(std::string(platform::kParameterCurrency), "USD")});
  if (isLogDebug) engine::Debug::LogFormat("ZORAZE EVENT {} {}", postName, value);
}

// ---- Purchases ----

void ZorazeAndIapBoostEvent::CheckIapBought(const PurchasedProduct& product) {
  const double price = product.localizedPrice;
  const std::string& currency = product.isoCurrencyCode;
  const auto rate = exchangeRateConfig.rates.find(currency);
  // A currency without a rate counts as 0.01 USD, which normally lands in the lowest tier. The
  // dollar figure picks the tier and is not sent.
  const double usd = rate != exchangeRateConfig.rates.end() ? price / rate->second : 0.01;
  const auto& tiers = iapMultipleEventConfig.milestones;
  int32_t fireNum = 1;
  if (!tiers.empty()) {
    // Takes the first tier whose price reaches the amount, so tiers must ascend: with tiers 5 and
    // 10, 7 USD uses the 10 tier, and 12 USD falls back to the last one.
    auto tier = std::find_if(tiers.begin(), tiers.end(), [&](const IapMilestone& t) { return t.price >= usd; });
    fireNum = (tier != tiers.end() ? *tier : tiers.back()).fireNum;
  }
  // The lower bound keeps the division below from dividing by zero and makes sure that a purchase
  // sends at least one event.
  fireNum = std::clamp(fireNum, 1, kMaxFireNum);
  // Splits the local price, not the dollar figure: 9 EUR with fireNum 3 sends three events of 3
  // EUR, which add up to the price apart from rounding.
  const double split = price / fireNum;
  for (int32_t i = 0; i < fireNum; ++i) FireIapMultipleEvent(split, currency, product.id);
  if (isLogDebug)
    engine::Debug::LogFormat("IAP MULTIPLE EVENT PRE  {} {} {} {} {} {} {}", price, currency, product.id, usd,
                             rate != exchangeRateConfig.rates.end() ? rate->second : 0.0, split, fireNum);
}

void ZorazeAndIapBoostEvent::FireIapMultipleEvent(double value, const std::string& currency, const std::string& id) {
  FirebaseManager::SendEvent(
      "rise_iap", {Parameter(std::string(platform::kParameterValue), value),
                   Parameter(std::string(platform::kParameterCurrency), currency), Parameter("pack_id", id)});
  if (isLogDebug) engine::Debug::LogFormat("IAP MULTIPLE EVENT {} {} {}", value, currency, id);
}
