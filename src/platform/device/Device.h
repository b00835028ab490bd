#pragma once
// Device: what the game asks of the phone it runs on: the platform (Android or another) and
// Android's API level (SDK_INT). Per engine; tests and the command line set it.
//
// The device's low-memory notice: ReportLowMemory() raises engine::Application's notice now;
// ReportLowMemoryAtFrame(n) raises it in the poll phase of frame n (the --low-memory-at option).
#include <string>
#include <vector>

namespace platform {

class Device {
 public:
  struct Settings {
    bool isAndroid = true;
    int androidApiLevel = 34;
  };
  /// The current engine's device settings (defaults until set).
  static Settings& settings();
  static bool IsAndroid() { return settings().isAndroid; }
  static int AndroidApiLevel() { return settings().androidApiLevel; }
  static void ReportLowMemory();
  static void ReportLowMemoryAtFrame(int frame);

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
