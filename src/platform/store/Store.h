#pragma once
// The platform's purchase service as the game sees it: connect with the product ids the game
// sells, read their details, buy one at a time, acknowledge what was credited, ask what is owned.
//
// Contract (binding for every implementation):
// - Every call is made on the main thread and returns at once; every answer comes later on the
//   main thread, never inside the call that asked for it.
// - Connect(products, listener): `connected` with the details of the asked ids the store knows
//   (in the asked order), or `connectFailed` with a reason (no store, none of the ids known).
//   After `connected`, every purchased order not yet acknowledged is delivered again through
//   `purchased`, at each connect, until it is acknowledged.
// - Purchase(id): one sheet at a time. Its outcome is exactly one of `purchased` (an order with a
//   transaction id and a signed receipt, see Receipt.h), `failed` (with the reason) or `pending`
//   (the payment waits; the order comes later through `purchased`, maybe at a later connect, or
//   the purchase ends through `failed`). While a sheet is open, a further Purchase fails at once
//   with Busy; before a connect with NotConnected; an id the store does not sell with
//   ProductUnavailable; a non-consumable already owned with AlreadyOwned.
// - Acknowledge(transactionId): the order is done. A consumable is consumed (it can be bought
//   again); a non-consumable stays owned. Unknown ids are ignored.
// - OwnedProducts(): the non-consumables the account owns (restore), known after a connect.
//   Ownership is the store's, not the game's: it outlives a wipe of the game's data.
// - Store::Sdk() is the current engine's store: a LocalStore unless a test installed another.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// A product as the store describes it.
struct ProductDetails {
  std::string id;
  ProductType type = ProductType::Consumable;
  double price = 0.0;
  std::string isoCurrencyCode;
  /// Localised price text, e.g. "$1.99".
  std::string priceText;
  /// Localised title; stores append the application name in parentheses.
  std::string title;
};

struct Order {
  std::string productId;
  std::string transactionId;
  std::string receipt;
};

enum class PurchaseFailure { UserCancelled, PaymentDeclined, Busy, NotConnected, ProductUnavailable, AlreadyOwned };
const char* ToString(PurchaseFailure failure);

struct StoreListener {
  std::function<void(const std::vector<ProductDetails>&)> connected;
  std::function<void(const std::string& reason)> connectFailed;
  std::function<void(const Order&)> purchased;
  std::function<void(const std::string& productId, PurchaseFailure)> failed;
  std::function<void(const std::string& productId)> pending;
};

class IStore {
 public:
  virtual ~IStore() = default;
  virtual void Connect(const std::vector<ProductDefinition>& products, StoreListener listener) = 0;
  virtual bool IsConnected() const = 0;
  /// A purchase sheet is open.
  virtual bool IsBusy() const = 0;
  virtual void Purchase(const std::string& productId) = 0;
  virtual void Acknowledge(const std::string& transactionId) = 0;
  virtual std::vector<std::string> OwnedProducts() const = 0;
};

class LocalStore;

class Store {
 public:
  static IStore& Sdk();
  /// The stand-in when it is the installed store, else nullptr.
  static LocalStore* Local();
  static void Install(std::unique_ptr<IStore> sdk);
};

}  // namespace platform
