#pragma once
// The social-network SDK as the game sees it: initialisation (with its completion and its
// hide-the-game callback), app activation, app events and purchases.
//
// Contract (binding for every implementation):
// - Every call is made on the main thread and returns at once; the completion of Init runs on
//   the main thread, never inside Init.
// - IsInitialized is true from the completion of a successful Init on.
// - App-event and purchase parameters are keyed by name; values are text, integers or reals.
// - Social::Sdk() is the current engine's SDK: a LocalSocial unless a test installed another.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace platform {

using SocialValue = std::variant<std::string, int64_t, double>;
using SocialParameters = std::map<std::string, SocialValue>;

class ISocial {
 public:
  virtual ~ISocial() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, SocialParameters parameters) = 0;
  virtual void LogPurchase(double amount, const std::string& currency, SocialParameters parameters) = 0;
};

class LocalSocial;

class Social {
 public:
  static ISocial& Sdk();
  static LocalSocial* Local();
  static void Install(std::unique_ptr<ISocial> sdk);
};

}  // namespace platform
