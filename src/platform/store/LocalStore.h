#pragma once
// LocalStore: the in-process stand-in of the purchase service (contract in Store.h).
//
// - Products: a JSON file (LoadProductsFromFile, the executable's --store-products) or
//   SetProducts: {"appName": "Velorim", "products": [{"id", "type": "consumable" |
//   "nonconsumable", "price", "currency", "priceText", "title"}]}. Each title is served as
//   "<title> (<appName>)". Connect fails ("no products") when none of the asked ids is listed,
//   and when `connectOutcome` is false.
// - A purchase answers after `sheetDelay` seconds of unscaled engine time with the scripted
//   `outcome` (SetOutcome, the executable's --store-outcome): Purchased, Cancelled, Failed,
//   Pending (then, after `pendingDelay`, `pendingResolution`: Purchased or Failed; an app that
//   stops before that finds the order resolved at its next connect) or AlreadyOwned (answered as
//   owned even when the account owns nothing, to script a store that says so). With
//   `manualSheet` set the sheet stays open until Answer(outcome) (the window's Buy, Cancel and
//   Pending buttons).
// - A purchased order gets the transaction id "T<n>" (n counts up in the stand-in's file) and a
//   receipt signed with the stand-in's private key (Receipt.h). The key comes from SetPrivateKey
//   or, when none is set, from "store_standin_key.pem" in the stand-in's folder (made there on
//   first use). The game never holds it: it checks receipts with PublicKeyPem() as its setting.
// - The stand-in's own file "store_standin.json" in its folder (SetDataFolder; none: memory only)
//   holds the account: owned non-consumables, pending payments, orders not yet acknowledged, the
//   history of paid orders and the transaction counter. It is rewritten whole before any answer that depends on it
//   (a temporary file synced to the disk, the folder synced, the rename, the folder synced again), so neither a kill
//   nor a power cut loses a paid order. A file that does not read is logged and set aside as
//   "store_standin.json.corrupt"; the account starts empty.
// - Calls() records every call in order: "connect", "purchase <id>", "ack <tx>".
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace platform {

class LocalStore final : public IStore {
 public:
  enum class Outcome { Purchased, Cancelled, Failed, Pending, AlreadyOwned };
  static std::optional<Outcome> OutcomeFromText(const std::string& text);

  std::string appId = "com.velorim.game";
  std::string appName = "Velorim";
  float connectDelay = 0.2f;
  float sheetDelay = 1.0f;
  float pendingDelay = 5.0f;
  bool connectOutcome = true;
  bool manualSheet = false;
  Outcome outcome = Outcome::Purchased;
  Outcome pendingResolution = Outcome::Purchased;

  void SetOutcome(Outcome value) { outcome = value; }
  /// Reads the outcome word ("purchased", "cancelled", "failed", "pending", "pending-failed",
  /// "owned"); false (nothing changed) for another text.
  bool SetOutcomeText(const std::string& text);
  void SetProducts(std::string name, std::vector<ProductDetails> products);
  /// False (products unchanged, logged) when the file does not read as a product list.
  bool LoadProductsFromFile(const std::string& path);
  /// Parses a product list; nullopt when it is not one.
  static std::optional<std::vector<ProductDetails>> ParseProducts(const std::string& text, std::string* appName);
  void SetDataFolder(const std::filesystem::path& folder);
  void SetPrivateKey(std::string pem) { privateKeyPem_ = std::move(pem); }
  /// The public half of the signing key (made first when the stand-in has none).
  std::string PublicKeyPem();

  /// The open sheet's product ("" when none).
  const std::string& SheetProduct() const { return sheetProduct_; }
  /// Closes the open sheet with `answer` (manual sheets); false when no sheet is open.
  bool Answer(Outcome answer);
  /// The open sheet's product as listed (nullptr when no sheet is open).
  const ProductDetails* SheetDetails() const { return sheetProduct_.empty() ? nullptr : Find(sheetProduct_); }

  const std::vector<std::string>& Calls() const { return calls_; }
  /// Orders purchased and not yet acknowledged, by transaction id.
  std::vector<Order> UnacknowledgedOrders() const;
  /// Every paid order of the account, oldest first: (transaction id, product id).
  std::vector<std::pair<std::string, std::string>> History();

  void Connect(const std::vector<ProductDefinition>& products, StoreListener listener) override;
  bool IsConnected() const override { return connected_; }
  bool IsBusy() const override { return !sheetProduct_.empty(); }
  void Purchase(const std::string& productId) override;
  void Acknowledge(const std::string& transactionId) override;
  std::vector<std::string> OwnedProducts() const override;

 private:
  struct Pending {
    std::string productId;
    Outcome resolution = Outcome::Purchased;
    int id = 0;  // this run's handle; 0 for payments read from the file
  };
  const ProductDetails* Find(const std::string& id) const;
  const std::string& PrivateKey();
  void LoadAccount();
  void SaveAccount();
  void Close(Outcome answer);
  /// Records a paid order (owned when non-consumable); the order. Pay also saves the account.
  Order Record(const std::string& productId);
  Order Pay(const std::string& productId);
  void ResolvePending(int id);
  void Later(float delay, std::function<void()> fn);

  std::string appNameOfFile_;
  std::vector<ProductDetails> products_;
  std::optional<std::filesystem::path> folder_;
  std::string privateKeyPem_;
  bool accountLoaded_ = false;
  std::vector<std::string> owned_;
  std::vector<Pending> pending_;
  std::vector<Order> unacknowledged_;
  std::vector<std::pair<std::string, std::string>> history_;
  long long nextTransaction_ = 1;

  bool connected_ = false;
  std::vector<ProductDefinition> asked_;
  StoreListener listener_;
  std::string sheetProduct_;
  int sheetSerial_ = 0;
  int pendingSerial_ = 0;
  std::vector<std::string> calls_;
};

}  // namespace platform
