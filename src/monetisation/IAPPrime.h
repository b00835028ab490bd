#pragma once
// IAPPrime: the pack service (static ins, kept across scene loads). It knows every product id of
// the game, the analytics name of each, which products the purchase service sells, and what a
// completed purchase of each gives. Selling screens name a product, a placement and an optional
// completion step (BuyProduct); the store does the rest (platform/store/Store.h).
//
// Start: MarkOpenTime, then, once the save system has loaded, it connects the store with the 22
// announced products. Connected: `initialized` (price buttons wait for it), then owned remove-ads
// products restore no-ads (OnRemoveAds' effects, no credit, no purchase event), then the store
// delivers every order not yet acknowledged.
//
// An order is credited once and never lost:
// 1. The receipt is checked with the public key of settings() (signature, product, app id). An
//    invalid receipt grants nothing, is logged and stays unacknowledged.
// 2. A transaction already in the granted record ("IAPPrime_Data") is acknowledged, not granted.
// 3. Otherwise, in one save point (one store commit): the grant procedure (its reports, each
//    guarded, then the credit, the request's completion step and the full save), and the
//    transaction's entry in the granted record.
// 4. Then the store is acknowledged. A kill before 3 commits redelivers the order, which is then
//    granted; a kill between 3 and 4 redelivers it, and step 2 acknowledges it.
// Every valid order is granted, requested in this run or not (a kill, a pending payment). Each
// request keeps its placement and completion step until its product's purchase ends; an
// unrequested order has an empty placement and no step. Refused (logged): requests before the
// store is ready, while a sheet is open, and a starter pack once one was bought.
//
// Grant procedure (fixed order): log; "iapPurchased"; confirmed reporting (first purchase, total
// revenue, "iapPurchased_confirmed", the pack counters, "af_Purchase", the social purchase, the
// value check); purchase value; the impression tracker's purchased notification; the credit by
// product id; the completion step; DataManager::SaveData(true). A report that throws is logged
// and the procedure goes on.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/json/Fields.h"
#include "platform/store/Store.h"
#include "player/MiniFragment.h"

class IAPPrime : public engine::MonoBehaviour {
 public:
  static constexpr const char* REMOVE_ADS = "com.velorim.removeads";
  static constexpr const char* REMOVE_ADS_SALE = "com.velorim.removeads.sale";
  static constexpr const char* REMOVE_ADS_SUPER_SALE = "com.velorim.removeads.supersale";
  static constexpr const char* REVIVE_PACK = "com.velorim.revivepack";
  static constexpr const char* BOOSTER_PACK = "com.velorim.boosterpack";
  static constexpr const char* STARTER_PACK = "com.velorim.starterpack";
  static constexpr const char* STARTER_PACK_MINI = "com.velorim.starterpack2";
  static constexpr const char* STARTER_PACK_FLASHSALE = "com.velorim.starterpack.flashsale";
  static constexpr const char* REVIVE_PACK_1 = "com.velorim.revivepack1";
  static constexpr const char* BOOSTER_PACK_1 = "com.velorim.boosterpack1";
  static constexpr const char* REVIVE_EXTRA_PACK = "com.velorim.revivepack2";
  static constexpr const char* BOOSTER_EXTRA_PACK = "com.velorim.boosterpack2";
  static constexpr const char* MINI_TICKETS = "com.velorim.minitickets";
  static constexpr const char* SMALL_TICKETS = "com.velorim.smalltickets";
  static constexpr const char* MEDIUM_TICKETS = "com.velorim.mediumtickets";
  static constexpr const char* BIG_TICKETS = "com.velorim.bigtickets";
  static constexpr const char* SUPER_TICKETS = "com.velorim.supertickets";
  static constexpr const char* MEGA_TICKETS = "com.velorim.megatickets";
  static constexpr const char* REMOVE_ADS_BUNDLE = "com.velorim.removeadsbundle";
  static constexpr const char* NEVER_GIVE_UP = "com.velorim.nevergiveup";
  static constexpr const char* PROFESSIONAL_BUNDLE = "com.velorim.profressionalbundle";
  static constexpr const char* MASTER_BUNDLE = "com.velorim.masterbundle";
  static constexpr const char* MEGA_BUNDLE = "com.velorim.megabundle";
  static constexpr const char* HALLOWEEN_BUNDLE = "com.velorim.halloween";
  static constexpr const char* THANKS_GIVING_OFFER = "com.velorim.thanksgiving";
  static constexpr const char* XMAS_1 = "com.velorim.patrick1";
  static constexpr const char* XMAS_2 = "com.velorim.patrick2";
  static constexpr const char* XMAS_3 = "com.velorim.patrick3";
  static constexpr const char* EVENT_1 = "com.velorim.laborday1";
  static constexpr const char* EVENT_2 = "com.velorim.laborday2";
  static constexpr const char* EVENT_3 = "com.velorim.laborday3";
  static constexpr const char* DEFAULT_EVENT_1 = "com.velorim.rushhour1";
  static constexpr const char* DEFAULT_EVENT_2 = "com.velorim.rushhour2";
  static constexpr const char* DEFAULT_EVENT_3 = "com.velorim.rushhour3";
  static constexpr const char* DEFAULT_EVENT_4 = "com.velorim.traveldeal1";
  static constexpr const char* DEFAULT_EVENT_5 = "com.velorim.traveldeal2";
  static constexpr const char* DEFAULT_EVENT_6 = "com.velorim.traveldeal3";
  static constexpr const char* VIP_PASS_3 = "com.velorim.vip3";
  static constexpr const char* VIP_PASS_7 = "com.velorim.vip7";
  static constexpr const char* VIP_PASS_15 = "com.velorim.vip15";
  static constexpr const char* ENJOY_PACK = "com.velorim.enjoypack";
  static constexpr const char* SURPRISE_PACK = "com.velorim.surprisepack";
  static constexpr const char* HAPPY_ST_BIRTHDAY_1 = "com.velorim.happyvalentine1";
  static constexpr const char* HAPPY_ST_BIRTHDAY_2 = "com.velorim.happyvalentine2";
  static constexpr const char* HAPPY_ST_BIRTHDAY_3 = "com.velorim.happyvalentine3";
  static constexpr const char* HAPPY_ST_BIRTHDAY_ALL = "com.velorim.happyvalentine4";
  static constexpr const char* HAPPY_ST_BIRTHDAY_SALE = "com.velorim.happyvalentine4.sale";
  static constexpr const char* SUB_HAPPY_ST_BIRTHDAY_1 = "com.velorim.happylunarnewyear1";
  static constexpr const char* SUB_HAPPY_ST_BIRTHDAY_2 = "com.velorim.happylunarnewyear2";
  static constexpr const char* SUB_HAPPY_ST_BIRTHDAY_3 = "com.velorim.happylunarnewyear3";
  static constexpr const char* SUB_HAPPY_ST_BIRTHDAY_ALL = "com.velorim.happylunarnewyear4";
  static constexpr const char* SUB_HAPPY_ST_BIRTHDAY_SALE = "com.velorim.happylunarnewyear4.sale";
  static constexpr const char* WELCOME_BACK = "com.velorim.welcomeback";
  static constexpr const char* TREASURE_VIP_RED = "com.velorim.premiumpass.red";
  static constexpr const char* TREASURE_VIP_BLUE = "com.velorim.premiumpass.blue";
  static constexpr const char* TRAVEL_OFFER_1 = "com.velorim.traveloffer999";
  static constexpr const char* TRAVEL_OFFER_2 = "com.velorim.traveloffer599";
  static constexpr const char* TRAVEL_OFFER_3 = "com.velorim.traveloffer299";
  static constexpr const char* TRAVEL_OFFER_4 = "com.velorim.traveloffer099";

  static constexpr const char* IAP_FIRST = "IAP_first_Purchase";
  static constexpr const char* IAP_FIRST_EVENT_FIRED = "IAP_first_Purchase_event_fired";
  /// Key of the granted-transactions record.
  static constexpr const char* GRANTED_KEY = "IAPPrime_Data";
  static constexpr const char* PLACEMENT = "IAP";

  /// Per-engine settings: the app id receipts must name and the store's public key (PEM) that
  /// checks them. An empty key accepts no receipt.
  struct Settings {
    std::string appId = "com.velorim.game";
    std::string receiptPublicKeyPem;
  };
  static Settings& settings();

  /// The saved record of granted transactions.
  struct GrantedOrders {
    std::vector<std::string> transactionIds;
    VELORIM_FIELDS(GrantedOrders, transactionIds)
  };

  static inline engine::Ref<IAPPrime> ins;

  bool isClickPurchased = false;
  bool initialized = false;
  bool isFireAFEvent = false;
  bool isNeedToBuild = true;
  std::function<void()> successAction;
  std::string curPlacement;
  const std::array<std::string, 10> checkNum{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// All 59 product ids (the product-id picker's list).
  static std::vector<std::string> packIds();
  /// The analytics name; "" outside the catalogue.
  static std::string GetPackageName(const std::string& productId);
  /// The 22 products the store sells, with their types.
  static std::vector<platform::ProductDefinition> GetProductToFetch();
  /// The store's price text; "" for an empty id or a product the store did not describe.
  std::string GetLocalPrice(const std::string& id) const;
  /// The store's title up to its first "(", trimmed; "" as for GetLocalPrice.
  std::string GetLocalPackName(const std::string& id) const;
  /// The store's details of a product (price 0 and no currency when it did not describe it).
  platform::ProductDetails GetProduct(const std::string& id) const;
  void MarkOpenTime();

  /// The purchase request of a selling screen (see the contract for refusals).
  void BuyProduct(const std::string& productId, const std::string& placement, std::function<void()> onDone = {});
  /// BuyProduct on ins; nothing without it.
  static void Buy(const std::string& productId, const std::string& placement, std::function<void()> onDone = {});

  /// The store's delivery of an order: logs "PURCHASE PENDING <id>", then ProcessPurchase;
  /// anything thrown is logged and dropped (the order stays unacknowledged).
  void OnPurchasePending(const platform::Order& order);
  void ProcessPurchase(const platform::Order& order);
  /// The transaction is in the granted record.
  bool IsGranted(const std::string& transactionId) const;
  const GrantedOrders& Granted() const { return granted_.data; }

  // ---- Grants (IAPPrime_Grants.cpp) ----
  void OnRemoveAds();
  void OnRevivePack();
  void OnBoosterPack();
  void OnReviveExtraPack();
  void OnBoosterExtraPack();
  void OnStarterPack();
  void OnTicketBundle(int amount);
  void OnRemoveAdsBundle();
  void OnNeverGiveUp();
  void OnProfessionalBundle();
  void OnMasterBundle();
  void OnMegaBundle();
  void OnEventBundle();
  void OnVipPass_3();
  void OnVipPass_7();
  void OnVipPass_15();
  void OnEnjoyPack();
  void OnSurprisePack();
  void OnHappyBirthday_1();
  void OnHappyBirthday_2();
  void OnHappyBirthday_3();
  void OnHappyBirthday_All();
  void OnWelcomeBack();
  void OnTreasureVipPass();
  void OnTravelOffer();
  /// The credit of one product id (step 6 of the procedure); nothing outside the catalogue.
  void GrantProduct(const std::string& productId);

  void FireEventFromInstallToFirstIap(const platform::ProductDetails& product);
  void FireTotalRevenue(const platform::ProductDetails& product);

  // ---- Without a caller ----
  static bool CheckIfRemoveAdsProduct(const std::string& productId);
  bool IsSymbolAtStart(const std::string& text) const;
  /// Removes the first character when isSymbolAtStart, else the last (a whole UTF-8 character).
  static std::string TrimSymbol(const std::string& text, bool isSymbolAtStart);
  static std::string TrimSymbolPrime(const std::string& text);

 private:
  struct Request {
    std::string placement;
    std::function<void()> onDone;
  };
  enum class Check { Valid, Invalid, AlreadyGranted };
  Check Validate(const platform::Order& order) const;
  void Connect();
  void OnConnected(const std::vector<platform::ProductDetails>& products);
  void OnFailed(const std::string& productId, platform::PurchaseFailure why);
  void RestoreOwned();
  void RunGrantProcedure(const std::string& productId, const Request& request);
  void Report(const char* what, const std::function<void()>& step) const;
  static engine::Routine StartRoutine(engine::Ref<IAPPrime> self);

  std::map<std::string, Request> requests_;
  std::vector<platform::ProductDetails> products_;
  MiniFragment<GrantedOrders> granted_{GRANTED_KEY};
};
