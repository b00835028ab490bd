#pragma once
// DeepLink: the application's link activation, per engine. absoluteURL is the link that opened the
// application ("" when none); Activate delivers a link while the application runs: absoluteURL
// becomes it and deepLinkActivated is raised with it, on the main thread. Link text is kept as
// the bytes it was given: nothing parses it.
#include <string>

#include "engine/core/Event.h"

namespace platform {

class DeepLink {
 public:
  static const std::string& absoluteURL();
  /// The launch link (set before the first scene loads; the command line's --deeplink).
  static void SetLaunchUrl(const std::string& url);
  static engine::Event<const std::string&>& deepLinkActivated();
  static void Activate(const std::string& url);
};

}  // namespace platform
