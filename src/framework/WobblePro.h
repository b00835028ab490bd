#pragma once
// WobblePro: liquid wobble of a container mesh, written to rend's material as "_Wx" and "_Wz".
// Enabled: time = 0.5, every other state value zero. Each frame (dt = scaled frame time): the
// amounts to add ease toward 0 by clamp01(dt * Recovery); the wobble is amount * sin(2 pi
// wobbleSpeed * time); the change of the local Euler angles since the last frame feeds the amounts
// (0.62 * angle change * MaxWobble, clamped to +-MaxWobble; z turns wobble x, x turns wobble z).
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"

class WobblePro : public engine::MonoBehaviour {
 public:
  static constexpr const char* WobbleX = "_Wx";
  static constexpr const char* WobbleZ = "_Wz";

  engine::Ref<engine::Renderer> rend;
  float MaxWobble = 0.03f;
  float wobbleSpeed = 1.0f;
  float Recovery = 1.0f;

  float time = 0.5f;
  float wobbleAmountToAddX = 0.0f;
  float wobbleAmountToAddZ = 0.0f;
  float wobbleX = 0.0f;
  float wobbleZ = 0.0f;
  float pulse = 0.0f;
  engine::Vector3 lastRot;
  engine::Vector3 angularVelocity;
  engine::Vector3 lastPos;

  void OnEnable() override;
  void Update() override;
};
