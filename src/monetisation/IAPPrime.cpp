/*
 * Connects to the platform store, starts purchases and turns paid orders into granted products.
 * Start waits for the saved state, loads the list of granted transactions and connects; from then
 * on the store answers through callbacks. A purchase request is remembered per product in
 * requests_, and the order that answers it is validated, granted, saved and only then
 * acknowledged. The transaction ids in granted_ keep an order that is delivered again from being
 * credited twice. Analytics calls run before the grant but are isolated, so one that throws cannot
 * stop it.
 */
#include "monetisation/IAPPrime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextUtil.h"
#include "framework/Timer.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "monetisation/BuyingPackDataFragment.h"
#include "monetisation/IAPPackShowEventHandler.h"
#include "platform/store/Receipt.h"
#include "player/DataManager.h"
#include "services/AppsflyerEventRegister.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"
#include "services/ZorazeAndIapBoostEvent.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::Ref;
using platform::ProductDefinition;
using platform::ProductType;

namespace {

struct SettingsHolder final : engine::EngineService {
  IAPPrime::Settings settings;
};

// Several ids may share a name: REVIVE_PACK and REVIVE_PACK_1 both report as REVIVE_PACK, so a
// name cannot be mapped back to one id.
struct CatalogueEntry {
  const char* id;
  const char* name;
};

// Every product id with its analytics name, in the order of packIds.
constexpr CatalogueEntry kCatalogue[] = {
    {IAPPrime::REMOVE_ADS, "REMOVE_ADS"},
    {IAPPrime::REMOVE_ADS_SALE, "REMOVE_ADS_SALE"},
    {IAPPrime::REMOVE_ADS_SUPER_SALE, "REMOVE_ADS_SUPER_SALE"},
    {IAPPrime::REVIVE_PACK, "REVIVE_PACK"},
    {IAPPrime::BOOSTER_PACK, "BOOSTER_PACK"},
    {IAPPrime::STARTER_PACK, "STARTER_PACK"},
    {IAPPrime::STARTER_PACK_MINI, "STARTER_PACK_MINI"},
    {IAPPrime::STARTER_PACK_FLASHSALE, "STARTER_PACK_FLASHSALE"},
    {IAPPrime::REVIVE_PACK_1, "REVIVE_PACK"},
    {IAPPrime::BOOSTER_PACK_1, "BOOSTER_PACK"},
    {IAPPrime::REVIVE_EXTRA_PACK, "REVIVE_EXTRA_PACK"},
    {IAPPrime::BOOSTER_EXTRA_PACK, "BOOSTER_EXTRA_PACK"},
    {IAPPrime::MINI_TICKETS, "MINI_TICKETS"},
    {IAPPrime::SMALL_TICKETS, "SMALL_TICKETS"},
    {IAPPrime::MEDIUM_TICKETS, "MEDIUM_TICKETS"},
    {IAPPrime::BIG_TICKETS, "BIG_TICKETS"},
    {IAPPrime::SUPER_TICKETS, "SUPER_TICKETS"},
    {IAPPrime::MEGA_TICKETS, "MEGA_TICKETS"},
    {IAPPrime::REMOVE_ADS_BUNDLE, "REMOVE_ADS_BUNDLE"},
    {IAPPrime::NEVER_GIVE_UP, "NEVER_GIVE_UP"},
    {IAPPrime::PROFESSIONAL_BUNDLE, "PROFESSIONAL_BUNDLE"},
    {IAPPrime::MASTER_BUNDLE, "MASTER_BUNDLE"},
    {IAPPrime::MEGA_BUNDLE, "MEGA_BUNDLE"},
    {IAPPrime::HALLOWEEN_BUNDLE, "HALLOWEEN_BUNDLE"},
    {IAPPrime::THANKS_GIVING_OFFER, "THANKS_GIVING_OFFER"},
    {IAPPrime::XMAS_1, "TRAVEL_DEAL_1"},
    {IAPPrime::XMAS_2, "TRAVEL_DEAL_2"},
    {IAPPrime::XMAS_3, "TRAVEL_DEAL_3"},
    {IAPPrime::EVENT_1, "LABOR_DAY_1"},
    {IAPPrime::EVENT_2, "LABOR_DAY_2"},
    {IAPPrime::EVENT_3, "LABOR_DAY_3"},
    {IAPPrime::DEFAULT_EVENT_1, "DEFAULT_EVENT_1"},
    {IAPPrime::DEFAULT_EVENT_2, "DEFAULT_EVENT_2"},
    {IAPPrime::DEFAULT_EVENT_3, "DEFAULT_EVENT_3"},
    {IAPPrime::DEFAULT_EVENT_4, "DEFAULT_EVENT_4"},
    {IAPPrime::DEFAULT_EVENT_5, "DEFAULT_EVENT_5"},
    {IAPPrime::DEFAULT_EVENT_6, "DEFAULT_EVENT_6"},
    {IAPPrime::VIP_PASS_3, "VIP_PASS_3"},
    {IAPPrime::VIP_PASS_7, "VIP_PASS_7"},
    {IAPPrime::VIP_PASS_15, "VIP_PASS_15"},
    {IAPPrime::ENJOY_PACK, "ENJOY_PACK"},
    {IAPPrime::SURPRISE_PACK, "SURPRISE_PACK"},
    {IAPPrime::HAPPY_ST_BIRTHDAY_1, "HAPPY_ST_BIRTHDAY_1"},
    {IAPPrime::HAPPY_ST_BIRTHDAY_2, "HAPPY_ST_BIRTHDAY_2"},
    {IAPPrime::HAPPY_ST_BIRTHDAY_3, "HAPPY_ST_BIRTHDAY_3"},
    {IAPPrime::HAPPY_ST_BIRTHDAY_ALL, "HAPPY_ST_BIRTHDAY_ALL"},
    {IAPPrime::HAPPY_ST_BIRTHDAY_SALE, "HAPPY_ST_BIRTHDAY_SALE"},
    {IAPPrime::SUB_HAPPY_ST_BIRTHDAY_1, "HAPPY_ST_BIRTHDAY_1"},
    {IAPPrime::SUB_HAPPY_ST_BIRTHDAY_2, "HAPPY_ST_BIRTHDAY_2"},
    {IAPPrime::SUB_HAPPY_ST_BIRTHDAY_3, "HAPPY_ST_BIRTHDAY_3"},
    {IAPPrime::SUB_HAPPY_ST_BIRTHDAY_ALL, "HAPPY_ST_BIRTHDAY_ALL"},
    {IAPPrime::SUB_HAPPY_ST_BIRTHDAY_SALE, "HAPPY_ST_BIRTHDAY_SALE"},
    {IAPPrime::WELCOME_BACK, "WELCOME_BACK"},
    {IAPPrime::TREASURE_VIP_RED, "TREASURE_VIP_RED"},
    {IAPPrime::TREASURE_VIP_BLUE, "TREASURE_VIP_BLUE"},
    {IAPPrime::TRAVEL_OFFER_1, "TRAVEL_OFFER_1"},
    {IAPPrime::TRAVEL_OFFER_2, "TRAVEL_OFFER_2"},
    {IAPPrime::TRAVEL_OFFER_3, "TRAVEL_OFFER_3"},
    {IAPPrime::TRAVEL_OFFER_4, "TRAVEL_OFFER_4"},
};

bool IsOneOf(const std::string& id, std::initializer_list<const char*> ids) {
  return std::any_of(ids.begin(), ids.end(), [&](const char* x) { return id == x; });
}

bool IsStarter(const std::string& id) {
  return IsOneOf(id, {IAPPrime::STARTER_PACK, IAPPrime::STARTER_PACK_MINI, IAPPrime::STARTER_PACK_FLASHSALE});
}
bool IsRemoveAds(const std::string& id) {
  return IsOneOf(id, {IAPPrime::REMOVE_ADS, IAPPrime::REMOVE_ADS_SALE, IAPPrime::REMOVE_ADS_SUPER_SALE,
                      IAPPrime::REMOVE_ADS_BUNDLE});
}
// The seasonal packs: the holiday bundles, the event bundles and the birthday packs.
bool IsSeason(const std::string& id) {
  // Matching goes mostly by analytics name, so renaming a catalogue entry can change its group.
  // XMAS_1 is named TRAVEL_DEAL_1 and matches, TRAVEL_OFFER_1 does not, and the SUB_ birthday ids
  // match because their names carry no SUB_. An id outside the catalogue has an empty name and no
  // match.
  const std::string name = IAPPrime::GetPackageName(id);
  return IsOneOf(id, {IAPPrime::HALLOWEEN_BUNDLE, IAPPrime::THANKS_GIVING_OFFER}) ||
         name.rfind("TRAVEL_DEAL_", 0) == 0 || name.rfind("LABOR_DAY_", 0) == 0 ||
         name.rfind("DEFAULT_EVENT_", 0) == 0 || name.rfind("HAPPY_ST_BIRTHDAY", 0) == 0;
}

std::string LevelText() {
  return std::to_string(LevelDataFragment::cur ? LevelDataFragment::cur->GetFireBaseLevel() : 1);
}

}  // namespace

// Validate reads the receipt key and the app id from here, so they must be set before the first
// order arrives.
IAPPrime::Settings& IAPPrime::settings() { return engine::Engine::Get().Service<SettingsHolder>().settings; }

// ---- Catalogue ----

std::vector<std::string> IAPPrime::packIds() {
  std::vector<std::string> out;
  for (const auto& e : kCatalogue) out.emplace_back(e.id);
  return out;
}

std::string IAPPrime::GetPackageName(const std::string& productId) {
  for (const auto& e : kCatalogue)
    if (productId == e.id) return e.name;
  return {};
}

std::vector<ProductDefinition> IAPPrime::GetProductToFetch() {
  const auto nc = ProductType::NonConsumable;
  const auto c = ProductType::Consumable;
  // Connect passes just this list to the store, so adding a product to the catalogue alone does
  // not request it.
  return {{REMOVE_ADS, nc},    {REMOVE_ADS_SALE, nc}, {REMOVE_ADS_SUPER_SALE, nc}, {REVIVE_PACK, c},
          {BOOSTER_PACK, c},   {STARTER_PACK, c},     {STARTER_PACK_MINI, c},      {STARTER_PACK_FLASHSALE, c},
          {MINI_TICKETS, c},   {SMALL_TICKETS, c},    {MEDIUM_TICKETS, c},         {BIG_TICKETS, c},
          {SUPER_TICKETS, c},  {MEGA_TICKETS, c},     {REMOVE_ADS_BUNDLE, nc},     {PROFESSIONAL_BUNDLE, c},
          {MASTER_BUNDLE, c},  {MEGA_BUNDLE, c},      {TRAVEL_OFFER_1, c},         {TRAVEL_OFFER_2, c},
          {TRAVEL_OFFER_3, c}, {TRAVEL_OFFER_4, c}};
}

platform::ProductDetails IAPPrime::GetProduct(const std::string& id) const {
  for (const auto& p : products_)
    if (p.id == id) return p;
  // An id the store did not describe yields a record with only the id filled in, so callers get
  // default values for price and currency rather than an error.
  platform::ProductDetails none;
  none.id = id;
  return none;
}

std::string IAPPrime::GetLocalPrice(const std::string& id) const {
  if (id.empty()) return {};
  for (const auto& p : products_)
    if (p.id == id) return p.priceText;
  return {};
}

std::string IAPPrime::GetLocalPackName(const std::string& id) const {
  if (id.empty()) return {};
  for (const auto& p : products_) {
    if (p.id != id) continue;
    // The title is cut at the first bracket: "Starter Pack (Game)" becomes "Starter Pack". Without
    // a bracket find gives npos, and the whole title is kept, trimmed.
    return std::string(engine::TrimWhiteSpace(std::string_view(p.title).substr(0, p.title.find('('))));
  }
  return {};
}

bool IAPPrime::CheckIfRemoveAdsProduct(const std::string& productId) {
  return productId == REMOVE_ADS || productId == REMOVE_ADS_BUNDLE;
}

bool IAPPrime::IsSymbolAtStart(const std::string& text) const {
  // A backward search from position 0 can match at the start only, so this is a prefix test; text
  // that begins with no entry of checkNum counts as starting with a symbol.
  return std::none_of(checkNum.begin(), checkNum.end(), [&](const std::string& d) { return text.rfind(d, 0) == 0; });
}

std::string IAPPrime::TrimSymbol(const std::string& text, bool isSymbolAtStart) {
  // One whole character (UTF-8 sequence) goes, never a part of one.
  if (text.empty()) return text;
  // In UTF-8 each byte after the first of a character has the top bits 10, which this mask tests.
  const auto continuation = [&](size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  if (isSymbolAtStart) {
    // For "€4.99" n moves from 1 to 3, past the three bytes of the euro sign, and "4.99" is left.
    size_t n = 1;
    while (n < text.size() && continuation(n)) ++n;
    return text.substr(n);
  }
  // For "4.99€" end starts at 6 and steps back to 4, where the sign begins, so "4.99" is left. A
  // text of one character becomes empty.
  size_t end = text.size() - 1;
  while (end > 0 && continuation(end)) --end;
  return text.substr(0, end);
}

std::string IAPPrime::TrimSymbolPrime(const std::string& text) {
  std::string out;
  // Both separators are kept as they stand, so "Rp 1.299,00" gives "1.299,00"; the result is text,
  // not a parsed number.
  for (char ch : text)
    if (std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == ',') out += ch;
  return out;
}

// ---- Life ----

void IAPPrime::Awake() {
  ins = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}

void IAPPrime::Start() { StartCoroutine(StartRoutine(Ref<IAPPrime>(this))); }

void IAPPrime::OnDestroy() {
  if (ins.get() == this) ins = nullptr;
}

void IAPPrime::MarkOpenTime() {
  // The time is stored only once the clock is valid, and an existing value is kept, because the
  // first-purchase report measures from it.
  Timer::ScheduleCondition([] { return UnbiasedTime::IsValidTime(); },
                           [] {
                             if (PlayerPrefs::HasKey(IAP_FIRST)) return;
                             const std::string text = UnbiasedTime::TrueDateTime().ToString();
                             PlayerPrefs::SetString(IAP_FIRST, text);
                             Debug::Log("SET FIRST " + text);
                           });
}

engine::Routine IAPPrime::StartRoutine(Ref<IAPPrime> self) {
  self->MarkOpenTime();
  // Orders are credited into the saved state: connect once it has been loaded.
  engine::WaitUntil loaded([] { return DataManager::ins && DataManager::ins->IsDoneLoadData(); });
  co_await loaded;
  if (!self) co_return;
  // Has to come before Connect: orders may arrive once the store connects, and IsGranted would
  // miss those granted in an earlier run.
  self->granted_.LoadData();
  self->Connect();
}

void IAPPrime::Connect() {
  // The callbacks can outlive this component, so they hold a reference they can test instead of a
  // raw this.
  Ref<IAPPrime> self(this);
  platform::StoreListener listener;
  listener.connected = [self](const std::vector<platform::ProductDetails>& products) {
    if (self) self->OnConnected(products);
  };
  listener.connectFailed = [](const std::string& reason) {
    Debug::LogWarning("[IAP] the store did not connect (" + reason + "); packs cannot be bought in this run");
  };
  listener.purchased = [self](const platform::Order& order) {
    if (self) self->OnPurchasePending(order);
  };
  listener.failed = [self](const std::string& productId, platform::PurchaseFailure why) {
    if (self) self->OnFailed(productId, why);
  };
  // The request is left in requests_, so an order completed later in this run still finds its
  // placement and callback.
  listener.pending = [](const std::string& productId) { Debug::Log("[IAP] payment pending " + productId); };
  isNeedToBuild = false;
  platform::Store::Sdk().Connect(GetProductToFetch(), std::move(listener));
}

void IAPPrime::OnConnected(const std::vector<platform::ProductDetails>& products) {
  // The products are stored before initialized is set, since price buttons wait for that flag and
  // then read them.
  products_ = products;
  initialized = true;
  RestoreOwned();
}

void IAPPrime::RestoreOwned() {
  // Nothing needs restoring when ads are already off; otherwise the first owned match is enough,
  // so OnRemoveAds runs at most once.
  if (AdsManager::isNoAds) return;
  for (const auto& id : platform::Store::Sdk().OwnedProducts()) {
    if (!IsRemoveAds(id)) continue;
    Debug::Log("[IAP] restored " + id);
    OnRemoveAds();
    return;
  }
}

void IAPPrime::OnFailed(const std::string& productId, platform::PurchaseFailure why) {
  Debug::LogWarning("[IAP] purchase of " + productId + " failed: " + platform::ToString(why));
  if (why == platform::PurchaseFailure::Busy) return;  // the open sheet's request goes on
  // Dropping the request keeps its callback from running on a later order of the same product.
  requests_.erase(productId);
  if (why == platform::PurchaseFailure::AlreadyOwned) RestoreOwned();
}

// ---- Requests ----

void IAPPrime::Buy(const std::string& productId, const std::string& placement, std::function<void()> onDone) {
  if (ins) ins->BuyProduct(productId, placement, std::move(onDone));
}

void IAPPrime::BuyProduct(const std::string& productId, const std::string& placement, std::function<void()> onDone) {
  // The three refusals come before any state changes, so a refused request neither replaces a
  // remembered one nor counts as a click.
  if (!initialized) {
    Debug::LogWarning("[IAP] the store is not ready; purchase of " + productId + " ignored");
    return;
  }
  if (platform::Store::Sdk().IsBusy()) {
    Debug::LogWarning("[IAP] a purchase sheet is open; purchase of " + productId + " refused");
    return;
  }
  if (IsStarter(productId) && BuyingPackDataFragment::cur &&
      BuyingPackDataFragment::cur->gameData.isStarterPackBought) {
    Debug::LogWarning("[IAP] the starter pack was already bought; purchase of " + productId + " refused");
    return;
  }
  curPlacement = placement;
  successAction = onDone;
  isClickPurchased = true;
  // Keyed by product: a second request for the same product replaces the first. It must be stored
  // before Purchase, whose answer looks it up.
  requests_[productId] = Request{placement, std::move(onDone)};
  if (IAPPackShowEventHandler::cur) IAPPackShowEventHandler::cur->OnIapPackClicked(productId);
  platform::Store::Sdk().Purchase(productId);
}

// ---- Orders ----

void IAPPrime::OnPurchasePending(const platform::Order& order) {
  Debug::Log("PURCHASE PENDING " + order.productId);
  // Keeps exceptions out of the store's callback. One thrown while granting also skips
  // Acknowledge, so the order stays unacknowledged.
  try {
    ProcessPurchase(order);
  } catch (const std::exception& ex) {
    Debug::LogError("[IAP] the order " + order.transactionId + " could not be processed: " + ex.what());
  } catch (...) {
    Debug::LogError("[IAP] the order " + order.transactionId + " could not be processed");
  }
}

bool IAPPrime::IsGranted(const std::string& transactionId) const {
  const auto& ids = granted_.data.transactionIds;
  return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

IAPPrime::Check IAPPrime::Validate(const platform::Order& order) const {
  // The signature is checked first; until it holds, the fields of the receipt prove nothing.
  const auto payload = platform::VerifyReceipt(order.receipt, settings().receiptPublicKeyPem);
  if (!payload) {
    Debug::LogError("[IAP] the receipt of " + order.transactionId + " (" + order.productId +
                    ") is not signed by the store; nothing granted");
    return Check::Invalid;
  }
  // A genuine receipt could belong to another purchase, so product and transaction must match the
  // order, and the app id must match the settings.
  if (payload->productId != order.productId || payload->transactionId != order.transactionId ||
      payload->appId != settings().appId) {
    Debug::LogError("[IAP] the receipt of " + order.transactionId + " names another product, order or app (" +
                    payload->productId + ", " + payload->transactionId + ", " + payload->appId + "); nothing granted");
    return Check::Invalid;
  }
  return IsGranted(order.transactionId) ? Check::AlreadyGranted : Check::Valid;
}

void IAPPrime::ProcessPurchase(const platform::Order& order) {
  switch (Validate(order)) {
    case Check::Invalid:
      return;  // left unacknowledged
    case Check::AlreadyGranted:
      // Can happen when a run ended between the commit and Acknowledge: the credit is in place, so
      // only the acknowledgement is repeated.
      Debug::Log("[IAP] " + order.transactionId + " was granted before; acknowledged");
      platform::Store::Sdk().Acknowledge(order.transactionId);
      return;
    case Check::Valid:
      break;
  }
  // Stays empty for an order without a request in this run, such as one left from an earlier run;
  // it is still granted, with no placement and no callback.
  Request request;
  if (auto it = requests_.find(order.productId); it != requests_.end()) {
    // Taken out before the grant, so a new request made inside onDone keeps its own entry.
    request = std::move(it->second);
    requests_.erase(it);
  }
  {
    // The credit, the granted entry and the full save reach the store in one commit.
    SavePoint commit;
    RunGrantProcedure(order.productId, request);
    granted_.data.transactionIds.push_back(order.transactionId);
    granted_.SaveData();
  }
  // Must come last: if the run ends before this, the order can be delivered again and the id list
  // stops a second credit, whereas acknowledging first could lose the purchase.
  platform::Store::Sdk().Acknowledge(order.transactionId);
}

void IAPPrime::Report(const char* what, const std::function<void()>& step) const {
  // Each step gets its own try block, so a failing service costs one report and not the purchase.
  try {
    step();
  } catch (const std::exception& ex) {
    Debug::LogError(std::string("[IAP] reporting ") + what + " failed: " + ex.what() + "; the grant goes on");
  } catch (...) {
    Debug::LogError(std::string("[IAP] reporting ") + what + " failed; the grant goes on");
  }
}

void IAPPrime::RunGrantProcedure(const std::string& productId, const Request& request) {
  Debug::Log("ProcessPurchase complete " + productId);
  const std::string name = GetPackageName(productId);
  const std::string placement = request.placement;
  const platform::ProductDetails product = GetProduct(productId);
  Report("iapPurchased", [&] {
    if (FirebaseManager::Ins) FirebaseManager::Ins->iapPurchased(productId, name, placement, LevelText());
  });
  Report("the first purchase", [&] { FireEventFromInstallToFirstIap(product); });
  Report("the total revenue", [&] { FireTotalRevenue(product); });
  Report("iapPurchased_confirmed", [&] {
    if (FirebaseManager::Ins) FirebaseManager::Ins->iapPurchased_confirmed(productId, name, placement, LevelText());
  });
  // One purchase can raise several counters: REMOVE_ADS_BUNDLE counts as a pack and as remove-ads,
  // XMAS_1 as a pack and as seasonal.
  Report("the pack counters", [&] {
    if (!FirebaseManager::Ins) return;
    FirebaseManager::Ins->CheckIapPackBought();
    if (IsStarter(productId)) FirebaseManager::Ins->CheckStarterPackBought();
    if (IsRemoveAds(productId)) FirebaseManager::Ins->CheckRemoveAdsPackBought();
    if (IsSeason(productId)) FirebaseManager::Ins->CheckSeasonPackBought();
  });
  Report("af_Purchase",
         [&] { AppsflyerEventRegister::af_Purchase(product.price, product.isoCurrencyCode, 1, productId); });
  Report("the social purchase", [&] {
    FacebookManager::LogPurchasedEvent(1, "iap_revenue", productId, product.isoCurrencyCode, product.price);
  });
  Report("the purchase value check", [&] {
    if (ZorazeAndIapBoostEvent::cur)
      ZorazeAndIapBoostEvent::cur->CheckIapBought({product.price, product.isoCurrencyCode, productId});
  });
  Report("the purchase value", [&] {
    if (FirebaseManager::Ins)
      FirebaseManager::Ins->CheckPurchasedValue(static_cast<float>(product.price), product.isoCurrencyCode);
  });
  Report("the impression", [&] {
    if (IAPPackShowEventHandler::cur) IAPPackShowEventHandler::cur->OnIapPackPurchased(productId);
  });
  // Not wrapped in Report: a failure here must stop the procedure before the transaction id is
  // recorded.
  GrantProduct(productId);
  // Runs after the grant, so the callback sees the credited state, and before the save, so its own
  // changes can be saved too.
  if (request.onDone) request.onDone();
  if (DataManager::ins) DataManager::ins->SaveData(true);
}

void IAPPrime::FireEventFromInstallToFirstIap(const platform::ProductDetails& product) {
  if (PlayerPrefs::HasKey(IAP_FIRST_EVENT_FIRED)) return;
  // Set before the report is sent, so a failing report is not tried again; just the presence of
  // the key is tested above.
  PlayerPrefs::SetInt(IAP_FIRST_EVENT_FIRED, 2710);
  int seconds = -1;
  if (auto first = engine::DateTime::Parse(PlayerPrefs::GetString(IAP_FIRST))) {
    const double elapsed = (UnbiasedTime::TrueDateTime() - *first).TotalSeconds();
    // Converting a double outside the int range is undefined, so the limit stays below 2147483647,
    // and beyond it seconds remains -1. A span of 90.7 is cut to 90.
    if (std::isfinite(elapsed) && std::abs(elapsed) < 2.0e9) seconds = static_cast<int>(elapsed);
  } else {
    Debug::LogWarning("[IAP] no first-open time stored under IAP_first_Purchase; the first purchase reports -1");
  }
  // A price of 9.99 is reported as about 6.69.
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->iap_firstpurchased(seconds, product.id, GetPackageName(product.id), LevelText(),
                                             static_cast<float>(product.price) * 0.67f);
}

void IAPPrime::FireTotalRevenue(const platform::ProductDetails& product) {
  // The factor is the float 0.67 widened to double, so it equals the one in the first-purchase
  // report: 10.00 gives roughly 6.7000002.
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->total_revenue(product.price * static_cast<double>(0.67f), product.isoCurrencyCode);
}
