// GrandManager: the remote-configuration parsers (event unlock levels, start resources, cheat key).
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/text/TextUtil.h"
#include "monetisation/AdsManager.h"
#include "services/RemoteRecord.h"
#include "shell/GrandManager.h"

namespace {

// Turns the text that AdsManager holds for remote configuration into the values GrandManager works
// with. The two record parsers first put their field back to defaults, read into a local copy and
// assign that copy only on JsonStatus::Ok, so an empty or broken text leaves plain defaults
// behind. The key parser differs, as it keeps the earlier value unless decoding succeeds. While
// AdsManager has no instance this accessor yields an empty string, which the parsers treat as
// nothing to read.
std::string RemoteString(std::string AdsManager::*field) { return AdsManager::Ins ? (*AdsManager::Ins).*field : ""; }

}  // namespace

void GrandManager::FetchEventUnlockLevel() {
  eventUnlockLevelConfigData = ConfigHolder::EventUnlockLevelConfigData{};
  std::string text = RemoteString(&AdsManager::eventUnlockLevelConfigString);
  if (text.empty()) return;
  ConfigHolder::EventUnlockLevelConfigData parsed;
  std::string error;
  switch (ReadRemoteRecord(text, parsed, error)) {
    case engine::JsonStatus::Ok:
      eventUnlockLevelConfigData = parsed;
      engine::Debug::Log("Fetch Event Unlock Level config thanh cong roi cac bac oi");
      break;
    case engine::JsonStatus::NoRecord:
      break;
    case engine::JsonStatus::Failed:
      engine::Debug::LogError("KO fetch dc Event Unlock Level config r, vo van that: " + error);
      break;
  }
}

void GrandManager::FetchResourceConfig(const std::function<void(const StartResourcesConfig&)>& onSuccess) {
  resourcesConfig = StartResourcesConfig{};
  std::string text = RemoteString(&AdsManager::startResourcesConfigString);
  if (text.empty()) return;
  StartResourcesConfig parsed;
  std::string error;
  switch (ReadRemoteRecord(text, parsed, error)) {
    case engine::JsonStatus::Ok: {
      bool clamped = false;
      for (int32_t* amount : {&parsed.gold, &parsed.refresh, &parsed.clear, &parsed.sort}) {
        // Each amount is held between 0 and kMaxGold. An amount of -5 becomes 0 and raises the
        // warning, while an amount already in range leaves clamped as it was.
        int32_t safe = std::clamp(*amount, 0, ConfigHolder::kMaxGold);
        clamped |= safe != *amount;
        *amount = safe;
      }
      if (clamped) engine::Debug::LogWarning("Start Resources config: amounts out of range were clamped");
      resourcesConfig = parsed;
      // The callback runs only on this path and after the assignment, so it sees the clamped
      // amounts that the member holds.
      if (onSuccess) onSuccess(resourcesConfig);
      engine::Debug::Log("Fetch Start Resources config thanh cong roi cac bac oi");
      break;
    }
    case engine::JsonStatus::NoRecord:
      break;
    case engine::JsonStatus::Failed:
      engine::Debug::LogError("KO fetch dc Start Resources config r, vo van that: " + error);
      break;
  }
}

void GrandManager::FetchSecretKey() {
  std::string text = RemoteString(&AdsManager::secretKey);
  if (text.empty()) return;
  std::optional<std::string> decoded = engine::Base64::DecodeToUtf8(text);
  if (!decoded) {
    engine::Debug::LogError("KO fetch dc secret key r, vo van that");
    return;
  }
  secretKey = std::move(*decoded);
  engine::Debug::Log("Fetch secret key thanh cong");
}
