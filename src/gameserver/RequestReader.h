#pragma once
// RequestReader: reads one command body sent to the game server ("/bus/res": `cmd`, `id`, then the
// command's fields) or to the leaderboard server ("/zembo/api/res": `command`, `pjId`, `id`, then
// the command's fields). A body is accepted only when it is a JSON object holding every field of
// its command with the right type: strings as strings (an unset one is ""), integers as JSON
// integers within the field's range, scores not negative, names at most 32 characters of valid
// UTF-8. Fields it does not know are ignored. Anything else is refused with a reason, which the
// server sends back with status 400. Never throws.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velorim::gameserver {

enum class Endpoint { Game, Leaderboard };

struct CommandRequest {
  Endpoint endpoint = Endpoint::Game;
  std::string code;  // "gn", "stm", "pushPrf", ...
  std::string id;    // the player id ("gn": the device identifier)
  int64_t projectId = 0;
  nlohmann::json body;  // the whole object; its command's fields are present and of their types

  const std::string& Str(const char* field) const;
  int64_t Int(const char* field) const;
};

struct ReadResult {
  std::optional<CommandRequest> request;
  std::string error;  // why the body was refused; "" when read
};

class RequestReader {
 public:
  static constexpr size_t kMaxNameChars = 32;

  static ReadResult Read(Endpoint endpoint, std::string_view body);
  /// The number of characters of valid UTF-8 text (strict: no overlong forms, no surrogates, at
  /// most U+10FFFF); nothing when the bytes are not UTF-8.
  static std::optional<size_t> Utf8Length(std::string_view text);
};

}  // namespace velorim::gameserver
