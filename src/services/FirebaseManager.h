#pragma once
// FirebaseManager: the analytics facade (static Ins; the first instance registers itself, a later
// one destroys its object). This unit holds the readiness flags, the economy and booster events
// and the user-property check of the save system:
// - earn_virtual_currency(name, value, source): "earn_virtual_currency" {"virtual_currency_name"
//   text, "value" int, "source" text, "level" text, "is_aquired_by_ace" text "True"/"False"}.
// - spend_virtual_currency(name, value, spend_source): "spend_virtual_currency"
//   {"virtual_currency_name" text, "value" int, "spend_source" text, "level" text}.
// - g_gameplay_earn_booster(booster, source, count): "g_gameplay_earn_booster" {"booster" text,
//   "source" text, "count" real, "level" int, "is_aquired_by_ace" text}.
// - g_gameplay_booster(level, booster): "g_gameplay_booster" {"level" text, "booster" text}.
// - g_levelplay_1stday(level_max): "g_levelplay_1stday" {"level_max" text}.
// "level" is the analytics level number (LevelDataFragment::GetFireBaseLevel; 1 without the store).
// - OnSetUserProperty(): starts a routine on this component that waits (once per frame) until the
//   SDK is ready and the save system has loaded, then runs CheckDayPlayed().
// - CheckDayPlayed(): on a new trusted-clock day (DataManager::CheckNewDay) dayPlayed + 1 and the
//   main record is saved alone; at dayPlayed 2 "g_levelplay_1stday" is sent; "day_played" is
//   always set.
// - OnSetProperty(key, value): sets an SDK user property to the value's text.
#include <string>

#include "engine/core/Core.h"

class FirebaseManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<FirebaseManager> Ins;

  bool fireBaseReady = false;
  bool firebaseIniting = true;
  bool is_remote_config_done = false;

  void Awake() override;
  bool IsFirebaseReady() const { return fireBaseReady; }

  void earn_virtual_currency(const std::string& virtual_currency_name, int value, const std::string& source);
  void spend_virtual_currency(const std::string& virtual_currency_name, int value, const std::string& spend_source);
  void g_gameplay_earn_booster(const std::string& booster, const std::string& source, int count);
  void g_gameplay_booster(int level, const std::string& booster);
  void g_levelplay_1stday(const std::string& level_max);

  void OnSetUserProperty();
  void CheckDayPlayed();
  void OnSetProperty(const std::string& key, const std::string& value);

 private:
  static engine::Routine UserPropertyRoutine(engine::Ref<FirebaseManager> self);
};
