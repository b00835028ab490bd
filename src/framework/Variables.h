/*
 * Holds constants only, with no behaviour or changing state. The literal values are compile-time
 * constants, while the shader ids at the end are computed during static initialisation by calling
 * the engine. Being inline, each id is one object shared by every file that includes this header.
 */
#pragma once
// Variables: the framework's shared constants. The text, tag, key and span constants are fixed at
// build time; the shader property ids are the engine's ids of their names (Shader::PropertyToID),
// computed once at start-up. rootDate (2020-01-01 00:00, unspecified kind) is the base of the day
// counters and of some saved time stamps.
#include <string_view>

#include "engine/media/Rendering.h"
#include "engine/text/DateTime.h"

class Variables {
 public:
  // The text constants are views of string literals, so they stay valid for the whole run and can
  // be stored without copying.
  static constexpr std::string_view PREF_KEY_LOAD_TIME_START = "PRF_LoadTime_Start";
  static constexpr std::string_view PREF_KEY_LOAD_TIME_END = "PRF_LoadTime_End";
  static constexpr std::string_view TAG_PLAYER = "Player";
  static constexpr std::string_view TAG_KEY = "Key";
  static constexpr std::string_view TAG_MINION = "Minion";
  // HH is the 24-hour clock, so five past two in the afternoon gives 14:05:00.
  static constexpr std::string_view TIME_FORMAT = "HH:mm:ss";
  // 14400 is 4 * 3600, four hours when counted in seconds like the spans below.
  static constexpr double TIME_SPIN_THRESHOLD = 14400.0;

  // Spans in seconds, held as double so that they fit second-based arithmetic without a cast. Each
  // is a plain product: 45 minutes is 45 * 60 = 2700 and a week is 7 * 86400 = 604800.
  // UnbiasedTime's AddTime methods write some of the same numbers out themselves, so a change here
  // does not reach them.
  static constexpr double TIME_SPACE_SECOND = 1;
  static constexpr double TIME_SPACE_MINUTE = 60;
  static constexpr double TIME_SPACE_5_MINUTE = 300;
  static constexpr double TIME_SPACE_HALF_HOUR = 1800;
  static constexpr double TIME_SPACE_45_MINUTE = 2700;
  static constexpr double TIME_SPACE_HOUR = 3600;
  static constexpr double TIME_SPACE_3_HOUR = 10800;
  static constexpr double TIME_SPACE_6_HOUR = 21600;
  static constexpr double TIME_SPACE_HALF_DAY = 43200;
  static constexpr double TIME_SPACE_DAY = 86400;
  static constexpr double TIME_SPACE_WEEK = 604800;

  // As custom number formats, "0" rounds to a whole number and "0.0" keeps one decimal: 2.71 gives
  // 3 and 2.7.
  static constexpr std::string_view TO_STRING_FLOAT_INT_FORMAT = "0";
  static constexpr std::string_view TO_STRING_FLOAT_ONE_DIGIT = "0.0";
  // The trailing space is part of the text, so a number can be appended directly, as in "Level
  // 12". VND has its space in front for the same reason.
  static constexpr std::string_view LEVEL = "Level ";
  static constexpr std::string_view MAX = "Max";
  static constexpr std::string_view SLASH = "/";
  static constexpr std::string_view MAX_LEVEL = "Max Level";
  static constexpr std::string_view VND = " VND";
  /// Puts the first inline icon before a rich text.
  static constexpr std::string_view PRE_ICON = "<sprite=0> ";
  // A bit mask, not a layer index: 128 is 1 << 7, the bit of layer 7.
  static constexpr int LAYER_MASK_DRAWABLE = 128;

  // These are property names, not ids like the constants at the end of the class, so they don't
  // fit a call that expects an int id.
  static constexpr std::string_view BLIT_DIRT_WIDTH = "_DirtWidth";
  static constexpr std::string_view BLIT_DIRT_HEIGHT = "_DirtHeight";
  static constexpr std::string_view BLIT_BRUSH_WIDTH = "_BrushWidth";
  static constexpr std::string_view BLIT_BRUSH_HEIGHT = "_BrushHeight";
  static constexpr std::string_view BLIT_POS = "_Pos";

  static constexpr int TIME_TICK_1 = 1;
  static constexpr int TIME_TICK_2 = 2;
  static constexpr int TIME_TICK_3 = 3;
  static constexpr int TIME_TICK_4 = 4;
  static constexpr int TIME_TICK_5 = 5;
  static constexpr int TIME_TICK_6 = 6;
  static constexpr int TIME_TICK_7 = 7;
  static constexpr int TIME_TICK_8 = 8;
  static constexpr int TIME_TICK_9 = 9;
  static constexpr int TIME_TICK_10 = 10;
  static constexpr int TIME_TICK_11 = 11;
  static constexpr int TIME_TICK_12 = 12;
  static constexpr int TIME_TICK_13 = 13;
  static constexpr int TIME_TICK_14 = 14;
  static constexpr int TIME_TICK_15 = 15;
  static constexpr int TIME_TICK_16 = 16;
  static constexpr int TIME_TICK_17 = 17;
  static constexpr int TIME_TICK_18 = 18;
  static constexpr int TIME_TICK_19 = 19;
  static constexpr int TIME_TICK_20 = 20;
  // Not the successor of the constant above: the run stops at 20 and this is 30, with no names for
  // 21 to 29.
  static constexpr int TIME_TICK_MAX = 30;

  /// 2020-01-01 00:00, unspecified kind.
  static constexpr engine::DateTime rootDate{637'134'336'000'000'000LL};

  // These ids are const but not constexpr, so they can't serve as case labels or template
  // arguments. They hold for the current run; the name, not the number, is what to save.
  static inline const int GLOBAL_PIXEL_COUNT = engine::Shader::PropertyToID("_PixelCount");
  static inline const int COMPUTE_PIX_COUNT = engine::Shader::PropertyToID("PixCount");
  static inline const int COMPUTE_MAIN_TEX = engine::Shader::PropertyToID("_MainTexCheck");
  static inline const int ALPHA = engine::Shader::PropertyToID("Alpha");
  // The names must match the shader's spelling exactly. "Fill" here and "_Fill" below are
  // different properties, and the constant's own name is no guide: TEXTURE stands for "Text".
  static inline const int FILL = engine::Shader::PropertyToID("Fill");
  static inline const int SPRITE_FILL = engine::Shader::PropertyToID("_Fill");
  static inline const int TEXTURE = engine::Shader::PropertyToID("Text");
  static inline const int IS_GRAY = engine::Shader::PropertyToID("IsGray");
  static inline const int MAIN_TEX = engine::Shader::PropertyToID("_MainTex");
  static inline const int COLOR = engine::Shader::PropertyToID("_Color");
  static inline const int COLOR_2 = engine::Shader::PropertyToID("_Color2");
  static inline const int FLOAT = engine::Shader::PropertyToID("_Float");
  static inline const int FLOAT_2 = engine::Shader::PropertyToID("_Float2");
  static inline const int ALBEDO = engine::Shader::PropertyToID("_Albedo");
  // By the usual shader convention the _ST suffix names a texture's tiling and offset vector, not
  // the texture itself.
  static inline const int MAIN_TEX_ST = engine::Shader::PropertyToID("_MainTex_ST");
  static inline const int GLB_COLOR = engine::Shader::PropertyToID("GLB_COLOR");
  static inline const int GLB_COLOR_2 = engine::Shader::PropertyToID("GLB_COLOR_2");
  static inline const int GLB_FLOAT = engine::Shader::PropertyToID("GLB_FLOAT");
  static inline const int GRAY_PER = engine::Shader::PropertyToID("_Gray_Per");
  static inline const int GLOBAL_RAINBOW_PER = engine::Shader::PropertyToID("_Global_Rainbow_Per");
};
