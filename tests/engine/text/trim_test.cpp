// White-space trimming of UTF-8 text.
#include <gtest/gtest.h>

#include "engine/text/TextUtil.h"

namespace {

TEST(TextUtil, TrimWhiteSpaceTakesUnicodeSpacesFromBothEndsOnly) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"  a b  ", "a b"},
      {"\t\r\n x \v\f", "x"},
      {"\xC2\xA0"
       "a"
       "\xC2\xA0",
       "a"},  // U+00A0
      {"\xE2\x80\x83"
       "a"
       "\xE3\x80\x80",
       "a"},  // U+2003, U+3000
      {"\xE2\x80\x8B"
       "a",
       "\xE2\x80\x8B"
       "a"},  // U+200B is not white space
      {"a\xC2\xA0"
       "b",
       "a\xC2\xA0"
       "b"},                     // inner spaces stay
      {"\xC3\xA9", "\xC3\xA9"},  // é
      {"\xC2", "\xC2"},          // a broken sequence is not white space
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::TrimWhiteSpace(c.in), c.out) << c.in;
}

}  // namespace
