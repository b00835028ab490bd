/*
 * Drives the JSON converters with a Record that mixes numbers, strings, an enum, lists, maps, a
 * nested record, an optional and a date. Text is compared literally when written, read through a
 * table of accepted and refused inputs, and sent both ways to show that values survive. Logged
 * errors are part of what is checked, so a LogCapture is created before the calls it has to
 * observe. JsonConvert appends to lists and merges maps, while JsonUtility replaces lists and
 * leaves maps alone. Cases that depend on local time set the harness's UTC offset first.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// The gap before 7 shows that enums travel by value: Blue is third in position, yet it is read
// from 7.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Inner {
  int a = 1;
  std::string s = "in";
  VELORIM_FIELDS(Inner, a, s)
  bool operator==(const Inner&) const = default;
};

// Defaults such as gold 300 and list {15, 25} differ from a plain zero or empty value, so a test
// can tell a member that was left alone from one that was reset.
struct Record {
  int gold = 300;
  bool flag = false;
  float volume = 1.0f;
  double ratio = 0.5;
  int64_t big = 0;
  std::string name = "player";
  Colour colour = Colour::Green;
  std::vector<int> list{15, 25};
  ArrayField<int> fixed{1, 2, 3};
  std::map<int, std::string> byLevel{{1, "one"}, {2, "two"}};
  std::map<std::string, int> counts{{"a", 1}};
  Inner inner;
  std::vector<Inner> inners;
  std::optional<int> maybe;
  DateTime when{2022, 1, 1};
  // The names follow declaration order, and the literal strings in the writing tests expect that
  // order. Adding or moving a field means updating this list and those strings together.
  VELORIM_FIELDS(Record, gold, flag, volume, ratio, big, name, colour, list, fixed, byLevel, counts, inner, inners,
                 maybe, when)
};

}  // namespace

TEST(JsonConvert, WritesFieldsInDeclarationOrder) {
  Record r;
  // This value needs all 64 bits; passing it through a double on the way out would change its last
  // digits.
  r.big = INT64_MIN + 5;
  r.maybe = 4;
  // A whole float still gets a fraction (1.0), integer map keys become quoted strings, and the
  // enum is written as its number.
  EXPECT_EQ(JsonConvert::SerializeObject(r),
            R"({"gold":300,"flag":false,"volume":1.0,"ratio":0.5,"big":-9223372036854775803,"name":"player",)"
            R"("colour":1,"list":[15,25],"fixed":[1,2,3],"byLevel":{"1":"one","2":"two"},"counts":{"a":1},)"
            R"("inner":{"a":1,"s":"in"},"inners":[],"maybe":4,"when":"2022-01-01T00:00:00"})");
  Inner bad;
  bad.s = "ok\xFF\xFEz";  // invalid UTF-8 never fails the output
  // The bytes FF and FE are replaced one by one with U+FFFD (EF BF BD), so two bad bytes give two
  // replacement characters and the z after them survives.
  EXPECT_EQ(JsonConvert::SerializeObject(bad), "{\"a\":1,\"s\":\"ok\xEF\xBF\xBD\xEF\xBF\xBDz\"}");
}

TEST(JsonConvert, ReadTable) {
  struct Case {
    const char* name;
    const char* text;
    bool record;  // a record comes out
    bool logged;  // an error line is written
    // Null for rows that expect no record, since the loop has nothing to hand over then.
    void (*check)(const Record&);
  } cases[] = {
      {"missing member keeps the constructor value", R"({"flag":true})", true, false,
       [](const Record& r) {
         EXPECT_EQ(r.gold, 300);
         EXPECT_TRUE(r.flag);
       }},
      {"unknown member is ignored", R"({"gold":5,"nothing":[1,{"x":2}]})", true, false,
       [](const Record& r) { EXPECT_EQ(r.gold, 5); }},
      {"wrong type fails", R"({"gold":"lots"})", false, true, nullptr},
      {"fraction into an integer fails", R"({"gold":1.5})", false, true, nullptr},
      {"whole number written as a fraction is that integer", R"({"gold":3.0,"big":-2e3})", true, false,
       [](const Record& r) {
         EXPECT_EQ(r.gold, 3);
         // An exponent is accepted as long as the result is whole: -2e3 is -2000.
         EXPECT_EQ(r.big, -2000);
       }},
      {"out of range fails", R"({"gold":4294967296})", false, true, nullptr},
      {"object into a string fails", R"({"name":{}})", false, true, nullptr},
      {"integer text converts", R"({"gold":"12","name":7,"flag":1})", true, false,
       [](const Record& r) {
         EXPECT_EQ(r.gold, 12);
         EXPECT_EQ(r.name, "7");
         EXPECT_TRUE(r.flag);
       }},
      {"null string reads as empty", R"({"name":null})", true, false, [](const Record& r) { EXPECT_EQ(r.name, ""); }},
      {"null number fails", R"({"gold":null})", false, true, nullptr},
      {"null list empties it, null record resets", R"({"list":null,"inner":null,"maybe":null})", true, false,
       [](const Record& r) {
         // Null clears the default {15, 25} instead of keeping it, unlike a member that is absent.
         EXPECT_TRUE(r.list.empty());
         EXPECT_EQ(r.inner, Inner{});
         EXPECT_FALSE(r.maybe);
       }},
      {"enum as integer", R"({"colour":7})", true, false, [](const Record& r) { EXPECT_EQ(r.colour, Colour::Blue); }},
      {"enum beyond 32 bits fails", R"({"colour":4294967296})", false, true, nullptr},
      {"int64 with the top bits set", R"({"big":-9223372036854775807})", true, false,
       [](const Record& r) { EXPECT_EQ(r.big, INT64_MIN + 1); }},
      {"int64 exact beyond doubles", R"({"big":9007199254740993})", true, false,
       [](const Record& r) { EXPECT_EQ(r.big, 9007199254740993LL); }},
      {"list appends to the defaults, fixed array replaces", R"({"list":[1],"fixed":[9]})", true, false,
       [](const Record& r) {
         // The default 15, 25 stays in front and the 1 from the text is added behind it.
         EXPECT_EQ(r.list, (std::vector<int>{15, 25, 1}));
         EXPECT_EQ(r.fixed, (std::vector<int>{9}));
       }},
      {"dictionary with integer keys merges", R"({"byLevel":{"2":"deux","-3":"minus"}})", true, false,
       [](const Record& r) {
         // Key 2 is overwritten, key 1 is kept from the defaults and -3 is added, so the merge
         // works key by key.
         EXPECT_EQ(r.byLevel, (std::map<int, std::string>{{-3, "minus"}, {1, "one"}, {2, "deux"}}));
       }},
      {"dictionary key that is not an integer fails", R"({"byLevel":{"x":"y"}})", false, true, nullptr},
      {"nested record keeps its own defaults", R"({"inner":{"s":"new"},"inners":[{"a":5}]})", true, false,
       [](const Record& r) {
         EXPECT_EQ(r.inner, (Inner{1, "new"}));
         ASSERT_EQ(r.inners.size(), 1u);
         // A new list element starts from Inner's own defaults, which is why s is "in" although
         // the text gives just a.
         EXPECT_EQ(r.inners[0], (Inner{5, "in"}));
       }},
      {"UTC date", R"({"when":"2024-03-05T10:15:30.1234567Z"})", true, false,
       [](const Record& r) {
         EXPECT_EQ(r.when.Kind(), DateTimeKind::Utc);
         // Seven fraction digits are whole ticks of 100 ns, so .1234567 s adds exactly 1234567
         // ticks.
         EXPECT_EQ(r.when.Ticks(), TicksFromCivil(2024, 3, 5, 10, 15, 30) + 1234567);
       }},
      {"local date", R"({"when":"2024-03-05T10:15:30+07:00"})", true, false,
       [](const Record& r) {
         EXPECT_EQ(r.when.Kind(), DateTimeKind::Local);
         EXPECT_EQ(r.when, DateTime(2024, 3, 5, 10, 15, 30));  // the test zone is UTC+7
       }},
      {"bad date fails", R"({"when":"yesterday"})", false, true, nullptr},
      {"invalid UTF-8 in the text fails cleanly", "{\"name\":\"a\xFF\"}", false, true, nullptr},
      {"truncated text fails", R"({"gold":5,"list":[1,)", false, true, nullptr},
      {"top level of another type fails", "[1,2]", false, true, nullptr},
      {"empty text is no record", "", false, false, nullptr},
      {"null is no record", " null ", false, false, nullptr},
      {"deep nesting is refused", nullptr, false, true, nullptr},
  };
  velorim::test::Harness h;
  // Must be set before the loop: the local date row carries +07:00, and its clock time stays
  // 10:15:30 because the zone matches.
  h.SetUtcOffsetMinutes(7 * 60);
  // Built at run time for the row whose text is null: 5000 nested arrays, which the reader has to
  // refuse with an error.
  std::string deep = "{\"inner\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture per row keeps one row's errors from counting for the next.
    LogCapture log;
    auto r = JsonConvert::DeserializeObject<Record>(c.text ? c.text : deep.c_str());
    EXPECT_EQ(r.has_value(), c.record);
    // Checked apart from the record, because empty text and null give no record and yet log
    // nothing.
    EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.logged);
    if (r && c.check) c.check(*r);
  }
}

TEST(JsonConvert, FailureNamesThePathAndKeepsTheTarget) {
  Record target;
  target.gold = 42;
  LogCapture log;
  // The good gold value comes before the bad member, so a reader that wrote straight into the
  // target would leave 1 there instead of 42. The reported path counts list elements from zero.
  EXPECT_EQ(JsonConvert::PopulateObject(R"({"gold":1,"inners":[{"a":1},{"a":"x"}]})", target), JsonStatus::Failed);
  EXPECT_EQ(target.gold, 42);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "inners[1].a"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Record"));
}

TEST(JsonConvert, RoundTripsValuesAndDates) {
  velorim::test::Harness h;
  // UTC-2:30 is both negative and not a whole hour, so the sign and the minutes of a written
  // offset are both exercised.
  h.SetUtcOffsetMinutes(-150);
  Record r;
  // The sum is not the double nearest to 0.3, so writing too few digits would show up in the exact
  // comparison below.
  r.ratio = 0.1 + 0.2;
  r.volume = 0.1f;
  r.big = static_cast<int64_t>(0xC000000000000123ULL);
  r.list.clear();
  r.byLevel = {{-7, "x"}};
  r.counts.clear();
  r.inners = {Inner{2, "b"}};
  for (DateTime d : {DateTime(2024, 2, 29, 23, 59, 59, DateTimeKind::Utc).AddTicks(1234567),
                     DateTime(2024, 6, 1, 10, 0, 0, DateTimeKind::Local), DateTime(2022, 1, 1)}) {
    r.when = d;
    std::string text = JsonConvert::SerializeObject(r);
    Record start;
    // Reading appends to lists and merges maps. Without these clears the default keys 1 and 2
    // would remain in byLevel and the comparison with {-7} would fail.
    start.list.clear();
    start.byLevel.clear();
    start.counts.clear();
    ASSERT_EQ(JsonConvert::PopulateObject(text, start), JsonStatus::Ok) << text;
    EXPECT_EQ(start.ratio, r.ratio);
    EXPECT_EQ(start.volume, r.volume);
    EXPECT_EQ(start.big, r.big);
    EXPECT_EQ(start.byLevel, r.byLevel);
    EXPECT_EQ(start.inners, r.inners);
    EXPECT_EQ(start.when, d) << text;
    // The kind is compared on its own, so a zone marker lost in the text is noticed too.
    EXPECT_EQ(start.when.Kind(), d.Kind());
    // The binary twin gives the same date back.
    EXPECT_EQ(DateTime::FromBinary(start.when.ToBinary()), d);
  }
  double specials[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (double s : specials) {
    r.ratio = s;
    auto back = JsonConvert::DeserializeObject<Record>(JsonConvert::SerializeObject(r));
    ASSERT_TRUE(back);
    // NaN is unequal to itself, so it is recognised with isnan, while the infinities are compared
    // by value and sign.
    EXPECT_EQ(std::isnan(back->ratio), std::isnan(s));
    if (!std::isnan(s)) {
      EXPECT_EQ(back->ratio, s);
    }
  }
}

TEST(JsonUtility, FieldByFieldTopLevelObjectsOnly) {
  Record r;
  r.list = {4};
  r.name = "";
  std::string text = JsonUtility::ToJson(r);
  // No dictionaries, dates or optionals; strings never null.
  EXPECT_EQ(text, R"({"gold":300,"flag":false,"volume":1.0,"ratio":0.5,"big":0,"name":"","colour":1,"list":[4],)"
                  R"("fixed":[1,2,3],"inner":{"a":1,"s":"in"},"inners":[]})");
  auto back = JsonUtility::FromJson<Record>(R"({"list":[8],"gold":2,"byLevel":{"9":"x"}})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->list, std::vector<int>{8});  // replaced, not appended
  EXPECT_EQ(back->gold, 2);
  // Still the default keys 1 and 2; key 9 from the text was passed over.
  EXPECT_EQ(back->byLevel.size(), 2u);  // maps are not read
  LogCapture log;
  EXPECT_FALSE(JsonUtility::FromJson<Record>("[]"));
  EXPECT_FALSE(JsonUtility::FromJson<Record>("{\"gold\":"));
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_FALSE(JsonUtility::FromJson<Record>(""));
  // The array and the cut-off object logged one error apiece; empty text also gives no record but
  // leaves the count at 2.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
