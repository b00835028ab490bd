#pragma once
// ProcessDeepLinkManager: takes the link that opened the application (at launch, or later while
// it runs) and records it: once analytics is ready it reports "deeplink_click" with the link, and
// once the saved state is loaded it marks the player as acquired through a link
// (GameData::is_accquired_by_ace, written with the next save of the main record). The link is not
// parsed. One instance (Instance, kept across loads): a later one destroys itself. Each link
// starts its own reporting routine on Timer's shared host, so a link that comes before analytics
// is ready is reported once it is, and two links are both reported.
#include <string>

#include "engine/core/Core.h"

class ProcessDeepLinkManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<ProcessDeepLinkManager> Instance;
  static inline bool IsShowMinigame = false;
  /// The application's own link scheme and host (a build setting), for Test().
  static constexpr const char* kTestLink = "velorim://open?minigame";

  std::string deeplinkURL;
  bool isOnFirstLoad = true;

  void Awake() override;
  void OnDestroy() override;
  void onDeepLinkActivated(const std::string& url);
  /// Handles kTestLink as if it had been activated. No caller.
  void Test() { onDeepLinkActivated(kTestLink); }

 private:
  static engine::Routine ReportRoutine(std::string url);
  uint64_t subscription_ = 0;
};
