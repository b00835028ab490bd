#pragma once
// Marrowick::Utilities: the template framework's static helpers for dates, number lists, natural
// sorting, identifiers, screen rectangles and small collection tasks. The competitive events and
// the rewarded-ad day check count days and seconds with GetTimeSpawnFrom1970; the travel offer
// sizes its items with SetSizeHeight. Main thread only.
//
// Bad input never throws: ConvertFromBinaryToDateTime of a text that is not a 64-bit integer or
// whose ticks are out of range gives no date; ExtractNumber past 32 bits gives 0; both log a line.
// Enumeration helpers read a type's members through EnumValues(E{}) found by argument-dependent
// lookup (a constexpr array in declaration order).
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"
#include "engine/text/DateTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/template/TimeUnit.h"

namespace Marrowick {

class Utilities {
 public:
  using TimeUnit = Marrowick::TimeUnit;

  /// Whole units from 1970-01-01 00:00 to `from` on `from`'s own clock (no zone conversion),
  /// truncated toward zero (before 1970: negative, toward zero). Unknown units count days.
  static int64_t GetTimeSpawnFrom1970(engine::DateTime from, TimeUnit timeUnit = TimeUnit::Days);
  static engine::TimeSpan GetTimeSpawn(engine::DateTime dateTime1, engine::DateTime dateTime2) {
    return dateTime2 - dateTime1;
  }
  /// The device-local date-time of a Unix time in seconds.
  static engine::DateTime GetDateTime(int64_t time);
  /// `dateTime` = Unix seconds of `time` (UTC taken as UTC, any other kind as device-local).
  static void SetDateTime(int64_t& dateTime, engine::DateTime time) { dateTime = time.ToUnixTimeSeconds(); }
  /// The 64-bit date form as decimal text.
  static std::string ConvertFromDateTimeToBinary(engine::DateTime time);
  /// The date of a decimal 64-bit date form (white space around it allowed); no date otherwise.
  static std::optional<engine::DateTime> ConvertFromBinaryToDateTime(std::string_view savedStartTimeString);
  /// Split at ",", each piece trimmed; pieces that are not 32-bit integers dropped.
  static std::vector<int> ConvertToIntList(std::string_view input);
  /// The digits after the leading ASCII letters ("^[a-zA-Z]+(\d+)"); 0 without a match.
  static int ExtractNumber(std::string_view input);
  /// Every run of digits left-padded with "0" to 10 characters.
  static std::string PadNumbers(std::string_view input);
  /// Ordinal comparison of the padded texts: negative, 0 or positive.
  static int NaturalCompare(std::string_view a, std::string_view b);
  static void SortSprites(std::vector<engine::Sprite*>& sprites);
  /// 32 lower-case hex digits grouped 8-4-4-4-12 (a version-4 identifier from the engine's generator).
  static std::string GetRandomID();
  static float LinearFunction(float input, float min, float max) { return (input - min) / (max - min); }
  /// Length of the first controller clip (or of the first clip named `animClipName`); 0 when none.
  static float GetAnimationDuration(const engine::Animator* animator,
                                    std::optional<std::string> animClipName = std::nullopt);

  template <class E>
  static E GetMaxEnum() {
    constexpr auto values = EnumValues(E{});
    E best = values[0];
    for (E v : values)
      if (v > best) best = v;
    return best;
  }

  /// Removes every element equal to `itemToRemove`, keeping the order of the rest.
  template <class T>
  static void Remove(std::deque<T>& queue, const T& itemToRemove) {
    queue.erase(std::remove(queue.begin(), queue.end(), itemToRemove), queue.end());
  }

  static void SetSizeHeight(engine::RectTransform* rect, float height);
  /// `task` after `delay` s of real time (a delayed call that ignores the time scale).
  static engine::Tween DelayTask(float delay, std::function<void()> task);
  static engine::Tween MoveRectBetweenCanvas(engine::RectTransform* fromRect, engine::RectTransform* toRect,
                                             engine::Canvas* fromCanvas, float duration = 0.5f,
                                             engine::Ease ease = engine::Ease::InOutQuad);
  static engine::Tween MoveRectBetweenDifCanvas(engine::RectTransform* fromRect, engine::RectTransform* toRect,
                                                engine::Canvas* fromCanvas, engine::Canvas* toCanvas,
                                                std::function<void()> OnComplete = nullptr, float duration = 0.5f,
                                                engine::Ease ease = engine::Ease::InOutQuad);
  static engine::Tween MoveRectBetweenOverlayToCameraCanvas(engine::RectTransform* fromRect,
                                                            engine::RectTransform* toRect, engine::Canvas* fromCanvas,
                                                            engine::Canvas* toCanvas,
                                                            std::function<void()> OnComplete = nullptr,
                                                            float duration = 0.5f,
                                                            engine::Ease ease = engine::Ease::InOutQuad);
  /// The anchored position `target` needs to sit where `source` is: source's position in target's
  /// parent, from the parent's lower-left corner, minus the parent's size times
  /// lerp(anchorMin, anchorMax, clamped pivot) of target.
  static engine::Vector2 ConvertAnchoredPositionAsIfSameParent(engine::RectTransform* source,
                                                               engine::RectTransform* target);
  static engine::Vector2 ConvertAnchoredPositionToParent(engine::RectTransform* source, engine::RectTransform* parent);

 private:
  static engine::Tween MoveBetween(engine::RectTransform* fromRect, engine::RectTransform* toRect,
                                   engine::Canvas* fromCanvas, engine::Canvas* toCanvas,
                                   std::function<void()> onComplete, float duration, engine::Ease ease, bool log);
};

}  // namespace Marrowick
