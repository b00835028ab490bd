#pragma once
// WritePng: an 8-bit RGBA picture (rows top first, 4 bytes a pixel) to a PNG file through libpng.
// False, with a logged reason, when the file cannot be written.
#include <cstdint>
#include <string>

namespace velorim::window {

bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height);

}  // namespace velorim::window
