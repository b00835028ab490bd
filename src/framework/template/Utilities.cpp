/*
 * Converts dates and number texts, orders sprites by name and moves rectangles between coordinate
 * spaces with tweens. ConvertToIntList and ConvertFromBinaryToDateTime share ParseInteger, which
 * takes a text only as a whole, while ExtractNumber picks digits out of a longer one. SortSprites
 * orders through NaturalCompare, which compares the texts PadNumbers makes. The two moves between
 * different canvases share MoveBetween, which goes through screen space, and both
 * anchored-position conversions share AnchoredFor.
 */
#include "framework/template/Utilities.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransformUtility.h"

using engine::DateTime;

namespace Marrowick {

namespace {

// The result is a view into the caller's characters, so it is valid only as long as they are.
std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

/// A whole integer text with an optional sign; false for anything else or out of range.
template <class I>
bool ParseInteger(std::string_view s, I& out) {
  s = Trim(s);
  // from_chars accepts a leading minus but no plus, so the plus is taken off here. Without the
  // second test "+-5" would read as -5.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return false;
  }
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Stopping short of the end means trailing characters, so "12a" fails although 12 was read.
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Divides the tick span by the ticks of one unit: 1970-01-02 12:00 gives 1 in days, 36 in hours
// and 2160 in minutes.
int64_t Utilities::GetTimeSpawnFrom1970(DateTime from, TimeUnit timeUnit) {
  int64_t span = from.Ticks() - engine::kUnixEpochTicks;
  int64_t unit = engine::kTicksPerDay;
  switch (timeUnit) {
    case TimeUnit::Seconds:
      unit = engine::kTicksPerSecond;
      break;
    case TimeUnit::Minutes:
      unit = 60 * engine::kTicksPerSecond;
      break;
    case TimeUnit::Hours:
      unit = 3600 * engine::kTicksPerSecond;
      break;
    default:
      break;
  }
  return span / unit;  // C++ division truncates toward zero
}

DateTime Utilities::GetDateTime(int64_t time) { return DateTime::FromUnixTimeSeconds(time).ToLocalTime(); }

std::string Utilities::ConvertFromDateTimeToBinary(DateTime time) { return std::to_string(time.ToBinary()); }

std::optional<DateTime> Utilities::ConvertFromBinaryToDateTime(std::string_view savedStartTimeString) {
  int64_t binary = 0;
  if (!ParseInteger(savedStartTimeString, binary)) {
    // Logs the length only, not the saved text itself.
    engine::Debug::LogWarningFormat("Utilities: a saved date is not a 64-bit number ({} characters), no date",
                                    savedStartTimeString.size());
    return std::nullopt;
  }
  auto date = DateTime::TryFromBinary(binary);
  if (!date) engine::Debug::LogWarningFormat("Utilities: the saved date {} is out of range, no date", binary);
  return date;
}

// Dropped pieces leave no gap, so an index in the result need not match the piece's position: "1,
// x,,3" gives 1 and 3. Empty input gives an empty list.
std::vector<int> Utilities::ConvertToIntList(std::string_view input) {
  std::vector<int> out;
  size_t start = 0;
  for (;;) {
    size_t comma = input.find(',', start);
    std::string_view piece =
        input.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    int value = 0;
    if (ParseInteger(piece, value)) out.push_back(value);
    // Tested after the piece is parsed, so the text behind the last comma is read too.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

// "Level12b3" gives 12, while "12" and "a_5" give 0, as does "a0"; a caller can't tell a real 0
// from no match.
int Utilities::ExtractNumber(std::string_view input) {
  size_t i = 0;
  while (i < input.size() && IsAsciiLetter(input[i])) ++i;
  if (i == 0) return 0;
  size_t digits = i;
  while (digits < input.size() && IsDigit(input[digits])) ++digits;
  if (digits == i) return 0;
  int value = 0;
  std::string_view number = input.substr(i, digits - i);
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc()) {
    engine::Debug::LogWarningFormat("Utilities: the number after the letters has {} digits, past 32 bits: 0",
                                    number.size());
    return 0;
  }
  return value;
}

std::string Utilities::PadNumbers(std::string_view input) {
  std::string out;
  out.reserve(input.size() + 16);
  size_t i = 0;
  while (i < input.size()) {
    if (!IsDigit(input[i])) {
      out += input[i++];
      continue;
    }
    size_t end = i;
    while (end < input.size() && IsDigit(input[end])) ++end;
    // Runs of 10 or more digits are copied as they are, so numbers longer than that are not lined
    // up by value.
    if (end - i < 10) out.append(10 - (end - i), '0');
    out.append(input.substr(i, end - i));
    i = end;
  }
  return out;
}

// Padding makes text order follow number order: "item2" becomes "item0000000002" and sorts before
// "item0000000010", though plain text puts "item10" first. "a1" and "a01" pad to the same text and
// compare equal.
int Utilities::NaturalCompare(std::string_view a, std::string_view b) {
  int c = PadNumbers(a).compare(PadNumbers(b));
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

void Utilities::SortSprites(std::vector<engine::Sprite*>& sprites) {
  // A null sprite counts as having an empty name, so it sorts to the front instead of being
  // dereferenced.
  auto nameOf = [](const engine::Sprite* s) { return s ? std::string_view(s->name) : std::string_view(); };
  // The stable sort keeps names that compare equal, such as "a1" and "a01", in their incoming
  // order.
  std::stable_sort(sprites.begin(), sprites.end(), [&](const engine::Sprite* x, const engine::Sprite* y) {
    return NaturalCompare(nameOf(x), nameOf(y)) < 0;
  });
}

std::string Utilities::GetRandomID() {
  uint32_t w[4];
  for (auto& x : w) x = engine::Random::NextUInt();
  // The low half of w[1] prints as the third group, so that group starts with 4.
  w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  // The top two bits of w[2] become 10, so the fourth group starts with 8, 9, a or b.
  w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 10
  // 32 hex digits, 4 hyphens and the closing zero make 37.
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                w[2] & 0xFFFFu, w[3]);
  return buf;
}

float Utilities::GetAnimationDuration(const engine::Animator* animator, std::optional<std::string> animClipName) {
  if (!animator || !animator->runtimeAnimatorController) return 0.0f;
  for (const auto& clip : animator->runtimeAnimatorController->animationClips) {
    if (!clip) continue;
    // No name takes the first non-null clip; a given name must match exactly, case included.
    if (!animClipName || clip->name == *animClipName) return clip->length;
  }
  return 0.0f;
}

void Utilities::SetSizeHeight(engine::RectTransform* rect, float height) {
  if (!rect) return;
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

engine::Tween Utilities::DelayTask(float delay, std::function<void()> task) {
  return engine::Tweens::DelayedCall(
      delay,
      [task = std::move(task)] {
        // An empty task is allowed: the tween still runs its delay and then does nothing.
        if (task) task();
      },
      true);
}

engine::Tween Utilities::MoveRectBetweenCanvas(engine::RectTransform* fromRect, engine::RectTransform* toRect,
                                               engine::Canvas*, float duration, engine::Ease ease) {
  engine::Transform* parent = fromRect->parent();
  // LocalMove works in the parent's space, so the world position is converted first. It is read
  // once, so the tween does not follow toRect if that moves later.
  engine::Vector3 target = parent ? parent->InverseTransformPoint(toRect->position()) : toRect->position();
  return engine::Tweens::LocalMove(fromRect, target, duration).SetEase(ease);
}

// Takes toRect's world position to a screen point through the target canvas's camera, then to a
// local point in fromCanvas's rectangle through that canvas's own camera. A missing canvas counts
// as having no camera.
engine::Tween Utilities::MoveBetween(engine::RectTransform* fromRect, engine::RectTransform* toRect,
                                     engine::Canvas* fromCanvas, engine::Canvas* toCanvas,
                                     std::function<void()> onComplete, float duration, engine::Ease ease, bool log) {
  const engine::Camera* toCam = toCanvas ? toCanvas->worldCamera.get() : nullptr;
  const engine::Camera* fromCam = fromCanvas ? fromCanvas->worldCamera.get() : nullptr;
  engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(toCam, toRect->position());
  engine::Vector2 local{};
  auto* fromCanvasRect = fromCanvas ? dynamic_cast<engine::RectTransform*>(fromCanvas->transform()) : nullptr;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(fromCanvasRect, screen, fromCam, local);
  if (log)
    engine::Debug::LogFormat("Target Screen Point: ({:.2f}, {:.2f}), Target Local Point: ({:.2f}, {:.2f})", screen.x,
                             screen.y, local.x, local.y);
  // The point is relative to fromCanvas while LocalMove is relative to fromRect's parent, so the
  // two agree when fromRect sits directly under that canvas.
  return engine::Tweens::LocalMove(fromRect, engine::Vector3(local.x, local.y, 0.0f), duration)
      .SetEase(ease)
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

engine::Tween Utilities::MoveRectBetweenDifCanvas(engine::RectTransform* fromRect, engine::RectTransform* toRect,
                                                  engine::Canvas* fromCanvas, engine::Canvas* toCanvas,
                                                  std::function<void()> OnComplete, float duration, engine::Ease ease) {
  return MoveBetween(fromRect, toRect, fromCanvas, toCanvas, std::move(OnComplete), duration, ease, false);
}

// The same move as MoveRectBetweenDifCanvas, but the target points are also logged.
engine::Tween Utilities::MoveRectBetweenOverlayToCameraCanvas(engine::RectTransform* fromRect,
                                                              engine::RectTransform* toRect, engine::Canvas* fromCanvas,
                                                              engine::Canvas* toCanvas,
                                                              std::function<void()> OnComplete, float duration,
                                                              engine::Ease ease) {
  return MoveBetween(fromRect, toRect, fromCanvas, toCanvas, std::move(OnComplete), duration, ease, true);
}

namespace {

// Example: a parent 200 by 100 with a centred pivot has its corner at (-100, -50). A source at
// local (30, 20) gives (130, 70) for a target anchored at (0, 0), and (30, 20) for one anchored at
// (0.5, 0.5).
engine::Vector2 AnchoredFor(engine::RectTransform* source, engine::RectTransform* target, engine::Transform* space) {
  engine::Vector3 p = space ? space->InverseTransformPoint(source->position()) : source->position();
  auto* spaceRect = dynamic_cast<engine::RectTransform*>(space);
  engine::Rect area = spaceRect ? spaceRect->rect() : engine::Rect{};
  engine::Vector2 size = area.size();
  engine::Vector2 pivot = target->pivot();
  pivot.x = engine::Mathf::Clamp01(pivot.x);
  pivot.y = engine::Mathf::Clamp01(pivot.y);
  // For stretched anchors the pivot picks the reference point between them: anchors 0 and 1 with
  // pivot 0.25 give a quarter of the parent's width.
  float fx = engine::Mathf::Lerp(target->anchorMin().x, target->anchorMax().x, pivot.x);
  float fy = engine::Mathf::Lerp(target->anchorMin().y, target->anchorMax().y, pivot.y);
  // Measured from the parent's lower-left corner, wherever the parent's pivot is.
  return {p.x - area.x - size.x * fx, p.y - area.y - size.y * fy};
}

}  // namespace

engine::Vector2 Utilities::ConvertAnchoredPositionAsIfSameParent(engine::RectTransform* source,
                                                                 engine::RectTransform* target) {
  // For a target without a parent, the source's world position is used unconverted.
  return AnchoredFor(source, target, target->parent());
}

engine::Vector2 Utilities::ConvertAnchoredPositionToParent(engine::RectTransform* source,
                                                           engine::RectTransform* parent) {
  // Here parent serves twice: its rectangle is the space, and its own anchors and pivot give the
  // reference point.
  return AnchoredFor(source, parent, parent);
}

}  // namespace Marrowick
