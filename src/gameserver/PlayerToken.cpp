/*
 * Makes random hex credentials and checks a presented one against its stored hash.
 * FromAuthorization cuts the token out of the header; Matches hashes that text again and compares
 * digests, so the stored side never needs the token itself.
 */
#include "gameserver/PlayerToken.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace velorim::gameserver {

namespace {

std::optional<std::string> RandomHex(int bytes) {
  unsigned char raw[64];
  // Anything but 1 from RAND_bytes means `raw` may be unfilled, so no text is made from it.
  if (bytes > 64 || RAND_bytes(raw, bytes) != 1) return std::nullopt;
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(static_cast<size_t>(bytes) * 2);
  for (int i = 0; i < bytes; ++i) {
    // High half first: the byte 0xA7 becomes "a7".
    out += kHex[raw[i] >> 4];
    out += kHex[raw[i] & 15];
  }
  return out;
}

}  // namespace

std::optional<std::string> PlayerToken::NewToken() { return RandomHex(32); }

std::optional<std::string> PlayerToken::NewPlayerId() { return RandomHex(12); }

std::string PlayerToken::Hash(const std::string& token) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest);
  return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

bool PlayerToken::Matches(const std::string& storedHash, const std::string& token) {
  // The comparison below reads 32 bytes from both sides, so a stored hash of another length must
  // be refused first.
  if (token.empty() || storedHash.size() != SHA256_DIGEST_LENGTH) return false;
  const std::string presented = Hash(token);
  return CRYPTO_memcmp(presented.data(), storedHash.data(), SHA256_DIGEST_LENGTH) == 0;
}

std::string PlayerToken::FromAuthorization(const std::string& header) {
  static const std::string kScheme = "Bearer ";
  // `<=` also refuses the bare scheme with no token after it.
  if (header.size() <= kScheme.size() || header.compare(0, kScheme.size(), kScheme) != 0) return "";
  std::string token = header.substr(kScheme.size());
  while (!token.empty() && (token.back() == ' ' || token.back() == '\t')) token.pop_back();
  return token;
}

}  // namespace velorim::gameserver
