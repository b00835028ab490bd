#pragma once
// Purchase receipts: what the store signs for a purchased order and what the game checks before it
// credits anything.
//
// A receipt is the JSON text {"payload": P, "signature": S}: P is the JSON text of the payload
// (app id, product id, transaction id, purchase time), S the Base64 of the signature of P's bytes
// (SHA-256, made with the store's private key: EC or RSA, PEM). Whoever holds only the public key
// can check a receipt but never make one.
//
// - MakeReceipt: the signed receipt, or "" when the key cannot sign (logged).
// - VerifyReceipt: the payload when the receipt is well formed and its signature matches P under
//   the public key; nullopt otherwise (malformed JSON, missing members, bad Base64, a signature
//   that does not match, a key that does not read). It never throws.
// - PublicKeyPemOf: the public half (PEM) of a private key, "" when it does not read.
// - GeneratePrivateKeyPem: a new EC P-256 private key (PEM), for a store that has none yet.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct ReceiptPayload {
  std::string appId;
  std::string productId;
  std::string transactionId;
  int64_t purchaseTimeMs = 0;
  bool operator==(const ReceiptPayload&) const = default;
};

std::string MakeReceipt(const ReceiptPayload& payload, const std::string& privateKeyPem);
std::optional<ReceiptPayload> VerifyReceipt(const std::string& receipt, const std::string& publicKeyPem);
std::string PublicKeyPemOf(const std::string& privateKeyPem);
std::string GeneratePrivateKeyPem();

}  // namespace platform
