#include "engine/ui/Text.h"

#include <cctype>

namespace engine {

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
        i = close;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace engine
