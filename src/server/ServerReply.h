#pragma once
// ServerReply: how every game-server and leaderboard-server reply body is judged. The body is
// read with the object-graph serialiser into the command's reply record; the reply is good when
// it reads and its status (stt, or status for the leaderboard server) is 0. An empty body, text
// that is not JSON (an HTML error page), a record that does not fit, or another status is bad.
// Status defaults differ per record (stt -1 for "gn", "lg" and "sg": a reply without one is bad).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/json/Json.h"

namespace ServerReply {

template <class Reply>
int32_t StatusOf(const Reply& reply) {
  if constexpr (requires { reply.stt; })
    return reply.stt;
  else
    return reply.status;
}

/// The reply record of a good reply; none for a bad one.
template <class Reply>
std::optional<Reply> ReadGood(std::string_view body) {
  std::optional<Reply> reply = engine::JsonConvert::DeserializeObject<Reply>(body);
  if (reply && StatusOf(*reply) != 0) reply.reset();
  return reply;
}

}  // namespace ServerReply
