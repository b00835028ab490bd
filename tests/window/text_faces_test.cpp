// The text cache's faces: every text of the 14 languages has a glyph in a loaded face, a string
// mixing scripts is drawn with a face per character, and wrapped CJK text breaks between
// characters. Offscreen (a software renderer on a surface); no display needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "window/TextCache.h"

namespace {

using velorim::window::TextCache;

class TextFacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr);
    cache_ = std::make_unique<TextCache>(sdl_);
    if (!cache_->ready()) GTEST_SKIP() << "no font installed";
  }
  void TearDown() override {
    cache_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  /// The alpha of `text` drawn white on black at the top left, row by row (width x height).
  std::vector<uint8_t> Drawn(const std::string& text, int px, int& w, int& h, int wrap = 0) {
    const TextCache::Entry* e = cache_->Get(text, px, wrap, TextCache::Align::Left);
    if (!e) return {};
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    SDL_Rect dst{0, 0, e->width, e->height};
    SDL_RenderCopy(sdl_, e->texture, nullptr, &dst);
    w = std::min(e->width, 400), h = std::min(e->height, 200);
    std::vector<uint32_t> px4(static_cast<size_t>(w * h));
    SDL_Rect area{0, 0, w, h};
    SDL_RenderReadPixels(sdl_, &area, SDL_PIXELFORMAT_RGBA32, px4.data(), w * 4);
    std::vector<uint8_t> out;
    for (uint32_t p : px4) out.push_back(static_cast<uint8_t>(p & 0xFF));  // R of RGBA32 in memory
    return out;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<TextCache> cache_;
};

std::string Hex(const std::vector<uint32_t>& cps) {
  std::string s;
  for (uint32_t cp : cps) s += " U+" + std::to_string(cp);
  return s;
}

TEST_F(TextFacesTest, EveryTextOfEveryLanguageHasItsGlyphsInALoadedFace) {
  int languages = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::string(VELORIM_ASSETS_DIR) + "/i18n")) {
    if (file.path().extension() != ".json") continue;
    ++languages;
    std::ifstream in(file.path());
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(table.is_discarded()) << file.path();
    int texts = 0;
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& j,
                                                                              const std::string& key) {
      if (j.is_string()) {
        ++texts;
        const std::vector<uint32_t> missing = cache_->Missing(j.get<std::string>());
        EXPECT_TRUE(missing.empty()) << file.path().filename() << " " << key << ":" << Hex(missing);
      } else if (j.is_object()) {
        for (const auto& [k, v] : j.items()) walk(v, k);
      } else if (j.is_array()) {
        for (const auto& v : j) walk(v, key);
      }
    };
    walk(table, "");
    EXPECT_GT(texts, 10) << file.path();
  }
  EXPECT_EQ(languages, 14);
}

TEST_F(TextFacesTest, CjkAndThaiCharactersAreGlyphsNotBoxes) {
  // Boxes would be the same picture for every character; glyphs differ, and so do their widths'
  // pictures between scripts.
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  for (const auto& [a, b] :
       std::vector<std::pair<std::string, std::string>>{{"日", "語"}, {"한", "국"}, {"中", "文"}, {"ไ", "ท"}}) {
    const std::vector<uint8_t> pa = Drawn(a, 40, w1, h1), pb = Drawn(b, 40, w2, h2);
    ASSERT_FALSE(pa.empty()) << a;
    EXPECT_TRUE(cache_->Missing(a + b).empty()) << a << b;
    EXPECT_TRUE(w1 != w2 || h1 != h2 || pa != pb) << a << " and " << b << " are drawn alike (boxes)";
  }
}

TEST_F(TextFacesTest, AMixedStringTakesAFacePerCharacterAndCjkWrapsBetweenCharacters) {
  const std::string latin = "Level 12 ", japanese = "レベル", thai = "ภาษาไทย";
  int w = 0, h = 0;
  Drawn(latin + japanese + thai, 30, w, h);
  int wl = 0, wj = 0, wt = 0;
  Drawn(latin, 30, wl, h);
  Drawn(japanese, 30, wj, h);
  Drawn(thai, 30, wt, h);
  EXPECT_NEAR(w, wl + wj + wt, 6) << "each script drawn once, side by side";
  const auto [mw, mh] = cache_->Measure(latin + japanese + thai, 30);
  EXPECT_NEAR(mw, w, 2) << "measured as drawn";

  // A sentence without spaces, wrapped at a third of its width: several lines, none wider.
  const std::string sentence = "バスをタップして出発させよう。前の道が空いている必要があります。";
  const TextCache::Entry* one = cache_->Get(sentence, 24, 0, TextCache::Align::Left);
  ASSERT_NE(one, nullptr);
  const int wrap = one->width / 3;
  const TextCache::Entry* wrapped = cache_->Get(sentence, 24, wrap, TextCache::Align::Center);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_LE(wrapped->width, wrap);
  EXPECT_GE(wrapped->height, 3 * one->height - 2);
}

TEST_F(TextFacesTest, ArabicInDisplayOrderIsDrawnWithJoinedLetters) {
  // "كتب" as the localisation hands it over (reversed for display), against its joined letters
  // (final beh, medial teh, initial kaf) written out as presentation forms from left to right.
  const std::string display = "\u0628\u062A\u0643", joined = "\uFE90\uFE98\uFEDB";
  const std::string isolated = "\uFE8F\uFE95\uFED9";
  int w = 0, h = 0, wj = 0, hj = 0, wi = 0, hi = 0;
  const std::vector<uint8_t> drawn = Drawn(display, 40, w, h), expected = Drawn(joined, 40, wj, hj);
  const std::vector<uint8_t> apart = Drawn(isolated, 40, wi, hi);
  ASSERT_FALSE(drawn.empty());
  ASSERT_NEAR(w, wj, 2) << "not the joined letters' width";
  EXPECT_NE(wj, wi) << "the joined and isolated forms are alike: no proof";
  const int cols = std::min(w, wj), rows = std::min(h, hj);
  int differ = 0, ink = 0;
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < cols; ++x) {
      const int a = drawn[static_cast<size_t>(y * w + x)], b = expected[static_cast<size_t>(y * wj + x)];
      ink += b > 128 ? 1 : 0;
      differ += std::abs(a - b) > 96 ? 1 : 0;
    }
  EXPECT_LT(differ, ink / 10) << "the letters are not joined as read right to left (" << differ << " of " << ink
                              << " pixels differ)";
  // A stretch keeps its place among other scripts: the measure of a mixed line is the parts' sum.
  const auto [mw, mh] = cache_->Measure("Level 7 " + display, 30);
  const auto [lw, lh] = cache_->Measure("Level 7 ", 30);
  const auto [aw, ah] = cache_->Measure(display, 30);
  EXPECT_NEAR(mw, lw + aw, 3);
}

/// Columns from the leftmost to the rightmost inked pixel of rows [y0, y1) of a drawn text.
int InkWidth(const std::vector<uint8_t>& alpha, int w, int y0, int y1) {
  int lo = w, hi = -1;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < w; ++x)
      if (alpha[static_cast<size_t>(y * w + x)] > 96) lo = std::min(lo, x), hi = std::max(hi, x);
  return hi < lo ? 0 : hi - lo + 1;
}

TEST_F(TextFacesTest, AWrappedRightToLeftTextReadsTopToBottomInOrder) {
  // Read right to left: a long word, then a short one. Wrapped where only the long one fits, the
  // top line holds the long word (the text's start) and the bottom line the short one.
  const std::string first = "\u0627\u0644\u0645\u0633\u062A\u0648\u064A\u0627\u062A";  // "المستويات"
  const std::string second = "\u0647\u0646\u0627";                                     // "هنا"
  const std::string display = engine::LocalizationManager::ApplyRTLfix(first + " " + second);
  const std::string firstShown = engine::LocalizationManager::ApplyRTLfix(first);
  const std::string secondShown = engine::LocalizationManager::ApplyRTLfix(second);
  const int px = 40;
  const int firstWidth = cache_->Measure(firstShown, px).first, secondWidth = cache_->Measure(secondShown, px).first;
  const int whole = cache_->Measure(display, px).first;
  ASSERT_GT(firstWidth, secondWidth + 20) << "the words must differ in width to tell the lines apart";
  const int wrap = (firstWidth + whole) / 2;  // the long word fits, the whole line does not
  int w = 0, h = 0;
  const std::vector<uint8_t> drawn = Drawn(display, px, w, h, wrap);
  ASSERT_FALSE(drawn.empty());
  const int lineHeight = cache_->Measure(firstShown, px).second;
  ASSERT_GE(h, 2 * lineHeight - 2) << "not wrapped onto two lines";
  // Each line's ink, in the middle band of its row, against each word drawn alone.
  const int q = lineHeight / 4;
  int fw = 0, fh = 0, sw = 0, sh = 0;
  const std::vector<uint8_t> firstAlone = Drawn(firstShown, px, fw, fh), secondAlone = Drawn(secondShown, px, sw, sh);
  const int firstInk = InkWidth(firstAlone, fw, q, lineHeight - q);
  const int secondInk = InkWidth(secondAlone, sw, q, lineHeight - q);
  ASSERT_GT(firstInk, secondInk + 20);
  const int top = InkWidth(Drawn(display, px, w, h, wrap), w, q, lineHeight - q);
  const int bottom = InkWidth(Drawn(display, px, w, h, wrap), w, lineHeight + q, 2 * lineHeight - q);
  EXPECT_NEAR(top, firstInk, 4) << "the top line is not the text's start";
  EXPECT_NEAR(bottom, secondInk, 4) << "the bottom line is not the text's end";
}

}  // namespace
