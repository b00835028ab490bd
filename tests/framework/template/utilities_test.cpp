// The template utilities: day and second counts, binary dates, number lists, natural order, the
// per-type cache, enumeration helpers and the template GameHelper.
#include "framework/template/Utilities.h"

#include <gtest/gtest.h>

#include "engine/media/Haptics.h"
#include "framework/template/CacheService.h"
#include "framework/template/GameHelper.h"
#include "framework/template/RandomBridge.h"
#include "framework/template/SystemEnum.h"
#include "framework/template/Vibration.h"
#include "support/Harness.h"

using namespace engine;
using Marrowick::TimeUnit;
using Marrowick::Utilities;

namespace {

// Checks the template helpers mostly by direct calls with fixed inputs: date spans and binary
// dates, number parsing, natural ordering, random picks, tweened moves, the per-type cache,
// device-time texts and vibration. Cases that depend on frames, real time or the device clock
// build a Harness first. Bad input is expected to yield an empty, zero or default result, and a
// LogCapture counts the warnings where they matter.
struct SpanCase {
  DateTime from;
  TimeUnit unit;
  int64_t expected;
};

TEST(TemplateUtilities, GetTimeSpawnFrom1970CountsWholeUnitsTowardZero) {
  // Noon on 31 December 1969 is -0.5 days and counts as 0, and noon the day before is -1.5 and
  // counts as -1; flooring would give -1 and -2. The last row exceeds 2147483647 and so needs the
  // 64-bit result.
  const SpanCase cases[] = {
      {DateTime(1970, 1, 2, 23, 59, 59), TimeUnit::Days, 1},
      {DateTime(1969, 12, 31, 12, 0, 0), TimeUnit::Days, 0},
      {DateTime(1969, 12, 30, 12, 0, 0), TimeUnit::Days, -1},
      {DateTime(1970, 1, 1, 0, 1, 30), TimeUnit::Seconds, 90},
      {DateTime(1970, 1, 1, 0, 1, 30), TimeUnit::Minutes, 1},
      {DateTime(1970, 1, 1, 5, 59, 0), TimeUnit::Hours, 5},
      {DateTime(1970, 1, 3, 0, 0, 0, DateTimeKind::Local), static_cast<TimeUnit>(9), 2},  // unknown: days
      {DateTime(2040, 1, 1), TimeUnit::Seconds, 2208988800LL},                            // past 2038
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utilities::GetTimeSpawnFrom1970(c.from, c.unit), c.expected) << c.from.ToString();
}

TEST(TemplateUtilities, BinaryDatesRoundTripPerKindAndRefuseBadText) {
  velorim::test::Harness h;
  // With an offset of two hours, confusing local and UTC dates would shift the ticks and fail the
  // comparison.
  h.SetUtcOffsetMinutes(120);
  for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
    DateTime d(2026, 3, 4, 5, 6, 7, kind);
    auto back = Utilities::ConvertFromBinaryToDateTime(Utilities::ConvertFromDateTimeToBinary(d));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Ticks(), d.Ticks());
    EXPECT_EQ(back->Kind(), kind);
  }
  LogCapture log;
  // In order: empty, not a number, trailing text, too large for 64 bits, and 2^62 - 1, which fits
  // in 64 bits but has more ticks than a date can hold.
  for (const char* bad : {"", "abc", "12x", "99999999999999999999", "4611686018427387903"}) {
    EXPECT_FALSE(Utilities::ConvertFromBinaryToDateTime(bad).has_value()) << bad;
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 5);
  // Spaces around the number are tolerated, unlike the trailing letter above.
  EXPECT_TRUE(Utilities::ConvertFromBinaryToDateTime(" 630822816000000000 ").has_value());
}

TEST(TemplateUtilities, NumberTexts) {
  // Pieces are trimmed, and those that are empty or not a number are left out without disturbing
  // the others.
  EXPECT_EQ(Utilities::ConvertToIntList(" 3, x,-4,,5 "), (std::vector<int>{3, -4, 5}));
  // 2147483648 is one more than int can hold and 1.5 is not whole, so only the signed 7 survives.
  EXPECT_EQ(Utilities::ConvertToIntList("2147483648,+7,1.5"), (std::vector<int>{7}));
  EXPECT_EQ(Utilities::ExtractNumber("Level12b"), 12);
  // Digits count only after some leading text, so a string that starts with a digit gives 0.
  EXPECT_EQ(Utilities::ExtractNumber("12b"), 0);
  EXPECT_EQ(Utilities::ExtractNumber("Level"), 0);
  LogCapture log;
  // Eleven digits overflow int; the result falls back to 0 and one warning is logged.
  EXPECT_EQ(Utilities::ExtractNumber("a99999999999"), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  // Plain text order would put "item10" first because '1' sorts before '2'. Digit runs are
  // compared as numbers, which also makes 01 equal to 1.
  EXPECT_LT(Utilities::NaturalCompare("item2", "item10"), 0);
  EXPECT_EQ(Utilities::NaturalCompare("a01", "a1"), 0);
  // A run already this long is neither padded nor cut.
  EXPECT_EQ(Utilities::PadNumbers("x12345678901y"), "x12345678901y");
  // (5 - 0) / (20 - 0) = 0.25, the position of the value within its range.
  EXPECT_FLOAT_EQ(Utilities::LinearFunction(5, 0, 20), 0.25f);
}

TEST(TemplateUtilities, RemoveEveryEqualElementKeepingOrder) {
  std::deque<int> q{1, 7, 2, 7, 3};
  Utilities::Remove(q, 7);
  EXPECT_EQ(q, (std::deque<int>{1, 2, 3}));
}

TEST(TemplateUtilities, RandomIdsAndSprites) {
  velorim::test::Harness h;
  std::string id = Utilities::GetRandomID();
  // Asserted rather than expected, because the next lines index into the string.
  ASSERT_EQ(id.size(), 36u);
  EXPECT_EQ(id[8], '-');
  // Index 14 is the version digit of a UUID in text form; 4 marks a random one.
  EXPECT_EQ(id[14], '4');
  EXPECT_NE(id, Utilities::GetRandomID());
  std::vector<Sprite*> sprites{Sprite::Named("icon10"), Sprite::Named("icon2"), Sprite::Named("icon1")};
  Utilities::SortSprites(sprites);
  EXPECT_EQ(sprites[0]->name, "icon1");
  EXPECT_EQ(sprites[2]->name, "icon10");
  EXPECT_EQ(Utilities::GetMaxEnum<TimeUnit>(), TimeUnit::Days);
  EXPECT_EQ(BaseSystem::SystemEnum::GetEnumLength<TimeUnit>(), 4);
  for (int i = 0; i < 20; ++i) {
    int v = static_cast<int>(BaseSystem::SystemEnum::RandomInside<TimeUnit>());
    EXPECT_TRUE(v >= 0 && v <= 3);
  }
  int r = BaseSystem::RandomBridge::Range(0, 3);
  // The upper bound is exclusive, so 3 itself must not appear.
  EXPECT_TRUE(r >= 0 && r < 3);
}

TEST(TemplateUtilities, SizeHeightAndDelayTask) {
  velorim::test::Harness h;
  auto* g = GameObject::CreateWith<RectTransform>("rect");
  auto* rect = static_cast<RectTransform*>(g->transform());
  rect->SetSizeDelta({40, 10});
  Utilities::SetSizeHeight(rect, 25);
  EXPECT_EQ(rect->sizeDelta(), (Vector2{40, 25}));
  // At scale 0 a delay in game time would never end, so the callback can run only if DelayTask
  // waits in real time.
  Time::timeScale = 0.0f;
  bool ran = false;
  Utilities::DelayTask(0.5f, [&ran] { ran = true; });
  // A null callback has to survive its delay without being called.
  Utilities::DelayTask(0.1f, nullptr);
  h.RunFor(0.6);
  EXPECT_TRUE(ran);  // real time, not frozen by the time scale
  Time::timeScale = 1.0f;
}

TEST(TemplateUtilities, AnimationLengthsAndRectangleMoves) {
  velorim::test::Harness h;
  auto* animator = GameObject::Create("anim")->AddComponent<Animator>();
  // No controller is assigned yet, and the length is 0 instead of an error.
  EXPECT_EQ(Utilities::GetAnimationDuration(animator), 0.0f);
  animator->runtimeAnimatorController = RuntimeAnimatorController::Create("ctrl");
  animator->runtimeAnimatorController->AddClip("idle", 1.5f).AddClip("jump", 0.75f);
  EXPECT_FLOAT_EQ(Utilities::GetAnimationDuration(animator), 1.5f);
  EXPECT_FLOAT_EQ(Utilities::GetAnimationDuration(animator, "jump"), 0.75f);
  EXPECT_FLOAT_EQ(Utilities::GetAnimationDuration(animator, "none"), 0.0f);

  auto* root = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("root")->transform());
  root->SetSizeDelta({200, 100});
  auto* from = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("from", root)->transform());
  auto* to = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("to", root)->transform());
  // Both rectangles share one parent and the same default anchoring, so converting the position
  // must give (30, -10) unchanged.
  to->SetAnchoredPosition({30, -10});
  Vector2 p = Utilities::ConvertAnchoredPositionAsIfSameParent(to, from);
  EXPECT_NEAR(p.x, 30, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
  bool done = false;
  // The move takes 0.5 s, so 0.6 s of frames covers it, and the completion callback must have run
  // by then.
  Utilities::MoveRectBetweenCanvas(from, to, nullptr, 0.5f).OnComplete([&done] { done = true; });
  h.RunFor(0.6);
  EXPECT_TRUE(done);
  EXPECT_NEAR(from->position().x, to->position().x, 1e-3);
}

struct Counter {
  int n = 0;
};

TEST(TemplateCache, GetOrSetCallsTheFactoryOnceWhileStored) {
  Marrowick::Scripts::Utilities::CacheService cache;
  int calls = 0;
  auto factory = [&calls] {
    ++calls;
    return Counter{7};
  };
  EXPECT_EQ(cache.GetOrSet<Counter>(factory).n, 7);
  EXPECT_EQ(cache.GetOrSet<Counter>(factory).n, 7);
  EXPECT_EQ(calls, 1);
  // Removing the entry makes the next GetOrSet call the factory again, which brings the count to
  // 2.
  cache.Remove<Counter>();
  cache.GetOrSet<Counter>(factory);
  EXPECT_EQ(calls, 2);
  Counter out{99};
  // Entries are kept per type, so a stored Counter is not found as an int even though an int is
  // all it contains.
  EXPECT_FALSE(cache.TryGet<int>(reinterpret_cast<int&>(out.n)));
  // With nothing stored the argument comes back as the default; after Set the stored 3 takes
  // precedence over it.
  EXPECT_EQ(cache.Get<int>(5), 5);
  cache.Set<int>(3);
  EXPECT_EQ(cache.Get<int>(5), 3);
  cache.Clear();
  EXPECT_EQ(cache.Count(), 0u);
}

TEST(TemplateGameHelper, SixtyFourBitSecondsAndTexts) {
  velorim::test::Harness h;
  h.SetDeviceUtc(2040, 1, 1);
  EXPECT_EQ(BaseSystem::GameHelper::CurrentTimeInSecond(), 2208988800LL);
  // 2208988800 / 86400 = 25567 whole days.
  EXPECT_EQ(BaseSystem::GameHelper::GetDayNow(), 25567);
  EXPECT_EQ(BaseSystem::GameHelper::FormatTimeMMSS(605), "10:05");
  EXPECT_EQ(BaseSystem::GameHelper::FormatTimeHHMMSS(3909), "01:05:09");
  EXPECT_FLOAT_EQ(BaseSystem::GameHelper::Lerp(1, 2, 5), 2);
  EXPECT_FLOAT_EQ(BaseSystem::GameHelper::Lerp(5, 2, 1), 4);
  // The target lies straight up, and that direction counts as 0 degrees.
  EXPECT_NEAR(BaseSystem::GameHelper::GetAngle(Vector3{0, 0, 0}, Vector3{0, 1, 0}), 0.0f, 1e-4);
  auto* parent = GameObject::Create("parent");
  for (int i = 0; i < 3; ++i) GameObject::Create("c")->transform()->SetParent(parent->transform());
  EXPECT_EQ(BaseSystem::GameHelper::GetAllChilds(parent->transform()).size(), 3u);
  BaseSystem::GameHelper::DestroyAllChildren(parent->transform());
  // The child count is read one frame after the call, when the destruction has taken effect.
  h.RunFrames(1);
  EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST(TemplateVibration, CallsTheVibratorService) {
  velorim::test::Harness h;
  Marrowick::Scripts::Utilities::Vibration::Vibrate(40);
  Marrowick::Scripts::Utilities::Vibration::Cancel();
  // Both the vibration and the cancel leave an entry in the log, in call order.
  ASSERT_EQ(HapticsLog::Get().vibrator.size(), 2u);
  EXPECT_EQ(HapticsLog::Get().vibrator[0].milliseconds, 40);
}

}  // namespace
