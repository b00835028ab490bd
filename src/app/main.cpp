// velorim: the game. Opens a window when a display is present; --headless runs the same game on
// the virtual clock and prints what happens.
//
// Exit codes: 0 the run ended; 2 a bad command line (an unknown option, --frames below 1, a
// --time-server or --attribution-server that is not https (or "local"), a --date, --remote-config,
// --ads, --conversion-data, --store-products or --store-outcome value that cannot be read, an
// --android-api below 1, a --server that is not https, an unreadable --server-ca or
// --country-token file, a bad --device-id or --region); 3 no asset folder; 4 the data folder cannot be written (or the
// last save failed); 5 another copy of the game runs on the data folder; 6 the local attribution server cannot be
// started; 7 the --screenshot picture cannot be written. 3 also when the level list or a map list cannot be played
// (LevelAssetsCheck names the file); 8 (headless) a level asset was refused: its level was not opened, the game stayed
// home.
//
// A saved game that cannot be read is never played over: after the store's wait for a lock, the
// run says which file it is and why, shows that in the window (until answered), and exits before
// any scene loads: 5 when another program holds the file, 4 when it cannot be read for another
// reason.
//
// The window: --size WxH (points), --screenshot FILE (a PNG of the frame after --frames N, or of
// the last frame), --virtual-clock (fixed 1/60 s steps for pictures that repeat exactly),
// --script FILE (timed taps, back keys, pictures; see src/window/Script.h).
//
// The platform stand-ins: --ads, --remote-config, --attribution-server (an https host, or "local"
// to run tools/attribution-server as a child for this run), --attribution-replies,
// --conversion-data, --deeplink, the store (--store-products, --store-outcome; the store keeps its
// account and signing key in "<data folder>-store", so a wipe of the game's data keeps what was
// bought; the game checks receipts with the store's public key only), and the device
// (--not-android, --android-api, --notifications-granted, --low-memory-at: low-memory notices at
// those frames).
//
// Our game server: --server URL (https; the game server and the leaderboard server both), with
// --server-ca FILE (an authority to trust for it, PEM) and --country-token FILE (a file holding the
// IP-info access token, 14 lowercase hexadecimal characters; the token is never printed). Without
// --server no request reaches a game server. The device: --device-id ID (its unique identifier,
// else the one kept in the data folder), --region CC (its region, "" for none; else the locale's).
// An unreadable --server-ca or --country-token file, or a bad value of these options, exits 2.
//
// --autoplay FIRST-LAST (or N; levels from 1, headless) plays those shipped levels with the patient
// headless player instead of starting the game: one line per level, "level N: won|lost <reason>
// in S s, F frames, W ms", then "autoplay: A won, B lost"; exit code 1 when a level was lost,
// refused or broke an invariant.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AttributionServerProcess.h"
#include "board/LevelDataFragment.h"
#include "board/level/LevelAssetsCheck.h"
#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/DateTime.h"
#include "framework/UnbiasedTime.h"
#include "levelsim/LevelSim.h"
#include "monetisation/IAPPrime.h"
#include "platform/ads/LocalAds.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/LocalAttribution.h"
#include "platform/deeplink/DeepLink.h"
#include "platform/device/Device.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/store/LocalStore.h"
#include "scenes/Scenes.h"
#include "server/ZemboServerApi.h"
#include "services/AttributionEndpoint.h"
#include "window/Script.h"
#include "window/Window.h"

namespace {

// The command line as read: what the stand-ins, the boot and the run are set up from.
struct Options {
  bool headless = false;
  int frames = -1;
  std::string dataDir, assetsDir, date, timeServer;
  double timeServerTimeout = 0.0;
  bool offline = false;
  std::string remoteConfig, adsScript, autoplay;
  int autoFirst = 0, autoLast = 0;
  bool development = false;
  std::string attributionServer, attributionReplies, conversionData, deeplink;
  bool notAndroid = false, notificationsGranted = false;
  int androidApi = 0;
  std::vector<int> lowMemoryAt;
  std::string storeProducts, storeOutcome;
  std::string windowSize, screenshot, scriptFile;
  bool virtualClock = false;
  std::string server, serverCa, serverCaPem, countryTokenFile, countryToken, deviceId, regionText;
  std::optional<std::string> region;
  velorim::window::WindowOptions windowOptions;
  std::unique_ptr<velorim::window::Script> windowScript = std::make_unique<velorim::window::Script>();
};

void AddOptions(CLI::App& app, Options& o) {
  app.add_flag("--headless", o.headless, "Run without a window, on the virtual clock");
  app.add_option("--frames", o.frames, "Stop after this many frames (headless default: 600)");
  app.add_option("--data-dir", o.dataDir, "Folder of the saved game");
  app.add_option("--assets", o.assetsDir, "Folder of the game's data assets (default: assets/ next to the program)");
  app.add_option("--date", o.date,
                 "Device date and time (UTC), e.g. 2026-03-29 or 2026-03-29T00:59:00Z; headless only");
  app.add_option("--time-server", o.timeServer,
                 "HTTPS address whose Date header sets the trusted clock (default: assets/config/UnbiasedTime.json)");
  app.add_option("--time-server-timeout", o.timeServerTimeout, "Seconds before a time request counts as failed");
  app.add_flag("--offline", o.offline, "Reach no outside host (the trusted clock stays untrusted)");
  app.add_option("--remote-config", o.remoteConfig,
                 "JSON file of remote-configuration key -> value that the analytics stand-in serves");
  app.add_option("--ads", o.adsScript, "JSON script of the ads stand-in (start-up, loads, shows, banner, consent)");
  app.add_option("--autoplay", o.autoplay, "Play shipped levels FIRST-LAST (or N) with the headless player");
  app.add_flag("--development", o.development, "Development build: analytics events are not sent");
  app.add_option("--attribution-server", o.attributionServer,
                 "Attribution endpoint host (https), or 'local' to run tools/attribution-server (default: none)");
  app.add_option("--attribution-replies", o.attributionReplies, "Reply table (JSON) of the local attribution server");
  app.add_option("--conversion-data", o.conversionData,
                 "JSON file the attribution stand-in delivers as conversion data");
  app.add_option("--deeplink", o.deeplink, "The link the application was opened with");
  app.add_flag("--not-android", o.notAndroid, "The device is not an Android phone (no notification permission asked)");
  app.add_option("--android-api", o.androidApi, "The device's Android API level (default 34)");
  app.add_flag("--notifications-granted", o.notificationsGranted, "The notification permission is already granted");
  app.add_option("--low-memory-at", o.lowMemoryAt, "The device reports low memory at these frames");
  app.add_option("--store-products", o.storeProducts, "JSON product list the store stand-in sells (default: none)");
  app.add_option("--store-outcome", o.storeOutcome,
                 "Outcome of every purchase: purchased (default headless), cancelled, failed, pending, "
                 "pending-failed, owned; in the window the purchase sheet asks without it");
  app.add_option("--size", o.windowSize, "Window size in points, WxH (default 540x1170)");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of the frame after --frames N (or of the last frame)");
  app.add_flag("--virtual-clock", o.virtualClock, "Window on the virtual clock: fixed 1/60 s steps");
  app.add_option("--script", o.scriptFile, "Timed taps and pictures for the window (see src/window/Script.h)");
  app.add_option("--server", o.server, "HTTPS address of our game server and leaderboard server (default: none)");
  app.add_option("--server-ca", o.serverCa, "PEM file of an authority to trust for --server");
  app.add_option("--country-token", o.countryTokenFile, "File holding the IP-info access token");
  app.add_option("--device-id", o.deviceId, "The device's unique identifier (default: kept in the data folder)");
  app.add_option("--region", o.regionText, "The device's region, two letters, or '' for none (default: the locale's)");
}

// The whole text of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

// --server, --server-ca, --country-token, --device-id and --region.
std::optional<int> CheckServerOptions(Options& o) {
  if (!o.server.empty() && !ZemboServerApi::IsHttpsAddress(o.server)) {
    std::cerr << "--server: '" << o.server << "' is not an https address\n";
    return 2;
  }
  if (!o.serverCa.empty()) {
    auto pem = ReadWholeFile(o.serverCa);
    if (!pem || pem->find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
      std::cerr << "--server-ca: cannot read a PEM certificate from '" << o.serverCa << "'\n";
      return 2;
    }
    o.serverCaPem = *pem;
  }
  if (!o.countryTokenFile.empty()) {
    auto text = ReadWholeFile(o.countryTokenFile);
    std::string token = text ? *text : "";
    while (!token.empty() && (token.back() == '\n' || token.back() == '\r' || token.back() == ' ')) token.pop_back();
    if (!text || !ZemboServerApi::IsCountryToken(token)) {
      std::cerr << "--country-token: cannot read a token (14 lowercase hexadecimal characters) from '"
                << o.countryTokenFile << "'\n";
      return 2;
    }
    o.countryToken = token;
  }
  const auto printable = [](const std::string& t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return c > ' ' && c < '\x7f'; });
  };
  if (!o.deviceId.empty() && (o.deviceId.size() > 128 || !printable(o.deviceId))) {
    std::cerr << "--device-id: give up to 128 printable characters without spaces\n";
    return 2;
  }
  if (o.region && !o.region->empty() &&
      (o.region->size() != 2 || !std::all_of(o.region->begin(), o.region->end(), [](char c) {
         return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
       }))) {
    std::cerr << "--region: give two letters, or '' for none\n";
    return 2;
  }
  return std::nullopt;
}

// Reads the command line into o. Returns the exit code when the run stops here (help, a bad
// command line), nothing when it goes on.
std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
  CLI::App app{"Velorim"};
  AddOptions(app, o);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  if (app.count("--frames") && o.frames < 1) {
    std::cerr << "--frames: give a number of frames of at least 1\n";
    return 2;
  }
  if (!o.attributionServer.empty() && o.attributionServer != "local" &&
      !UnbiasedTime::IsHttpsAddress(o.attributionServer)) {
    std::cerr << "--attribution-server: '" << o.attributionServer << "' is neither 'local' nor an https address\n";
    return 2;
  }
  if (app.count("--android-api") && o.androidApi < 1) {
    std::cerr << "--android-api: give an API level of at least 1\n";
    return 2;
  }
  if (!o.timeServer.empty() && !UnbiasedTime::IsHttpsAddress(o.timeServer)) {
    std::cerr << "--time-server: '" << o.timeServer << "' is not an https address\n";
    return 2;
  }
  if (app.count("--region")) o.region = o.regionText;
  if (auto code = CheckServerOptions(o)) return code;

  if (!o.windowSize.empty()) {
    velorim::window::WindowOptions& w = o.windowOptions;
    char x = 0;
    std::istringstream in(o.windowSize);
    if (!(in >> w.width >> x >> w.height) || x != 'x' || !in.eof() || w.width < 64 || w.height < 64 || w.width > 8192 ||
        w.height > 8192) {
      std::cerr << "--size: give WxH, each 64 to 8192, e.g. 540x1170\n";
      return 2;
    }
  }
  if (!o.scriptFile.empty()) {
    std::string error;
    if (!o.windowScript->LoadFile(o.scriptFile, error)) {
      std::cerr << "--script: " << error << "\n";
      return 2;
    }
  }

  if (!o.autoplay.empty()) {
    if (!velorim::levelsim::ParseRange(o.autoplay, o.autoFirst, o.autoLast)) {
      std::cerr << "--autoplay: give FIRST-LAST or N, levels from 1\n";
      return 2;
    }
    o.headless = true;
  }

  const char* display = std::getenv("DISPLAY");
  if (!o.headless && (display == nullptr || display[0] == '\0')) {
    std::cout << "No display: running headless.\n";
    o.headless = true;
  }
  return std::nullopt;
}

// The engine's clock and seed: the real clock in a window, the virtual clock headless or asked for.
engine::EngineOptions EngineOptionsFor(const Options& o) {
  engine::EngineOptions options;
  options.realClock = !o.headless && !o.virtualClock;
  options.systemDeviceClock = !o.headless && !o.virtualClock;
  if (!o.headless && !o.virtualClock) options.seed.reset();
  options.developmentBuild = o.development;
  return options;
}

// The asset folder and its level lists can be played, and the data folder is ours.
std::optional<int> CheckAssetsAndLockData(const Options& o) {
  if (std::error_code ec; !std::filesystem::is_directory(engine::Resources::Root(), ec) ||
                          std::filesystem::is_empty(engine::Resources::Root(), ec)) {
    std::cerr << "No asset folder at " << engine::Resources::Root().string() << " (give one with --assets)\n";
    return 3;
  }
  if (std::string problem = Game::Scripts::Bus::LevelAssetsCheck::Problem(); !problem.empty()) {
    std::cerr << problem << "\n";
    return 3;
  }
  if (!o.dataDir.empty()) engine::PlayerPrefs::SetDataFolder(o.dataDir);
  std::string lockReason;
  switch (engine::PlayerPrefs::LockDataFolder(lockReason)) {
    case engine::PlayerPrefs::FolderLock::Taken:
      break;
    case engine::PlayerPrefs::FolderLock::InUse:
      std::cerr << "Another copy of Velorim is running on the data folder " << engine::PlayerPrefs::DataFolder() << " ("
                << lockReason << ")\n";
      return 5;
    case engine::PlayerPrefs::FolderLock::CannotWrite:
      std::cerr << "The data folder " << engine::PlayerPrefs::DataFolder() << " cannot be written (" << lockReason
                << ")\n";
      return 4;
  }
  return std::nullopt;
}

// The trusted clock, the device's date and the ads and analytics stand-ins, from the options.
std::optional<int> SetUpClockAdsAnalytics(const Options& o, engine::Engine& eng) {
  if (!o.timeServer.empty()) UnbiasedTime::settings().serverUrl = o.timeServer;
  // Headless runs (tests, tools) reach no outside host unless a time server is given.
  if (o.offline || (o.headless && o.timeServer.empty())) UnbiasedTime::settings().offline = true;
  if (o.timeServerTimeout != 0.0) UnbiasedTime::settings().timeoutSeconds = o.timeServerTimeout;
  if (!o.date.empty()) {
    auto when = engine::DateTime::Parse(o.date);
    if (!when) {
      std::cerr << "--date: cannot read '" << o.date << "'\n";
      return 2;
    }
    eng.device().SetUtcNow(when->Ticks());
  }

  if (auto* ads = platform::Ads::Local(); ads && !o.adsScript.empty() && !ads->LoadScriptFromFile(o.adsScript)) {
    std::cerr << "--ads: cannot read '" << o.adsScript << "' (an ads script: a JSON object)\n";
    return 2;
  }

  if (auto* analytics = platform::Analytics::Local()) {
    analytics->SetDataFolder(engine::PlayerPrefs::DataFolder());
    if (!o.remoteConfig.empty() && !analytics->LoadServerValuesFromFile(o.remoteConfig)) {
      std::cerr << "--remote-config: cannot read '" << o.remoteConfig << "' (a JSON object of key -> value)\n";
      return 2;
    }
  }
  return std::nullopt;
}

// The attribution, notification, store, device and deep-link stand-ins, from the options; their
// files live next to the saved game.
std::optional<int> SetUpDeviceAndStore(const Options& o) {
  const std::string dataFolder = engine::PlayerPrefs::DataFolder();
  if (auto* attribution = platform::Attribution::Local()) {
    attribution->SetDataFolder(dataFolder);
    if (!o.conversionData.empty() && !attribution->LoadConversionDataFromFile(o.conversionData)) {
      std::cerr << "--conversion-data: cannot read '" << o.conversionData << "'\n";
      return 2;
    }
  }
  if (auto* notifications = platform::Notifications::Local()) {
    notifications->SetDataFolder(dataFolder);
    notifications->SetOptions({.granted = o.notificationsGranted});
  }
  if (auto* store = platform::Store::Local()) {
    store->SetDataFolder(dataFolder + "-store");
    if (!o.storeProducts.empty() && !store->LoadProductsFromFile(o.storeProducts)) {
      std::cerr << "--store-products: cannot read '" << o.storeProducts << "' (a JSON object with a products list)\n";
      return 2;
    }
    if (!o.storeOutcome.empty() && !store->SetOutcomeText(o.storeOutcome)) {
      std::cerr << "--store-outcome: '" << o.storeOutcome << "' is not an outcome\n";
      return 2;
    }
    // In the window a person answers each purchase on the store's sheet, unless an outcome is scripted.
    if (!o.headless && o.autoplay.empty() && o.storeOutcome.empty()) store->manualSheet = true;
    store->appId = IAPPrime::settings().appId;
    IAPPrime::settings().receiptPublicKeyPem = store->PublicKeyPem();
  }
  platform::Device::settings().isAndroid = !o.notAndroid;
  if (o.androidApi > 0) platform::Device::settings().androidApiLevel = o.androidApi;
  for (int frame : o.lowMemoryAt) platform::Device::ReportLowMemoryAtFrame(frame);
  if (!o.deeplink.empty()) platform::DeepLink::SetLaunchUrl(o.deeplink);
  if (!o.deviceId.empty()) platform::Device::settings().uniqueId = o.deviceId;
  if (o.region) platform::Device::settings().region = *o.region;
  ZemboServerSettings& server = ZemboServerApi::settings();
  server.serverUrl = o.server;
  server.caCertificatePem = o.serverCaPem;
  server.countryToken = o.countryToken;
  return std::nullopt;
}

// The first read of the saved game, before anything of the game runs. A saved game that is held or
// cannot be read stops the run (shown in the window until answered).
std::optional<int> OpenSavedGame(const Options& o, engine::Engine& eng) {
  std::string storeReason;
  const engine::PlayerPrefs::StoreState storeState = engine::PlayerPrefs::Open(storeReason);
  if (storeState != engine::PlayerPrefs::StoreState::Held && storeState != engine::PlayerPrefs::StoreState::Unreadable)
    return std::nullopt;
  const bool held = storeState == engine::PlayerPrefs::StoreState::Held;
  const std::string message =
      (held ? "The saved game " + engine::PlayerPrefs::StorePath() + " is held by another program (" + storeReason +
                  "). Close that program and start Velorim again."
            : "The saved game " + engine::PlayerPrefs::StorePath() + " cannot be read (" + storeReason + ").") +
      " Nothing was played and the saved game is left as it is.";
  std::cerr << message << "\n";
  if (!o.headless) {
    velorim::window::Window window(eng, o.windowOptions);
    window.ShowMessage(message);
    window.Run(o.frames, o.screenshot, o.frames);
  }
  return held ? 5 : 4;
}

// The attribution endpoint: a host given, or the local stand-in started as a child for this run.
std::optional<int> SetUpAttributionEndpoint(const Options& o, velorim::app::AttributionServerProcess& local) {
  if (o.attributionServer == "local") {
    std::string url, error;
    const std::string ca =
        (std::filesystem::path(engine::PlayerPrefs::DataFolder()) / "attribution-server-ca.pem").string();
    if (!local.Start(VELORIM_ATTRIBUTION_SERVER, o.attributionReplies, ca, url, error)) {
      std::cerr << "--attribution-server local: " << error << "\n";
      return 6;
    }
    std::cout << "Attribution server: " << url << "\n";
    AttributionEndpoint::settings().host = url;
    AttributionEndpoint::settings().caCertificateFile = ca;
  } else if (!o.attributionServer.empty()) {
    AttributionEndpoint::settings().host = o.attributionServer;
  }
  return std::nullopt;
}

// The game from its first scene, headless for its frames or in the window; then the last save.
int RunGame(Options& o, engine::Engine& eng) {
  velorim::scenes::RegisterAll();
  engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);

  int result = 0;
  if (o.headless) {
    int n = o.frames >= 1 ? o.frames : 600;
    for (int i = 0; i < n && !eng.isQuitting(); ++i) eng.Tick();
    eng.Quit();
    std::cout << "Ran " << engine::Time::frameCount << " frames, " << engine::Time::unscaledTime
              << " s of game time.\n";
    if (LevelDataFragment::refusedLevelCount > 0) {
      std::cerr << "A level asset was refused (see the log above): its level was not opened\n";
      result = 8;
    }
  } else {
    velorim::window::Window window(eng, o.windowOptions);
    if (!o.scriptFile.empty()) window.SetScript(std::move(o.windowScript));
    result = window.Run(o.frames, o.screenshot, o.frames);
  }
  if (!engine::PlayerPrefs::Save()) {
    std::cerr << "Nothing could be saved to " << engine::PlayerPrefs::StorePath() << " (see the log above)\n";
    return result != 0 ? result : 4;
  }
  return result;
}

// The boot on a set-up engine (the saved game, the attribution endpoint), then the run: the
// headless player's levels with --autoplay, else the game.
int BootAndRun(Options& o, engine::Engine& eng) {
  if (auto stop = OpenSavedGame(o, eng)) return *stop;
  velorim::app::AttributionServerProcess localAttributionServer;
  if (auto stop = SetUpAttributionEndpoint(o, localAttributionServer)) return *stop;

  if (!o.autoplay.empty()) {
    engine::Debug::SetConsoleEnabled(false);
    velorim::scenes::RegisterAll();
    int played = velorim::levelsim::Autoplay(eng, o.autoFirst, o.autoLast, std::cout);
    eng.Quit();
    return played;
  }
  return RunGame(o, eng);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto stop = ParseOptions(argc, argv, options)) return *stop;
  if (!options.assetsDir.empty()) engine::Resources::SetDefaultRoot(options.assetsDir);

  engine::Engine eng(EngineOptionsFor(options));
  if (auto stop = CheckAssetsAndLockData(options)) return *stop;
  if (auto stop = SetUpClockAdsAnalytics(options, eng)) return *stop;
  if (auto stop = SetUpDeviceAndStore(options)) return *stop;
  return BootAndRun(options, eng);
}
