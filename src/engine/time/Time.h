#pragma once
// Frame time, set by the engine at the start of each frame from its one clock.
// Game code may write timeScale, fixedDeltaTime and maximumDeltaTime; the rest are read-only.
namespace engine {

struct Time {
  static inline float deltaTime = 0.0f;             // scaled, clamped to maximumDeltaTime
  static inline float unscaledDeltaTime = 0.0f;     // clamped to maximumDeltaTime
  static inline double time = 0.0;                  // scaled seconds since start
  static inline double unscaledTime = 0.0;          // unscaled seconds since start
  static inline double realtimeSinceStartup = 0.0;  // clock seconds since start, not clamped
  static inline float timeScale = 1.0f;
  static inline int frameCount = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline double fixedTime = 0.0;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline bool inFixedTimeStep = false;

  /// Back to the start values (a new engine does this).
  static void Reset();
};

}  // namespace engine
