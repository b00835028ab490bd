#pragma once
// HomePointLight: publishes the home scene's point lights to the shaders. When it starts, the
// global shader vector named keys[i] becomes (position of lightTrans[i], 0) for every light that
// has a key; a light without a key is skipped.
#include <string>
#include <vector>

#include "engine/core/Core.h"

class HomePointLight : public engine::MonoBehaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> lightTrans;
  std::vector<std::string> keys;

  void Start() override { SetLight(); }
  void SetLight();
};
