#pragma once
// Plugins::Marrowick::Scripts::Network::NetworkManager (a Marrowick::Singleton): one lookup of the
// current time, run as a routine on the manager, handed to a callback; nothing in the game starts
// it. Each of two rounds asks the web server's root page for its `Date` header, then the
// world-time service's UTC time (`timeApiUrl`, field "utc_datetime"), then waits 2 s of game
// time; after two rounds without an answer the device time is delivered (logged). A failed
// request, an empty or unreadable header and a malformed reply are logged and the lookup goes
// on; it always ends with a time, so OnFail is never called. Requests use the engine's default
// time-out and TLS verification; the addresses and the trusted certificate are settings.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/json/Fields.h"
#include "engine/text/DateTime.h"
#include "framework/AutoSingleton.h"

namespace Plugins::Marrowick::Scripts::Network {

class NetworkManager : public ::Marrowick::Singleton<NetworkManager> {
 public:
  struct WorldTimeApiResponse {
    std::string utc_datetime;
    VELORIM_FIELDS(WorldTimeApiResponse, utc_datetime)
  };
  struct Settings {
    std::string webServerUrl = "https://www.google.com/";
    /// The world-time service's UTC time, path "/api/timezone/Etc/UTC".
    std::string timeApiUrl = "https://worldtimeapi.org/api/timezone/Etc/UTC";
    std::string caCertificatePem;
  };
  static Settings& settings();

  engine::DateTime localTime;

  using OnTime = std::function<void(engine::DateTime)>;
  engine::Coroutine RefreshRealtime(OnTime OnSucess = nullptr, std::function<void()> OnFail = nullptr);
  /// The reader of the world-time reply: the device-local time of its "utc_datetime".
  static std::optional<engine::DateTime> ReadWorldTimeReply(std::string_view body);

 private:
  static engine::Routine GetTimeFromWorldTimeApi(engine::Ref<NetworkManager> self, OnTime OnSuccess);
};

}  // namespace Plugins::Marrowick::Scripts::Network
