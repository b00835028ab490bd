/*
 * Encodes a picture from memory into a PNG file, giving libpng pointers to the caller's rows
 * instead of a copy of them, and reports success as a bool.
 */
#include "window/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"

namespace velorim::window {

bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  // The deleter closes the file on each return path below.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    engine::Debug::LogErrorFormat("Cannot write the picture {}", path);
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Filled before setjmp, so a jump back skips no destructor; each row starts width * 4 bytes
  // after the one above.
  std::vector<png_const_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[static_cast<size_t>(y)] = rgba + static_cast<size_t>(y) * width * 4;
  // libpng reports failures by jumping back here; nothing with a destructor lives in between.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    engine::Debug::LogErrorFormat("Cannot write the picture {}", path);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // A low level on zlib's scale of 0 to 9, trading file size for speed.
  png_set_compression_level(png, 3);
  png_write_info(png, info);
  png_write_image(png, const_cast<png_bytepp>(rows.data()));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace velorim::window
