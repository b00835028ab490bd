#pragma once
// The window front end (SDL2): runs the engine on the real clock, pumps the window's events into
// the engine and draws what the render hooks ask for.
#include "engine/core/Engine.h"

namespace velorim::window {

/// Opens the window and runs frames until it is closed (or `maxFrames` frames when >= 0).
/// Returns the process exit code.
int Run(engine::Engine& engine, int maxFrames);

}  // namespace velorim::window
