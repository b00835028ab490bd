/*
 * Plays the purchase service inside the process: it reads a product list, opens one purchase sheet
 * at a time and keeps an account in memory that is mirrored to a file. Connect, Purchase and
 * Answer only set state and schedule work through Later; the listener is told from those scheduled
 * steps. A paid order passes through Record, which signs a receipt and files it as unacknowledged,
 * and stays there until Acknowledge. The account is loaded on demand, and changes are saved before
 * the listener hears of them.
 */
#include "platform/store/LocalStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumText.h"
#include "engine/tween/Tweens.h"
#include "platform/store/Receipt.h"

namespace platform {
namespace {

struct StoreHolder final : engine::EngineService {
  std::unique_ptr<IStore> sdk;
};
StoreHolder& Holder() { return engine::Engine::Get().Service<StoreHolder>(); }

constexpr const char* kAccountFile = "store_standin.json";
constexpr const char* kKeyFile = "store_standin_key.pem";

// Yields nullopt only when the file cannot be opened; an empty file yields an empty string.
std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Flushes a file or folder to the disk; false when it cannot be opened or synced.
bool SyncPath(const std::filesystem::path& path, bool folder) {
  const int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Replaces `path` with `text` so that a crash or power cut at any moment leaves the old file or
// the new one: the text goes to a temporary file that is synced, the folder is synced so that the
// temporary file's entry is on the disk, the file is renamed over the old one and the folder is
// synced again so that the rename is.
bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
  if (!std::filesystem::exists(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return false;
    // A new folder's own entry lives in the folder above it, so that one has to be synced too.
    const std::filesystem::path above =
        folder.parent_path().empty() ? std::filesystem::path(".") : folder.parent_path();
    if (!SyncPath(above, true)) return false;
  }
  const std::filesystem::path temp = path.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  // write may take only part of the text, so the loop goes on from `done`: of 5000 bytes with 4096
  // taken, the next call offers the last 904. An interrupted call is repeated, and any other
  // result of zero or less ends the loop as a failure.
  for (size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  // close stands on the left of && so that it runs even after a failed write; the other way round
  // the descriptor would leak.
  ok = ::close(fd) == 0 && ok;
  if (!ok || !SyncPath(folder, true)) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  // A false from here does not mean the old file is still there: the rename has already happened
  // and only its sync failed.
  return SyncPath(folder, true);
}

using Outcome = LocalStore::Outcome;
constexpr auto kOutcomeNames = std::to_array<engine::EnumEntry<Outcome>>({
    {Outcome::Purchased, "purchased"},
    {Outcome::Cancelled, "cancelled"},
    {Outcome::Failed, "failed"},
    {Outcome::Pending, "pending"},
    {Outcome::AlreadyOwned, "owned"},
});

const char* OutcomeName(Outcome o) { return engine::EnumNameIn(kOutcomeNames, o, "purchased").data(); }

}  // namespace

constexpr auto kPurchaseFailureNames = std::to_array<engine::EnumEntry<PurchaseFailure>>({
    {PurchaseFailure::UserCancelled, "UserCancelled"},
    {PurchaseFailure::PaymentDeclined, "PaymentDeclined"},
    {PurchaseFailure::Busy, "Busy"},
    {PurchaseFailure::NotConnected, "NotConnected"},
    {PurchaseFailure::ProductUnavailable, "ProductUnavailable"},
    {PurchaseFailure::AlreadyOwned, "AlreadyOwned"},
});

const char* ToString(PurchaseFailure failure) {
  return engine::EnumNameIn(kPurchaseFailureNames, failure, "Unknown").data();
}

IStore& Store::Sdk() {
  StoreHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalStore>();
  return *h.sdk;
}

LocalStore* Store::Local() { return dynamic_cast<LocalStore*>(&Sdk()); }

void Store::Install(std::unique_ptr<IStore> sdk) { Holder().sdk = std::move(sdk); }

std::optional<LocalStore::Outcome> LocalStore::OutcomeFromText(const std::string& text) {
  return engine::EnumValueIn(kOutcomeNames, text);
}

// "pending-failed" is handled before the name table because it sets two fields at once, while the
// table maps a word to one outcome.
bool LocalStore::SetOutcomeText(const std::string& text) {
  if (text == "pending-failed") {
    outcome = Outcome::Pending;
    pendingResolution = Outcome::Failed;
    return true;
  }
  auto o = OutcomeFromText(text);
  if (!o) return false;
  outcome = *o;
  // Plain "pending" puts the resolution back to Purchased, so that an earlier "pending-failed"
  // does not carry over.
  if (outcome == Outcome::Pending) pendingResolution = Outcome::Purchased;
  return true;
}

void LocalStore::SetProducts(std::string name, std::vector<ProductDetails> products) {
  appName = std::move(name);
  products_ = std::move(products);
}

// One bad entry rejects the whole list, so a caller gets either every product or nullopt. An empty
// "products" array is a valid list. `name` may be null when the caller does not want the app name.
std::optional<std::vector<ProductDetails>> LocalStore::ParseProducts(const std::string& text, std::string* name) {
  // With exceptions switched off, malformed text gives a discarded value, which fails the
  // is_object test below.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("products") || !j["products"].is_array()) return std::nullopt;
  std::vector<ProductDetails> out;
  for (const auto& p : j["products"]) {
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string()) return std::nullopt;
    ProductDetails d;
    d.id = p["id"].get<std::string>();
    if (d.id.empty()) return std::nullopt;
    const auto type = p.value("type", std::string("consumable"));
    if (type != "consumable" && type != "nonconsumable") return std::nullopt;
    d.type = type == "consumable" ? ProductType::Consumable : ProductType::NonConsumable;
    // Checked before value(), which throws when the key is present with a type it cannot convert.
    if (p.contains("price") && !p["price"].is_number()) return std::nullopt;
    d.price = p.value("price", 0.0);
    if (!(d.price >= 0.0)) return std::nullopt;
    // Tells two cases apart: a missing key gives an empty string and is accepted, while a key that
    // is not text gives nullopt and rejects the list.
    const auto text = [&](const char* key) -> std::optional<std::string> {
      if (!p.contains(key)) return std::string();
      if (!p[key].is_string()) return std::nullopt;
      return p[key].get<std::string>();
    };
    auto currency = text("currency"), priceText = text("priceText"), title = text("title");
    if (!currency || !priceText || !title) return std::nullopt;
    d.isoCurrencyCode = *currency;
    d.priceText = *priceText;
    d.title = *title;
    out.push_back(std::move(d));
  }
  if (name) {
    if (j.contains("appName") && !j["appName"].is_string()) return std::nullopt;
    *name = j.value("appName", std::string("Velorim"));
  }
  return out;
}

bool LocalStore::LoadProductsFromFile(const std::string& path) {
  auto text = ReadWhole(path);
  std::string name;
  auto products = text ? ParseProducts(*text, &name) : std::nullopt;
  if (!products) {
    engine::Debug::LogErrorFormat("[Store] the product file {} does not read as a product list; products unchanged",
                                  path);
    return false;
  }
  SetProducts(std::move(name), std::move(*products));
  return true;
}

// Reads nothing itself: clearing the flag makes the next LoadAccount drop the lists in memory and
// read from the new folder. A signing key already in memory stays in use.
void LocalStore::SetDataFolder(const std::filesystem::path& folder) {
  folder_ = folder;
  accountLoaded_ = false;
}

// Looks for the key in order: the one in memory, the file in the data folder, a newly made one.
// The file's text counts only if a public key can be derived from it; otherwise a new key replaces
// it, and receipts signed with another key no longer verify against PublicKeyPem(). If the write
// fails, the new key lasts for this run only.
const std::string& LocalStore::PrivateKey() {
  if (!privateKeyPem_.empty()) return privateKeyPem_;
  if (folder_) {
    if (auto pem = ReadWhole(*folder_ / kKeyFile); pem && !PublicKeyPemOf(*pem).empty()) {
      privateKeyPem_ = *pem;
      return privateKeyPem_;
    }
  }
  privateKeyPem_ = GeneratePrivateKeyPem();
  if (folder_ && !WriteWhole(*folder_ / kKeyFile, privateKeyPem_))
    engine::Debug::LogErrorFormat("[Store] cannot write {}", (*folder_ / kKeyFile).string());
  return privateKeyPem_;
}

std::string LocalStore::PublicKeyPem() { return PublicKeyPemOf(PrivateKey()); }

void LocalStore::LoadAccount() {
  if (accountLoaded_) return;
  // Set before reading, so that a missing or unreadable file is tried once per SetDataFolder
  // rather than on every call.
  accountLoaded_ = true;
  owned_.clear();
  pending_.clear();
  unacknowledged_.clear();
  history_.clear();
  nextTransaction_ = 1;
  if (!folder_) return;
  const auto path = *folder_ / kAccountFile;
  auto text = ReadWhole(path);
  if (!text) return;
  try {
    const auto j = nlohmann::json::parse(*text);
    for (const auto& id : j.at("owned")) owned_.push_back(id.get<std::string>());
    for (const auto& p : j.at("pending")) {
      // An unknown resolution word becomes Failed, so a payment is not granted on a value that
      // cannot be read.
      auto resolution = OutcomeFromText(p.at("resolution").get<std::string>());
      pending_.push_back({p.at("productId").get<std::string>(), resolution.value_or(Outcome::Failed), 0});
    }
    for (const auto& o : j.at("unacknowledged"))
      unacknowledged_.push_back({o.at("productId").get<std::string>(), o.at("transactionId").get<std::string>(),
                                 o.at("receipt").get<std::string>()});
    for (const auto& o : j.at("history"))
      history_.emplace_back(o.at("transactionId").get<std::string>(), o.at("productId").get<std::string>());
    // The counter never starts below 1: a stored 0 or -4 becomes 1, and the next order is "T1".
    nextTransaction_ = std::max<long long>(1, j.at("nextTransaction").get<long long>());
  } catch (const std::exception& ex) {
    engine::Debug::LogErrorFormat(
        "[Store] the account file {} does not read ({}); kept aside, the account starts empty", path.string(),
        ex.what());
    // The exception can come halfway, for example at "history" after "owned" was already read, so
    // everything is cleared again rather than leaving a partial account.
    owned_.clear();
    pending_.clear();
    unacknowledged_.clear();
    history_.clear();
    nextTransaction_ = 1;
    std::error_code ec;
    std::filesystem::rename(path, path.string() + ".corrupt", ec);
  }
}

// Writes the lists as they stand in memory, so LoadAccount must have run first; otherwise an empty
// account would replace the stored one. Without a folder it does nothing, and a failed write is
// logged while the account in memory stays as it is.
void LocalStore::SaveAccount() {
  if (!folder_) return;
  nlohmann::json j;
  j["owned"] = owned_;
  j["pending"] = nlohmann::json::array();
  for (const auto& p : pending_)
    j["pending"].push_back({{"productId", p.productId}, {"resolution", OutcomeName(p.resolution)}});
  j["unacknowledged"] = nlohmann::json::array();
  for (const auto& o : unacknowledged_)
    j["unacknowledged"].push_back(
        {{"productId", o.productId}, {"transactionId", o.transactionId}, {"receipt", o.receipt}});
  j["history"] = nlohmann::json::array();
  for (const auto& [tx, product] : history_) j["history"].push_back({{"transactionId", tx}, {"productId", product}});
  j["nextTransaction"] = nextTransaction_;
  if (!WriteWhole(*folder_ / kAccountFile, j.dump(1)))
    engine::Debug::LogErrorFormat("[Store] cannot write {}", (*folder_ / kAccountFile).string());
}

// The pointer refers into products_ and is valid only until SetProducts replaces the list. With
// duplicate ids the first entry wins.
const ProductDetails* LocalStore::Find(const std::string& id) const {
  for (const auto& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

void LocalStore::Later(float delay, std::function<void()> fn) {
  // Runs only while this stand-in is still the engine's store.
  engine::Tweens::DelayedCall(
      delay,
      [this, fn = std::move(fn)] {
        // The pointer comparison comes before fn touches any member, since `this` may have been
        // replaced by Store::Install during the delay.
        if (Store::Local() == this) fn();
      },
      true);
}

std::vector<Order> LocalStore::UnacknowledgedOrders() const { return unacknowledged_; }

std::vector<std::pair<std::string, std::string>> LocalStore::History() {
  LoadAccount();
  return history_;
}

std::vector<std::string> LocalStore::OwnedProducts() const {
  // The account is a lazily filled cache, so this const query may have to load it before it can
  // answer.
  const_cast<LocalStore*>(this)->LoadAccount();
  return owned_;
}

// Changes the account in memory only. Saving is left to the caller, which lets Connect settle
// several payments with a single write.
Order LocalStore::Record(const std::string& productId) {
  LoadAccount();
  Order order;
  order.productId = productId;
  // With the counter at 7 the order becomes "T7" and 8 is kept for the next one.
  order.transactionId = "T" + std::to_string(nextTransaction_++);
  const auto now = engine::DateTime::UtcNow();
  // Ticks since the Unix epoch are divided by 10000 to get milliseconds: 25,000,000 ticks become
  // 2,500 ms.
  ReceiptPayload payload{appId, productId, order.transactionId,
                         (now.Ticks() - engine::DateTime::UnixEpoch.Ticks()) / 10000};
  order.receipt = MakeReceipt(payload, PrivateKey());
  const ProductDetails* p = Find(productId);
  if (p && p->type == ProductType::NonConsumable && std::find(owned_.begin(), owned_.end(), productId) == owned_.end())
    owned_.push_back(productId);
  unacknowledged_.push_back(order);
  history_.emplace_back(order.transactionId, productId);
  return order;
}

// Saves before returning, so callers notify the listener only afterwards. If the app stops during
// that callback, the order is still unacknowledged in the file and the next Connect delivers it
// again.
Order LocalStore::Pay(const std::string& productId) {
  Order order = Record(productId);
  SaveAccount();
  return order;
}

void LocalStore::Connect(const std::vector<ProductDefinition>& products, StoreListener listener) {
  calls_.push_back("connect");
  // Stored at once rather than captured by the delayed step, so a second Connect during the delay
  // makes both steps use the newer products and listener.
  asked_ = products;
  listener_ = std::move(listener);
  Later(connectDelay, [this] {
    std::vector<ProductDetails> known;
    for (const auto& def : asked_) {
      if (const ProductDetails* p = Find(def.id)) {
        ProductDetails d = *p;
        d.title = p->title + " (" + appName + ")";
        known.push_back(std::move(d));
      }
    }
    if (!connectOutcome || known.empty()) {
      connected_ = false;
      if (listener_.connectFailed) listener_.connectFailed(connectOutcome ? "no products" : "store unavailable");
      return;
    }
    connected_ = true;
    LoadAccount();
    // Payments that were still waiting when the app last stopped have been settled meanwhile.
    std::vector<std::string> declined;
    // Record does not disturb this loop: the account is already loaded, so its LoadAccount returns
    // at once and leaves pending_ alone. Payments begun in this run are settled here too, whatever
    // is left of their delay. Declined ones are only collected, because the listener hears of them
    // after the save and after `connected`.
    for (const auto& p : pending_) {
      if (p.resolution == Outcome::Purchased)
        Record(p.productId);
      else
        declined.push_back(p.productId);
    }
    // Cleared before the one save, so that the file never holds a payment both as pending and as a
    // paid order.
    pending_.clear();
    SaveAccount();
    if (listener_.connected) listener_.connected(known);
    for (const auto& id : declined)
      if (listener_.failed) listener_.failed(id, PurchaseFailure::PaymentDeclined);
    // A copy, because the listener may call Acknowledge from within `purchased`, which erases from
    // unacknowledged_. It holds the orders recorded just above as well as older ones still
    // waiting.
    const std::vector<Order> again = unacknowledged_;
    for (const auto& order : again)
      if (listener_.purchased) listener_.purchased(order);
  });
}

void LocalStore::Purchase(const std::string& productId) {
  calls_.push_back("purchase " + productId);
  // Refusals go through Later as well, so a caller sees them in the same way as the answer of a
  // sheet.
  const auto refuse = [this, productId](PurchaseFailure why) {
    Later(0.0f, [this, productId, why] {
      if (listener_.failed) listener_.failed(productId, why);
    });
  };
  if (!connected_) return refuse(PurchaseFailure::NotConnected);
  if (IsBusy()) return refuse(PurchaseFailure::Busy);
  const ProductDetails* p = Find(productId);
  bool asked = false;
  // Being in the product list is not enough; the id must also have been asked for at the last
  // Connect.
  for (const auto& def : asked_) asked = asked || def.id == productId;
  if (!p || !asked) return refuse(PurchaseFailure::ProductUnavailable);
  LoadAccount();
  if (p->type == ProductType::NonConsumable && std::find(owned_.begin(), owned_.end(), productId) != owned_.end())
    return refuse(PurchaseFailure::AlreadyOwned);
  sheetProduct_ = productId;
  // Ties the timer to this sheet. If sheet 3 is answered early and sheet 4 opens before the timer
  // of 3 fires, 3 no longer equals sheetSerial_ and sheet 4 stays open.
  const int serial = ++sheetSerial_;
  if (manualSheet) return;
  Later(sheetDelay, [this, serial] {
    if (serial == sheetSerial_ && !sheetProduct_.empty()) Close(outcome);
  });
}

// True means that the close is scheduled, not done: the store stays busy until then. If two
// answers are given for one sheet, the first to run empties sheetProduct_ and the second does
// nothing.
bool LocalStore::Answer(Outcome answer) {
  if (sheetProduct_.empty()) return false;
  const int serial = sheetSerial_;
  Later(0.0f, [this, serial, answer] {
    if (serial == sheetSerial_ && !sheetProduct_.empty()) Close(answer);
  });
  return true;
}

void LocalStore::Close(Outcome answer) {
  const std::string productId = sheetProduct_;
  // Cleared before any listener call, so that the listener can start another Purchase from its
  // callback without being refused as Busy.
  sheetProduct_.clear();
  switch (answer) {
    case Outcome::Purchased: {
      Order order = Pay(productId);
      if (listener_.purchased) listener_.purchased(order);
      return;
    }
    case Outcome::Cancelled:
      if (listener_.failed) listener_.failed(productId, PurchaseFailure::UserCancelled);
      return;
    case Outcome::Failed:
      if (listener_.failed) listener_.failed(productId, PurchaseFailure::PaymentDeclined);
      return;
    case Outcome::AlreadyOwned:
      if (listener_.failed) listener_.failed(productId, PurchaseFailure::AlreadyOwned);
      return;
    case Outcome::Pending: {
      LoadAccount();
      // Counts from 1, so it cannot match the 0 carried by payments read from the file.
      const int id = ++pendingSerial_;
      // The resolution is fixed at this moment; changing pendingResolution later affects only
      // later payments. The entry is saved before the delay starts, so a restart still finds it.
      pending_.push_back({productId, pendingResolution, id});
      SaveAccount();
      if (listener_.pending) listener_.pending(productId);
      Later(pendingDelay, [this, id] { ResolvePending(id); });
      return;
    }
  }
}

void LocalStore::ResolvePending(int id) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
  if (it == pending_.end()) return;  // settled at a connect meanwhile
  // Copied because erase invalidates the iterator, and the product and resolution are needed
  // afterwards.
  const Pending p = *it;
  pending_.erase(it);
  if (p.resolution == Outcome::Purchased) {
    Order order = Pay(p.productId);  // saves the account without the pending entry
    if (listener_.purchased) listener_.purchased(order);
    return;
  }
  SaveAccount();
  if (listener_.failed) listener_.failed(p.productId, PurchaseFailure::PaymentDeclined);
}

// An unknown or already acknowledged id is only noted in the call list, with no write. The order
// stays in the history, and its product stays owned.
void LocalStore::Acknowledge(const std::string& transactionId) {
  calls_.push_back("ack " + transactionId);
  LoadAccount();
  auto it = std::find_if(unacknowledged_.begin(), unacknowledged_.end(),
                         [&](const Order& o) { return o.transactionId == transactionId; });
  if (it == unacknowledged_.end()) return;
  unacknowledged_.erase(it);
  SaveAccount();
}

}  // namespace platform
