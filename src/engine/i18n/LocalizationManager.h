#pragma once
// Localisation: term tables per language, the current language, the language-changed event and
// right-to-left correction.
//
// Tables are read from the asset folder, one file per language code: i18n/<code>.json holding
//   { "language": "English", "rtl": false, "terms": { "<term>": "<text>", ... } }
// ("rtl" is optional: "ar" is right-to-left, the other codes are not). A language's table is read
// the first time it is needed; a missing or malformed file is logged once and reads as empty.
//
// Contract:
// - The current language starts as "en". SetCurrentLanguageCode accepts the 14 codes of the game
//   and any code whose table exists; another code is refused with a warning. A change raises
//   OnLocalizeEvent on the main thread: at once when called there, else in the next frame's Poll
//   phase. Setting the current code again raises nothing.
// - GetTranslation gives the term's text in the current language, or nullopt when that language
//   has no such term (no fallback to another language). With fixForRTL, a right-to-left
//   language's text is passed through ApplyRTLfix.
// - ApplyRTLfix reverses the order of the characters of each line, so that a left-to-right text
//   renderer shows it right to left. Placeholders ("{0}"), rich-text tags ("<b>") and, with
//   fixNumbers, numbers (digits with "." or "," between digits) keep their inner order; round and
//   square brackets are mirrored. Lines keep their order.
// - State is per engine; the event and the tables are reset with it.
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class LocalizationManager {
 public:
  /// The game's languages, in the order of the settings screen.
  static constexpr std::array<std::string_view, 14> kLanguageCodes = {"en", "zh", "ko", "pt", "es", "ar", "de",
                                                                      "it", "ja", "ru", "th", "fr", "id", "vi"};

  static std::string CurrentLanguageCode();
  /// False (logged) when the code is neither a game language nor has a table.
  static bool SetCurrentLanguageCode(std::string_view code);
  /// Raised (main thread) after the current language changed.
  static Event<>& OnLocalizeEvent();

  static std::optional<std::string> GetTranslation(std::string_view term, bool fixForRTL = true);
  static bool TryGetTranslation(std::string_view term, std::string& out, bool fixForRTL = true);
  /// Text of a term in a given language (no correction).
  static std::optional<std::string> GetTranslationIn(std::string_view code, std::string_view term);

  /// Whether the current language is written right to left.
  static bool IsRight2Left();
  static bool IsRight2Left(std::string_view code);
  static std::string ApplyRTLfix(std::string_view text, bool fixNumbers = true);

  /// Adds or replaces terms of a language (code-made tables; tests).
  static void SetTerms(std::string_view code, const std::map<std::string, std::string>& terms);
  /// Drops the tables read so far; they are read again when next needed.
  static void Reload();

 private:
  struct Table {
    bool rtl = false;
    std::map<std::string, std::string, std::less<>> terms;
  };
  struct State : EngineService {
    State();
    ~State() override;
    std::mutex mutex;
    std::thread::id mainThread;
    std::string current = "en";
    std::optional<std::string> pending;  // set off the main thread, applied in Poll
    std::map<std::string, Table, std::less<>> tables;
    Event<> onLocalize;
    Engine::HookId hook = 0;
  };
  static State& state();
  /// The table of `code`, read from its file on first use. Caller holds the mutex.
  static Table& TableOf(State& s, std::string_view code);
  static bool KnownCode(State& s, std::string_view code);
  static void Apply(State& s, const std::string& code);
};

}  // namespace engine
