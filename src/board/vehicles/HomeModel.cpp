/*
 * Moves two rest points away from their reference points on tall screens. Awake works out the
 * ratio itself; a screen width of zero gives r = 0, so nothing moves.
 */
#include "board/vehicles/HomeModel.h"

#include "engine/render/Screen.h"

namespace Game::Scripts::Bus {

namespace {
constexpr float kWide = 1.7777778f;

void Stretch(const engine::Ref<engine::Transform>& point, const engine::Ref<engine::Transform>& ref, float k) {
  if (!point || !ref) return;
  // Scales only the offset from ref, so the direction stays: at k = 1.25 a point 4 away ends 5
  // away.
  point->SetPosition(ref->position() + (point->position() - ref->position()) * k);
}
}  // namespace

float HomeModel::StretchOf(int width, int height) {
  if (width <= 0) return 1;
  float r = static_cast<float>(height) / static_cast<float>(width);
  return r > kWide ? r / kWide : 1;
}

void HomeModel::Awake() {
  float r = engine::Screen::width() > 0
                ? static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width())
                : 0;
  if (!(r > kWide)) return;
  float k = r / kWide;
  Stretch(homeCamRestPoint, homeCamRefPoint, k);
  Stretch(tableRestPoint, tableRefPoint, k);
}

}  // namespace Game::Scripts::Bus
