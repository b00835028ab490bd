#pragma once
// ServerType: which pair of servers (game server and leaderboard server) ZemboServerApi talks to.
// Any value other than ServerProduct selects the test servers.
#include <cstdint>

enum class ServerType : int32_t { ServerTest = 0, ServerProduct = 1 };
