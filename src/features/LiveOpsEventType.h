#pragma once
// LiveOpsEventType: the running events whose progress a level exit can cost; indexes the warning
// panels of CanvasWinstreakLoseNoff.
#include <cstdint>
#include <string>

enum class LiveOpsEventType : int32_t { WinStreak = 0, LavaQuest = 1 };

/// The value's name as logs write it ("WinStreak", "LavaQuest"; the number for any other value).
inline std::string LiveOpsEventTypeName(LiveOpsEventType type) {
  switch (type) {
    case LiveOpsEventType::WinStreak:
      return "WinStreak";
    case LiveOpsEventType::LavaQuest:
      return "LavaQuest";
  }
  return std::to_string(static_cast<int32_t>(type));
}
