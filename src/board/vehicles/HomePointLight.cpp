/*
 * Publishes positions as they stand at the call; a light moved later needs SetLight run again.
 */
#include "board/vehicles/HomePointLight.h"

#include "engine/media/Rendering.h"

void HomePointLight::SetLight() {
  for (size_t i = 0; i < lightTrans.size() && i < keys.size(); ++i) {
    if (!lightTrans[i]) continue;
    engine::Vector3 p = lightTrans[i]->position();
    engine::Shader::SetGlobalVector(keys[i], {p.x, p.y, p.z, 0});
  }
}
