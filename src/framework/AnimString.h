/*
 * Turns animator parameter names into integer ids once, at static initialisation, so that callers
 * such as AnimSupreme can compare and set triggers by number instead of hashing a string at each
 * change. The members are inline, so all source files that include the header share one definition
 * of each id.
 */
#pragma once
// AnimString: the animator parameter ids the designers' animators use, each the animator's hash of
// its name (engine::Animator::StringToHash), computed once.
#include "engine/media/Animator.h"

struct AnimString {
  // The quoted text has to match the parameter name in the animator. A misspelt name still
  // compiles and simply yields a different id, so rename both sides together.
  static inline const int RUN = engine::Animator::StringToHash("Run");
  static inline const int IDLE = engine::Animator::StringToHash("Idle");
  static inline const int IDLE_1 = engine::Animator::StringToHash("Idle1");
  static inline const int ATTACK = engine::Animator::StringToHash("Attack");
  static inline const int DIE = engine::Animator::StringToHash("Die");
  static inline const int WIN = engine::Animator::StringToHash("Win");
  static inline const int GET_HIT = engine::Animator::StringToHash("GetHit");
  static inline const int WALK = engine::Animator::StringToHash("Walk");
  static inline const int JUMP = engine::Animator::StringToHash("Jump");
  static inline const int DANCE = engine::Animator::StringToHash("Dance");
  static inline const int DANCE_1 = engine::Animator::StringToHash("Dance1");
  static inline const int DANCE_2 = engine::Animator::StringToHash("Dance2");
  static inline const int DANCE_3 = engine::Animator::StringToHash("Dance3");
  static inline const int DANCE_4 = engine::Animator::StringToHash("Dance4");
  static inline const int DANCE_5 = engine::Animator::StringToHash("Dance5");
  static inline const int DANCE_6 = engine::Animator::StringToHash("Dance6");
  static inline const int DANCE_7 = engine::Animator::StringToHash("Dance7");
  static inline const int DANCE_8 = engine::Animator::StringToHash("Dance8");
  static inline const int DANCE_9 = engine::Animator::StringToHash("Dance9");
};
