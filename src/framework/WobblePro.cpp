/*
 * Turns a container's rotation changes into a decaying sine wobble on its material. Update writes
 * the material before it measures the rotation, so a turn first shows in the following frame.
 */
#include "framework/WobblePro.h"

#include <cmath>

using namespace engine;

void WobblePro::OnEnable() {
  time = 0.5f;
  wobbleAmountToAddX = wobbleAmountToAddZ = wobbleX = wobbleZ = pulse = 0.0f;
  lastRot = angularVelocity = lastPos = Vector3::zero();
}

void WobblePro::Update() {
  const float dt = Time::deltaTime;
  time += dt;
  const float recover = Mathf::Clamp01(dt * Recovery);
  wobbleAmountToAddX = Mathf::Lerp(wobbleAmountToAddX, 0.0f, recover);
  wobbleAmountToAddZ = Mathf::Lerp(wobbleAmountToAddZ, 0.0f, recover);
  pulse = 2.0f * Mathf::PI * wobbleSpeed;
  wobbleX = wobbleAmountToAddX * std::sin(pulse * time);
  wobbleZ = wobbleAmountToAddZ * std::sin(pulse * time);
  if (rend) {
    if (Material* m = rend->material()) {
      m->SetFloat(WobbleX, wobbleX);
      m->SetFloat(WobbleZ, wobbleZ);
    }
  }
  const Vector3 euler = transform()->localEulerAngles();
  angularVelocity = euler - lastRot;
  // The clamp limits what one frame adds, not the running sum. With MaxWobble 0.03, a change of 1
  // adds 0.0186, while 10 would give 0.186 and adds 0.03.
  wobbleAmountToAddX += Mathf::Clamp(0.62f * angularVelocity.z * MaxWobble, -MaxWobble, MaxWobble);
  wobbleAmountToAddZ += Mathf::Clamp(0.62f * angularVelocity.x * MaxWobble, -MaxWobble, MaxWobble);
  lastPos = transform()->position();
  lastRot = euler;
}
