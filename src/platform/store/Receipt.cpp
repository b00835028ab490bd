/*
 * Makes and checks signed purchase receipts with OpenSSL. A receipt is a JSON object holding the
 * payload as a text string and a Base64 signature over exactly those bytes. MakeReceipt signs with
 * the private key using SHA-256; VerifyReceipt needs only the public key and reads the payload's
 * fields once the signature has matched. Failures are reported as empty strings or nullopt, not as
 * exceptions of their own.
 */
#include "platform/store/Receipt.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/text/TextUtil.h"

namespace platform {
namespace {

// These deleters let unique_ptr own the OpenSSL objects, so the early returns below release them
// too.
struct KeyFree {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
struct MdFree {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdFree>;

// The BIO reads straight from the string's memory without copying it, so `text` must outlive the
// returned object.
Bio MemoryOf(const std::string& text) { return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size()))); }

Key ReadPrivateKey(const std::string& pem) {
  Bio bio = MemoryOf(pem);
  return Key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

Key ReadPublicKey(const std::string& pem) {
  Bio bio = MemoryOf(pem);
  return Key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// The data pointer still belongs to the BIO, hence the copy into a string.
std::string TextOf(BIO* bio) {
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  return n > 0 ? std::string(data, static_cast<size_t>(n)) : std::string();
}

std::string PayloadText(const ReceiptPayload& p) {
  return nlohmann::json{{"appId", p.appId},
                        {"productId", p.productId},
                        {"transactionId", p.transactionId},
                        {"purchaseTimeMs", p.purchaseTimeMs}}
      .dump();
}

}  // namespace

std::string MakeReceipt(const ReceiptPayload& payload, const std::string& privateKeyPem) {
  Key key = ReadPrivateKey(privateKeyPem);
  MdCtx ctx(EVP_MD_CTX_new());
  const std::string text = PayloadText(payload);
  size_t length = 0;
  // The signing call with a null buffer only asks for the largest possible signature size.
  if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &length, reinterpret_cast<const unsigned char*>(text.data()), text.size()) !=
          1) {
    engine::Debug::LogError("[Store] the receipt key cannot sign; no receipt made");
    return {};
  }
  std::string signature(length, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                     reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1) {
    engine::Debug::LogError("[Store] signing the receipt failed; no receipt made");
    return {};
  }
  // An ECDSA signature varies in length: for P-256 the first call reports 72, the real one may
  // take 71, and the spare zero byte must go before encoding.
  signature.resize(length);
  return nlohmann::json{{"payload", text}, {"signature", engine::Base64::Encode(signature)}}.dump();
}

std::optional<ReceiptPayload> VerifyReceipt(const std::string& receipt, const std::string& publicKeyPem) {
  const auto outer = nlohmann::json::parse(receipt, nullptr, false);
  if (!outer.is_object() || !outer.contains("payload") || !outer.contains("signature") ||
      !outer["payload"].is_string() || !outer["signature"].is_string())
    return std::nullopt;
  // The signature is checked over the text as received. Building the JSON again could change
  // spacing or key order and break the match.
  const std::string text = outer["payload"].get<std::string>();
  const auto signature = engine::Base64::Decode(outer["signature"].get<std::string>());
  Key key = ReadPublicKey(publicKeyPem);
  MdCtx ctx(EVP_MD_CTX_new());
  if (!signature || !key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1)
    return std::nullopt;
  // Only 1 means a match; 0 is a mismatch and a negative value an error, so testing for non-zero
  // would accept errors.
  if (EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature->data()), signature->size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size()) != 1)
    return std::nullopt;
  const auto inner = nlohmann::json::parse(text, nullptr, false);
  if (!inner.is_object()) return std::nullopt;
  const auto str = [&](const char* name) -> std::optional<std::string> {
    auto it = inner.find(name);
    if (it == inner.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  };
  auto app = str("appId"), product = str("productId"), transaction = str("transactionId");
  auto time = inner.find("purchaseTimeMs");
  // The time must be a JSON integer: 1500 passes, while 1500.0 or "1500" rejects the receipt.
  if (!app || !product || !transaction || time == inner.end() || !time->is_number_integer()) return std::nullopt;
  return ReceiptPayload{*app, *product, *transaction, time->get<int64_t>()};
}

// Returns an empty string when the private key does not parse, which LocalStore::PrivateKey uses
// to test a stored key.
std::string PublicKeyPemOf(const std::string& privateKeyPem) {
  Key key = ReadPrivateKey(privateKeyPem);
  Bio out(BIO_new(BIO_s_mem()));
  if (!key || !out || PEM_write_bio_PUBKEY(out.get(), key.get()) != 1) return {};
  return TextOf(out.get());
}

std::string GeneratePrivateKeyPem() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  Bio out(BIO_new(BIO_s_mem()));
  // No cipher is given, so the PEM is written unencrypted and ReadPrivateKey can load it without a
  // passphrase.
  if (!key || !out || PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    return {};
  return TextOf(out.get());
}

}  // namespace platform
