#include "monetisation/AdsManager.h"

#include "services/ConfigHolder.h"

void AdsManager::Awake() { Ins = this; }

void AdsManager::LevelHardnessConfig(const std::string& value) {
  levelHardnessConfigString = value;
  if (ConfigHolder::cur) ConfigHolder::cur->highWeightConfig.ConfigString(value);
}

void AdsManager::HardnessConfigString(const std::string& value) {
  hardnessConfigString = value;
  if (ConfigHolder::cur) ConfigHolder::cur->hardnessConfig.ConfigString(value);
}

void AdsManager::MapConfig(const std::string& value) {
  mapConfigString = value;
  if (ConfigHolder::cur) ConfigHolder::cur->mapConfigData.ConfigString(value);
}
