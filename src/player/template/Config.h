#pragma once
// BaseSystem::Config: the suffix of the key-value wrapper's keys.
namespace BaseSystem {

class Config {
 public:
  static constexpr const char* sub_key = "Data";
};

}  // namespace BaseSystem
