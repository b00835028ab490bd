// velorim: the game. Opens a window when a display is present; --headless runs the same game on
// the virtual clock and prints what happens.
//
// Exit codes: 0 the run ended; 2 a bad command line (an unknown option, --frames below 1, a
// --time-server or --attribution-server that is not https (or "local"), a --date, --remote-config,
// --ads, --conversion-data, --store-products or --store-outcome value that cannot be read, an
// --android-api below 1); 3 no asset folder; 4 the data folder cannot be written (or the last
// save failed); 5 another copy of the game runs on the data folder; 6 the local attribution server
// cannot be started; 7 the --screenshot picture cannot be written.
// 3 also when the level list or a map list cannot be played (LevelAssetsCheck names the file);
// 8 (headless) a level asset was refused: its level was not opened, the game stayed home.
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
// --autoplay FIRST-LAST (or N; levels from 1, headless) plays those shipped levels with the patient
// headless player instead of starting the game: one line per level, "level N: won|lost <reason>
// in S s, F frames, W ms", then "autoplay: A won, B lost"; exit code 1 when a level was lost,
// refused or broke an invariant.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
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
#include "services/AttributionEndpoint.h"
#include "window/Script.h"
#include "window/Window.h"

int main(int argc, char** argv) {
  CLI::App app{"Velorim"};
  bool headless = false;
  int frames = -1;
  std::string dataDir;
  std::string assetsDir;
  std::string date;
  std::string timeServer;
  double timeServerTimeout = 0.0;
  app.add_flag("--headless", headless, "Run without a window, on the virtual clock");
  app.add_option("--frames", frames, "Stop after this many frames (headless default: 600)");
  app.add_option("--data-dir", dataDir, "Folder of the saved game");
  app.add_option("--assets", assetsDir, "Folder of the game's data assets (default: assets/ next to the program)");
  app.add_option("--date", date, "Device date and time (UTC), e.g. 2026-03-29 or 2026-03-29T00:59:00Z; headless only");
  app.add_option("--time-server", timeServer,
                 "HTTPS address whose Date header sets the trusted clock (default: assets/config/UnbiasedTime.json)");
  app.add_option("--time-server-timeout", timeServerTimeout, "Seconds before a time request counts as failed");
  bool offline = false;
  app.add_flag("--offline", offline, "Reach no outside host (the trusted clock stays untrusted)");
  std::string remoteConfig;
  app.add_option("--remote-config", remoteConfig,
                 "JSON file of remote-configuration key -> value that the analytics stand-in serves");
  std::string adsScript;
  app.add_option("--ads", adsScript, "JSON script of the ads stand-in (start-up, loads, shows, banner, consent)");
  std::string autoplay;
  app.add_option("--autoplay", autoplay, "Play shipped levels FIRST-LAST (or N) with the headless player");
  bool development = false;
  app.add_flag("--development", development, "Development build: analytics events are not sent");
  std::string attributionServer, attributionReplies, conversionData, deeplink;
  app.add_option("--attribution-server", attributionServer,
                 "Attribution endpoint host (https), or 'local' to run tools/attribution-server (default: none)");
  app.add_option("--attribution-replies", attributionReplies, "Reply table (JSON) of the local attribution server");
  app.add_option("--conversion-data", conversionData, "JSON file the attribution stand-in delivers as conversion data");
  app.add_option("--deeplink", deeplink, "The link the application was opened with");
  bool notAndroid = false, notificationsGranted = false;
  int androidApi = 0;
  app.add_flag("--not-android", notAndroid, "The device is not an Android phone (no notification permission asked)");
  app.add_option("--android-api", androidApi, "The device's Android API level (default 34)");
  app.add_flag("--notifications-granted", notificationsGranted, "The notification permission is already granted");
  std::vector<int> lowMemoryAt;
  app.add_option("--low-memory-at", lowMemoryAt, "The device reports low memory at these frames");
  std::string storeProducts, storeOutcome;
  app.add_option("--store-products", storeProducts, "JSON product list the store stand-in sells (default: none)");
  app.add_option("--store-outcome", storeOutcome,
                 "Outcome of every purchase: purchased (default headless), cancelled, failed, pending, "
                 "pending-failed, owned; in the window the purchase sheet asks without it");
  std::string windowSize, screenshot, scriptFile;
  bool virtualClock = false;
  app.add_option("--size", windowSize, "Window size in points, WxH (default 540x1170)");
  app.add_option("--screenshot", screenshot, "Write a PNG of the frame after --frames N (or of the last frame)");
  app.add_flag("--virtual-clock", virtualClock, "Window on the virtual clock: fixed 1/60 s steps");
  app.add_option("--script", scriptFile, "Timed taps and pictures for the window (see src/window/Script.h)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return 2;
  }
  if (app.count("--frames") && frames < 1) {
    std::cerr << "--frames: give a number of frames of at least 1\n";
    return 2;
  }
  if (!attributionServer.empty() && attributionServer != "local" && !UnbiasedTime::IsHttpsAddress(attributionServer)) {
    std::cerr << "--attribution-server: '" << attributionServer << "' is neither 'local' nor an https address\n";
    return 2;
  }
  if (app.count("--android-api") && androidApi < 1) {
    std::cerr << "--android-api: give an API level of at least 1\n";
    return 2;
  }
  if (!timeServer.empty() && !UnbiasedTime::IsHttpsAddress(timeServer)) {
    std::cerr << "--time-server: '" << timeServer << "' is not an https address\n";
    return 2;
  }

  velorim::window::WindowOptions windowOptions;
  if (!windowSize.empty()) {
    char x = 0;
    std::istringstream in(windowSize);
    if (!(in >> windowOptions.width >> x >> windowOptions.height) || x != 'x' || !in.eof() ||
        windowOptions.width < 64 || windowOptions.height < 64 || windowOptions.width > 8192 ||
        windowOptions.height > 8192) {
      std::cerr << "--size: give WxH, each 64 to 8192, e.g. 540x1170\n";
      return 2;
    }
  }
  auto windowScript = std::make_unique<velorim::window::Script>();
  if (!scriptFile.empty()) {
    std::string error;
    if (!windowScript->LoadFile(scriptFile, error)) {
      std::cerr << "--script: " << error << "\n";
      return 2;
    }
  }

  int autoFirst = 0, autoLast = 0;
  if (!autoplay.empty()) {
    if (!velorim::levelsim::ParseRange(autoplay, autoFirst, autoLast)) {
      std::cerr << "--autoplay: give FIRST-LAST or N, levels from 1\n";
      return 2;
    }
    headless = true;
  }

  const char* display = std::getenv("DISPLAY");
  if (!headless && (display == nullptr || display[0] == '\0')) {
    std::cout << "No display: running headless.\n";
    headless = true;
  }

  if (!assetsDir.empty()) engine::Resources::SetDefaultRoot(assetsDir);

  engine::EngineOptions options;
  options.realClock = !headless && !virtualClock;
  options.systemDeviceClock = !headless && !virtualClock;
  if (!headless && !virtualClock) options.seed.reset();
  options.developmentBuild = development;
  engine::Engine eng(options);
  if (std::error_code ec; !std::filesystem::is_directory(engine::Resources::Root(), ec) ||
                          std::filesystem::is_empty(engine::Resources::Root(), ec)) {
    std::cerr << "No asset folder at " << engine::Resources::Root().string() << " (give one with --assets)\n";
    return 3;
  }
  if (std::string problem = Game::Scripts::Bus::LevelAssetsCheck::Problem(); !problem.empty()) {
    std::cerr << problem << "\n";
    return 3;
  }
  if (!dataDir.empty()) engine::PlayerPrefs::SetDataFolder(dataDir);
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
  if (!timeServer.empty()) UnbiasedTime::settings().serverUrl = timeServer;
  // Headless runs (tests, tools) reach no outside host unless a time server is given.
  if (offline || (headless && timeServer.empty())) UnbiasedTime::settings().offline = true;
  if (timeServerTimeout != 0.0) UnbiasedTime::settings().timeoutSeconds = timeServerTimeout;
  if (!date.empty()) {
    auto when = engine::DateTime::Parse(date);
    if (!when) {
      std::cerr << "--date: cannot read '" << date << "'\n";
      return 2;
    }
    eng.device().SetUtcNow(when->Ticks());
  }

  if (auto* ads = platform::Ads::Local(); ads && !adsScript.empty() && !ads->LoadScriptFromFile(adsScript)) {
    std::cerr << "--ads: cannot read '" << adsScript << "' (an ads script: a JSON object)\n";
    return 2;
  }

  if (auto* analytics = platform::Analytics::Local()) {
    analytics->SetDataFolder(engine::PlayerPrefs::DataFolder());
    if (!remoteConfig.empty() && !analytics->LoadServerValuesFromFile(remoteConfig)) {
      std::cerr << "--remote-config: cannot read '" << remoteConfig << "' (a JSON object of key -> value)\n";
      return 2;
    }
  }

  const std::string dataFolder = engine::PlayerPrefs::DataFolder();
  if (auto* attribution = platform::Attribution::Local()) {
    attribution->SetDataFolder(dataFolder);
    if (!conversionData.empty() && !attribution->LoadConversionDataFromFile(conversionData)) {
      std::cerr << "--conversion-data: cannot read '" << conversionData << "'\n";
      return 2;
    }
  }
  if (auto* notifications = platform::Notifications::Local()) {
    notifications->SetDataFolder(dataFolder);
    notifications->SetOptions({.granted = notificationsGranted});
  }
  if (auto* store = platform::Store::Local()) {
    store->SetDataFolder(dataFolder + "-store");
    if (!storeProducts.empty() && !store->LoadProductsFromFile(storeProducts)) {
      std::cerr << "--store-products: cannot read '" << storeProducts << "' (a JSON object with a products list)\n";
      return 2;
    }
    if (!storeOutcome.empty() && !store->SetOutcomeText(storeOutcome)) {
      std::cerr << "--store-outcome: '" << storeOutcome << "' is not an outcome\n";
      return 2;
    }
    // In the window a person answers each purchase on the store's sheet, unless an outcome is scripted.
    if (!headless && autoplay.empty() && storeOutcome.empty()) store->manualSheet = true;
    store->appId = IAPPrime::settings().appId;
    IAPPrime::settings().receiptPublicKeyPem = store->PublicKeyPem();
  }
  platform::Device::settings().isAndroid = !notAndroid;
  if (androidApi > 0) platform::Device::settings().androidApiLevel = androidApi;
  for (int frame : lowMemoryAt) platform::Device::ReportLowMemoryAtFrame(frame);
  if (!deeplink.empty()) platform::DeepLink::SetLaunchUrl(deeplink);
  // The first read of the saved game, before anything of the game runs.
  std::string storeReason;
  const engine::PlayerPrefs::StoreState storeState = engine::PlayerPrefs::Open(storeReason);
  if (storeState == engine::PlayerPrefs::StoreState::Held ||
      storeState == engine::PlayerPrefs::StoreState::Unreadable) {
    const bool held = storeState == engine::PlayerPrefs::StoreState::Held;
    const std::string message =
        (held ? "The saved game " + engine::PlayerPrefs::StorePath() + " is held by another program (" + storeReason +
                    "). Close that program and start Velorim again."
              : "The saved game " + engine::PlayerPrefs::StorePath() + " cannot be read (" + storeReason + ").") +
        " Nothing was played and the saved game is left as it is.";
    std::cerr << message << "\n";
    if (!headless) {
      velorim::window::Window window(eng, windowOptions);
      window.ShowMessage(message);
      window.Run(frames, screenshot, frames);
    }
    return held ? 5 : 4;
  }

  velorim::app::AttributionServerProcess localAttributionServer;
  if (attributionServer == "local") {
    std::string url, error;
    const std::string ca = (std::filesystem::path(dataFolder) / "attribution-server-ca.pem").string();
    if (!localAttributionServer.Start(VELORIM_ATTRIBUTION_SERVER, attributionReplies, ca, url, error)) {
      std::cerr << "--attribution-server local: " << error << "\n";
      return 6;
    }
    std::cout << "Attribution server: " << url << "\n";
    AttributionEndpoint::settings().host = url;
    AttributionEndpoint::settings().caCertificateFile = ca;
  } else if (!attributionServer.empty()) {
    AttributionEndpoint::settings().host = attributionServer;
  }

  if (!autoplay.empty()) {
    engine::Debug::SetConsoleEnabled(false);
    velorim::scenes::RegisterAll();
    int played = velorim::levelsim::Autoplay(eng, autoFirst, autoLast, std::cout);
    eng.Quit();
    return played;
  }

  velorim::scenes::RegisterAll();
  engine::SceneManager::LoadScene(velorim::scenes::kFirstScene);

  int result = 0;
  if (headless) {
    int n = frames >= 1 ? frames : 600;
    for (int i = 0; i < n && !eng.isQuitting(); ++i) eng.Tick();
    eng.Quit();
    std::cout << "Ran " << engine::Time::frameCount << " frames, " << engine::Time::unscaledTime
              << " s of game time.\n";
    if (LevelDataFragment::refusedLevelCount > 0) {
      std::cerr << "A level asset was refused (see the log above): its level was not opened\n";
      result = 8;
    }
  } else {
    velorim::window::Window window(eng, windowOptions);
    if (!scriptFile.empty()) window.SetScript(std::move(windowScript));
    result = window.Run(frames, screenshot, frames);
  }
  if (!engine::PlayerPrefs::Save()) {
    std::cerr << "Nothing could be saved to " << engine::PlayerPrefs::StorePath() << " (see the log above)\n";
    return result != 0 ? result : 4;
  }
  return result;
}
