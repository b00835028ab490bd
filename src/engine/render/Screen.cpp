/*
 * Keeps the current device in a per-engine state that the getters read directly. Both setters end
 * in SetDevice, which corrects the values, stores them, bumps the version and then notifies.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ScreenState : EngineService {
  ScreenDevice device;
  uint64_t version = 1;
  Event<> changed;
};

ScreenState& State() { return Engine::Get().Service<ScreenState>(); }

}  // namespace

int Screen::width() { return State().device.width; }
int Screen::height() { return State().device.height; }
float Screen::dpi() { return State().device.dpi; }
Rect Screen::safeArea() { return State().device.safeArea; }
const ScreenDevice& Screen::device() { return State().device; }
uint64_t Screen::version() { return State().version; }
Event<>& Screen::onChanged() { return State().changed; }

void Screen::SetDevice(const ScreenDevice& device) {
  ScreenDevice d = device;
  d.width = std::max(1, d.width);
  d.height = std::max(1, d.height);
  const float w = static_cast<float>(d.width), h = static_cast<float>(d.height);
  Rect s = d.safeArea;
  // On a screen 1000 wide, a safe area from -50 to 1200 becomes 0 to 1000. The far edges are
  // clamped from x0 and y0 upwards, so an inverted or fully outside area shrinks to zero size,
  // never negative.
  float x0 = std::clamp(s.xMin(), 0.0f, w), y0 = std::clamp(s.yMin(), 0.0f, h);
  float x1 = std::clamp(s.xMax(), x0, w), y1 = std::clamp(s.yMax(), y0, h);
  Rect clipped = Rect::MinMaxRect(x0, y0, x1, y1);
  if (!(clipped == s)) Debug::LogWarningFormat("Safe area outside the {}x{} screen, clipped", d.width, d.height);
  d.safeArea = clipped;
  ScreenState& st = State();
  // The state is stored before the event, so listeners already read the new size and version.
  st.device = d;
  ++st.version;
  st.changed.Invoke();
}

void Screen::SetResolution(int width, int height) {
  ScreenDevice d = State().device;
  d.width = width;
  d.height = height;
  d.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
  SetDevice(d);
}

}  // namespace engine
