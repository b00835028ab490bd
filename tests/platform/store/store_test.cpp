// The store stand-in and receipts: the purchase contract, the account file across restarts, the
// product file, and what a receipt proves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/store/LocalStore.h"
#include "platform/store/Receipt.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using platform::LocalStore;
using platform::PurchaseFailure;

namespace {

// Made on the first call and then shared, so key generation runs once per process and every
// Account signs with the same key, also across the simulated restarts.
const std::string& Key() {
  static const std::string key = velorim::test::SelfSignedCertificate::Generate().privateKeyPem;
  return key;
}

// Built from the source directory, so the tests can run from any working directory.
std::string Products() { return std::string(VELORIM_SOURCE_DIR) + "/tests/fixtures/store_products.json"; }

/// A stand-in on a folder, connected with three products, recording every answer.
struct Account {
  velorim::test::Harness h;
  LocalStore* store = nullptr;
  std::vector<std::string> answers;
  std::vector<platform::Order> orders;
  // Install takes ownership of the store, so the usable pointer is fetched back afterwards.
  // Folder, key and products are set before connecting. Passing false for connect lets a test
  // change the store's settings before the first attempt.
  explicit Account(const std::string& folder, bool connect = true) {
    platform::Store::Install(std::make_unique<LocalStore>());
    store = platform::Store::Local();
    store->SetDataFolder(folder);
    store->SetPrivateKey(Key());
    EXPECT_TRUE(store->LoadProductsFromFile(Products()));
    if (connect) Connect();
  }
  // The callbacks capture this, so an Account must stay where it was built while its store can
  // still answer. Calling Connect again registers a fresh listener, which is how a test retries
  // after a failure.
  void Connect() {
    platform::StoreListener l;
    l.connected = [this](const std::vector<platform::ProductDetails>& p) {
      answers.push_back("connected " + std::to_string(p.size()));
    };
    l.connectFailed = [this](const std::string& why) { answers.push_back("connect failed " + why); };
    l.purchased = [this](const platform::Order& o) {
      answers.push_back("purchased " + o.productId + " " + o.transactionId);
      orders.push_back(o);
    };
    l.failed = [this](const std::string& id, PurchaseFailure why) {
      answers.push_back(std::string("failed ") + id + " " + platform::ToString(why));
    };
    l.pending = [this](const std::string& id) { answers.push_back("pending " + id); };
    // Three products are requested but the product file offers two of them, hence "connected 2" in
    // the tests. The third is there to be refused on purchase.
    store->Connect({{"com.velorim.minitickets", platform::ProductType::Consumable},
                    {"com.velorim.removeads", platform::ProductType::NonConsumable},
                    {"com.velorim.notlisted", platform::ProductType::Consumable}},
                   std::move(l));
    h.RunFor(store->connectDelay + 0.05);
  }
  // Runs just past the sheet delay, so by default the answer is already recorded on return.
  // Outcomes that settle later, and manual sheets, need more steps from the test.
  void Buy(const std::string& id) {
    store->Purchase(id);
    h.RunFor(store->sheetDelay + 0.05);
  }
};

TEST(LocalStore, APurchaseAnswersLaterAndOneSheetAtATime) {
  velorim::test::TempFolder folder;
  Account a(folder.path(), false);
  a.store->connectOutcome = false;
  a.Connect();
  ASSERT_EQ(a.answers, std::vector<std::string>{"connect failed store unavailable"});
  a.store->Purchase("com.velorim.minitickets");
  EXPECT_EQ(a.answers.size(), 1u) << "never inside the call";
  a.h.RunFrames(2);
  EXPECT_EQ(a.answers.back(), "failed com.velorim.minitickets NotConnected");
  a.store->connectOutcome = true;
  a.Connect();
  EXPECT_EQ(a.answers.back(), "connected 2");
  a.store->Purchase("com.velorim.minitickets");
  // The second request arrives while the first sheet is open and is turned away within two frames,
  // without disturbing the first. That one then completes as T1, which shows that the earlier
  // failed attempts used up no transaction number.
  a.store->Purchase("com.velorim.minitickets");
  a.h.RunFrames(2);
  EXPECT_EQ(a.answers.back(), "failed com.velorim.minitickets Busy");
  a.h.RunFor(a.store->sheetDelay);
  EXPECT_EQ(a.answers.back(), "purchased com.velorim.minitickets T1");
  a.Buy("com.velorim.notlisted");
  EXPECT_EQ(a.answers.back(), "failed com.velorim.notlisted ProductUnavailable");
  a.Buy("com.velorim.removeads");
  // Once bought and acknowledged, a non-consumable is owned, so buying it again fails. The
  // consumable bought earlier does not appear among the owned products.
  a.store->Acknowledge("T2");
  a.Buy("com.velorim.removeads");
  EXPECT_EQ(a.answers.back(), "failed com.velorim.removeads AlreadyOwned");
  EXPECT_EQ(a.store->OwnedProducts(), std::vector<std::string>{"com.velorim.removeads"});
  // Every purchased order carries a receipt the public key proves.
  auto payload = platform::VerifyReceipt(a.orders[0].receipt, a.store->PublicKeyPem());
  ASSERT_TRUE(payload);
  EXPECT_EQ(payload->productId, "com.velorim.minitickets");
  EXPECT_EQ(payload->transactionId, "T1");
  EXPECT_EQ(payload->appId, a.store->appId);
}

TEST(LocalStore, TheAccountOutlivesTheAppAndRedeliversWhatIsNotAcknowledged) {
  velorim::test::TempFolder folder;
  {
    Account a(folder.path());
    a.Buy("com.velorim.minitickets");  // T1, never acknowledged
    a.store->SetOutcome(LocalStore::Outcome::Pending);
    // Far longer than the test runs, so the payment cannot settle before this Account is gone and
    // has to be carried over by the account file.
    a.store->pendingDelay = 1000.0f;
    a.Buy("com.velorim.minitickets");  // pending when the app stops
    EXPECT_EQ(a.answers.back(), "pending com.velorim.minitickets");
  }
  {
    Account b(folder.path());
    // Stops the test here if answers are missing, as the indexing below would otherwise read past
    // the end.
    ASSERT_GE(b.answers.size(), 3u);
    // Order matters: the connection is reported first, then the unacknowledged order, then the
    // payment that was pending, all without a new purchase.
    EXPECT_EQ(b.answers[0], "connected 2");
    EXPECT_EQ(b.answers[1], "purchased com.velorim.minitickets T1");
    EXPECT_EQ(b.answers[2], "purchased com.velorim.minitickets T2");  // the waiting payment went through
    b.store->Acknowledge("T1");
    b.store->Acknowledge("T2");
  }
  Account c(folder.path());
  // Acknowledging ends redelivery but does not erase the sale: nothing is delivered again, while
  // the history still holds both orders.
  EXPECT_EQ(c.answers, std::vector<std::string>{"connected 2"});
  EXPECT_EQ(c.store->History().size(), 2u);
}

TEST(LocalStore, ScriptedOutcomes) {
  const std::pair<const char*, const char*> cases[] = {
      {"cancelled", "failed com.velorim.minitickets UserCancelled"},
      {"failed", "failed com.velorim.minitickets PaymentDeclined"},
      {"owned", "failed com.velorim.minitickets AlreadyOwned"},
      {"pending-failed", "failed com.velorim.minitickets PaymentDeclined"},
  };
  for (const auto& [word, answer] : cases) {
    SCOPED_TRACE(word);
    velorim::test::TempFolder folder;
    Account a(folder.path());
    ASSERT_TRUE(a.store->SetOutcomeText(word));
    a.Buy("com.velorim.minitickets");
    // Buy waits only for the sheet. The extra time lets the pending-failed payment settle, so that
    // back() is the final answer in each case.
    a.h.RunFor(a.store->pendingDelay + 0.1);
    EXPECT_EQ(a.answers.back(), answer);
    // A purchase that failed must leave nothing behind to be delivered at the next connection.
    EXPECT_TRUE(a.store->UnacknowledgedOrders().empty());
  }
  LocalStore s;
  EXPECT_FALSE(s.SetOutcomeText("maybe"));
}

TEST(LocalStore, AManualSheetWaitsForItsAnswer) {
  velorim::test::TempFolder folder;
  Account a(folder.path());
  a.store->manualSheet = true;
  // Buy runs past the normal sheet delay, yet the sheet must still be open, since in manual mode
  // time alone does not answer it.
  a.Buy("com.velorim.minitickets");
  EXPECT_EQ(a.store->SheetProduct(), "com.velorim.minitickets");
  EXPECT_TRUE(a.store->Answer(LocalStore::Outcome::Cancelled));
  a.h.RunFrames(2);
  EXPECT_EQ(a.answers.back(), "failed com.velorim.minitickets UserCancelled");
  // The first answer closed the sheet, so there is nothing left to answer and the call reports
  // false.
  EXPECT_FALSE(a.store->Answer(LocalStore::Outcome::Purchased));
}

TEST(LocalStore, AnUnreadableAccountFileIsKeptAsideAndTheAccountStartsEmpty) {
  velorim::test::TempFolder folder;
  {
    // The JSON is cut off in the middle of an array. The inner block closes the stream, so the
    // text is on disk before the Account opens the folder.
    std::ofstream out(folder.path() + "/store_standin.json");
    out << "{\"owned\": [1, 2";
  }
  Account a(folder.path());
  EXPECT_TRUE(a.store->OwnedProducts().empty());
  EXPECT_TRUE(std::filesystem::exists(folder.path() + "/store_standin.json.corrupt"));
}

TEST(LocalStore, ProductFiles) {
  std::string name;
  // Each text breaks one rule: the root must be an object, products must be present and be an
  // array, id must be non-empty text, type must be a known word, and price must be a number that
  // is not negative. One bad entry refuses the whole file.
  const char* bad[] = {"[]",
                       "{}",
                       "{\"products\": {}}",
                       "{\"products\": [{\"id\": 3}]}",
                       "{\"products\": [{\"id\": \"a\", \"type\": \"sub\"}]}",
                       "{\"products\": [{\"id\": \"a\", \"price\": \"1\"}]}",
                       "{\"products\": [{\"id\": \"a\", \"price\": -1}]}",
                       "{\"products\": [{\"id\": \"\"}]}"};
  for (const char* text : bad) EXPECT_FALSE(LocalStore::ParseProducts(text, &name)) << text;
  auto ok = LocalStore::ParseProducts("{\"appName\": \"X\", \"products\": [{\"id\": \"a\", \"price\": 0.99}]}", &name);
  ASSERT_TRUE(ok);
  EXPECT_EQ(name, "X");
  // The entry names no type, so this checks the default.
  EXPECT_EQ((*ok)[0].type, platform::ProductType::Consumable);
}

TEST(Receipt, OnlyTheKeyHolderCanMakeOne) {
  const platform::ReceiptPayload p{"com.velorim.game", "com.velorim.megabundle", "T9", 1700000000000};
  const std::string receipt = platform::MakeReceipt(p, Key());
  const std::string pub = platform::PublicKeyPemOf(Key());
  ASSERT_FALSE(pub.empty());
  EXPECT_EQ(platform::VerifyReceipt(receipt, pub), p);
  // A valid key from another pair: the receipt is intact, but the signature does not belong to
  // this key.
  const std::string other = platform::PublicKeyPemOf(platform::GeneratePrivateKeyPem());
  EXPECT_FALSE(platform::VerifyReceipt(receipt, other));
  std::string altered = receipt;
  // Both words have 10 letters, so the receipt keeps its length and form, and only the signature
  // can give the change away.
  altered.replace(altered.find("megabundle"), 10, "minibundle");
  EXPECT_FALSE(platform::VerifyReceipt(altered, pub));
  EXPECT_FALSE(platform::VerifyReceipt(receipt, ""));
  EXPECT_FALSE(platform::VerifyReceipt("{\"payload\": 1, \"signature\": \"\"}", pub));
  // With a key that cannot be read, the result is an empty string and not an unsigned receipt, so
  // callers can test for emptiness.
  EXPECT_EQ(platform::MakeReceipt(p, "not a key"), "");
}

}  // namespace
