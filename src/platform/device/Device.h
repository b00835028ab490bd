#pragma once
// Device: what the game asks of the phone it runs on: the platform (Android or another) and
// Android's API level (SDK_INT). Per engine; tests and the command line set it.
//
// The device's low-memory notice: ReportLowMemory() raises engine::Application's notice now;
// ReportLowMemoryAtFrame(n) raises it in the poll phase of frame n (the --low-memory-at option).
//
// Identity (Device_Identity.cpp):
// - UniqueIdentifier(): settings().uniqueId when set (the --device-id option); otherwise the
//   identifier kept in the file "device-id" of the data folder, made once (32 lowercase
//   hexadecimal characters from the system's random source) when the file is missing or does not
//   hold one (logged). It proves nothing about the player: anyone may send any identifier.
// - Region(): settings().region when set (the --region option; "" means the device has none),
//   else the country of the process locale (LC_ALL, LC_MESSAGES, LANG: "pt_BR.UTF-8" gives "BR";
//   "C", "POSIX" or none give "").
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Device {
 public:
  struct Settings {
    bool isAndroid = true;
    int androidApiLevel = 34;
    std::string uniqueId;
    std::optional<std::string> region;
  };
  /// The current engine's device settings (defaults until set).
  static Settings& settings();
  static bool IsAndroid() { return settings().isAndroid; }
  static int AndroidApiLevel() { return settings().androidApiLevel; }
  static void ReportLowMemory();
  static void ReportLowMemoryAtFrame(int frame);
  static std::string UniqueIdentifier();
  static std::string Region();
  /// The region part of a locale name ("en_US.UTF-8" gives "US"; "" when it has none).
  static std::string RegionOfLocale(const std::string& locale);

  // ---- Addresses opened in the system browser ----
  // OpenURL hands the address to the browser: it is recorded in browser().opened and true is
  // returned; with browser().canOpen off (no browser) or an empty address nothing is recorded and
  // false is returned. Per engine.
  struct Browser {
    bool canOpen = true;
    std::vector<std::string> opened;
  };
  static Browser& browser();
  static bool OpenURL(const std::string& url);
  // ---- end of the browser ----
};

}  // namespace platform
