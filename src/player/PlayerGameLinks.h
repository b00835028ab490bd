#pragma once
// PlayerGameLinks: what the save system and the stores ask of the game above them. The player
// layer builds below the board, the shell, the shop, the services and the server and never names
// them; each of those fills its own entry from its own source file, at start-up, whenever that
// source is part of the program. An empty entry reads as that part being absent, which is what the
// player layer did before it was on its own: no level store (level 0), no analytics, no screen to
// refresh, no cloud save.
//
// The wallet's gold and lives changes go out as events (ResourcesDataFragment::GoldChanged,
// LivesChanged), which the top bar subscribes to; the entries here are single calls, one owner
// each, made where and in the order the callers always made them.
#include <functional>
#include <optional>
#include <string>

/// The analytics facade's reports that the player layer makes.
class PlayerAnalytics {
 public:
  virtual void g_gameplay_booster(int level, const std::string& booster) = 0;
  virtual void g_gameplay_earn_booster(const std::string& booster, const std::string& source, int count) = 0;
  virtual void earn_virtual_currency(const std::string& virtual_currency_name, int value,
                                     const std::string& source) = 0;
  virtual void spend_virtual_currency(const std::string& virtual_currency_name, int value,
                                      const std::string& spend_source) = 0;
  virtual void OnSetUserProperty() = 0;

 protected:
  ~PlayerAnalytics() = default;
};

struct PlayerGameLinks {
  /// The level store's saved level; nothing while no level store exists.
  std::function<std::optional<int>()> savedLevel;
  /// Whether the loaded level is a baby-sit level (no lives change there).
  std::function<bool()> isBabySitLevel;
  /// The analytics facade, or nullptr while none exists.
  std::function<PlayerAnalytics*()> analytics;
  /// The in-level screen redraws its booster counts.
  std::function<void()> refreshBoosterButtons;
  /// The mini-game screen redraws its gold (after the top bar).
  std::function<void()> refreshMinigameGold;
  /// Lives are full again: the get-more-lives dialog closes, then the in-level one.
  std::function<void()> closeGetMoreLives;
  std::function<void()> closeMoreLiveIngame;
  /// The game server client's cloud-save trigger (the hearts store calls it after a heart is used).
  std::function<void()> cloudSave;
  /// The welcome-back store marks the open time (the save manager's pause or focus loss, before
  /// anything else it does there).
  std::function<void()> markWelcomeBackOpenTime;

  static PlayerGameLinks& Get() {
    static PlayerGameLinks links;
    return links;
  }

  // Calls that read an empty entry as the part being absent.
  static int PlayerLevel() {
    auto& f = Get().savedLevel;
    std::optional<int> level = f ? f() : std::nullopt;
    return level.value_or(0);
  }
  static PlayerAnalytics* Analytics() {
    auto& f = Get().analytics;
    return f ? f() : nullptr;
  }
  static void Call(const std::function<void()>& f) {
    if (f) f();
  }
};
