/*
 * Gives each bar a private material and mirrors the clamped fill into it.
 */
#include "framework/ProgressBarPro.h"

void ProgressBarPro::Awake() {
  if (!image) return;
  engine::Material* shared = mat ? mat.get() : image->material.get();
  if (shared == nullptr) {
    engine::Debug::LogWarningFormat("ProgressBarPro on {}: neither the bar nor its image has a material", name());
    return;
  }
  mat = engine::Material::Instantiate(*shared);
  image->material = mat;
  // Writes the stored fill, so a value set before this point is not lost.
  mat->SetFloat(kFillProperty, fillAmount);
}

void ProgressBarPro::SetFillAmount(float value) {
  fillAmount = engine::Mathf::Clamp01(value);
  if (mat) mat->SetFloat(kFillProperty, fillAmount);
}
