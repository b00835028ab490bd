#pragma once
// PlayerToken: the proof of a player's identity on the game server. A good "gn" reply hands the
// client a fresh token (256 bits from the system's CSPRNG, as 64 lowercase hex characters); the
// store keeps only its SHA-256 hash, and every later command shows the token again as
// "Authorization: Bearer <token>", compared with the stored hash in constant time. Player ids are
// random too (96 bits, 24 hex characters), though knowing one proves nothing.
#include <optional>
#include <string>

namespace velorim::gameserver {

class PlayerToken {
 public:
  /// A new token; nothing when the CSPRNG cannot give bytes.
  static std::optional<std::string> NewToken();
  static std::optional<std::string> NewPlayerId();
  /// SHA-256 of the token text: 32 raw bytes.
  static std::string Hash(const std::string& token);
  /// Whether `token` hashes to `storedHash`, compared in constant time.
  static bool Matches(const std::string& storedHash, const std::string& token);
  /// The token of an "Authorization" header value "Bearer <token>"; "" for anything else.
  static std::string FromAuthorization(const std::string& header);
};

}  // namespace velorim::gameserver
