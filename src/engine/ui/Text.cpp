/*
 * Measures text by stripping its rich-text tags and passing the rest to a measurer. The measurer
 * is looked up on the current engine at each call, so a newly installed one takes effect at the
 * next measurement.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// The measurer installed on one engine (nullptr: the default).
struct TextMeasurerSlot : EngineService {
  const TextMeasurer* measurer = nullptr;
};
const FixedAdvanceTextMeasurer kDefaultMeasurer;
}  // namespace

Vector2 FixedAdvanceTextMeasurer::Measure(const std::string& parsed, float fontSize, const std::string&) const {
  if (parsed.empty()) return {0, 0};
  size_t widest = 0, current = 0, lines = 1;
  for (char ch : parsed) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      widest = std::max(widest, current);
      current = 0;
      ++lines;
    } else if ((c & 0xC0) != 0x80) {
      ++current;
    }
  }
  // Takes in the last line, which no newline closes.
  widest = std::max(widest, current);
  return {static_cast<float>(widest) * kAdvanceEm * fontSize, static_cast<float>(lines) * kLineEm * fontSize};
}

std::string Text::parsedText() const {
  if (!richText) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      size_t close = text.find('>', i + 1);
      // A tag is '<' + a letter, '/' or '#' ... '>' without another '<' inside; anything else is text.
      if (close != std::string::npos && close > i + 1 && text.find('<', i + 1) > close &&
          (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/' || text[i + 1] == '#')) {
        // Jumps to the '>' so the loop goes on after it: "a<b>c" gives "ac", while "1 < 2" stays
        // whole.
        i = close;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

void Text::ForceMeshUpdate() { textBounds_ = measurer().Measure(parsedText(), fontSize, font); }

const TextMeasurer& Text::measurer() {
  Engine* e = Engine::Current();
  const TextMeasurerSlot* slot = e ? e->FindService<TextMeasurerSlot>() : nullptr;
  return slot && slot->measurer ? *slot->measurer : kDefaultMeasurer;
}

// Stores the bare pointer, so the measurer must outlive its use; nullptr brings back the default.
// Without a current engine nothing is installed.
void Text::SetMeasurer(const TextMeasurer* m) {
  if (Engine* e = Engine::Current()) e->Service<TextMeasurerSlot>().measurer = m;
}

}  // namespace engine
