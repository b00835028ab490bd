#pragma once
// RGBA colour with float channels in [0, 1] (not clamped on arithmetic), and the 8-bit form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  static Color Lerp(const Color& x, const Color& y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  /// Hue, saturation, value in [0, 1].
  static void RGBToHSV(const Color& c, float& h, float& s, float& v);
  static Color HSVToRGB(float h, float s, float v);
  /// "#RGB", "#RRGGBB", "#RRGGBBAA" (or the same without '#'); empty on a malformed text.
  static std::optional<Color> ParseHtml(std::string_view text);
  /// "RRGGBB" upper-case hex, as the engine's colour utility writes it.
  std::string ToHtmlRGB() const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color& o) const {
    return Mathf::Abs(r - o.r) < 1e-5f && Mathf::Abs(g - o.g) < 1e-5f && Mathf::Abs(b - o.b) < 1e-5f &&
           Mathf::Abs(a - o.a) < 1e-5f;
  }
  bool operator!=(const Color& o) const { return !(*this == o); }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Color32(const Color& c);  // NOLINT: implicit like the engine's
  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }  // NOLINT
  constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
