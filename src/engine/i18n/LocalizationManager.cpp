/*
 * Looks up translated terms in per-language tables that are loaded on first use and cached in one
 * State per engine. A single mutex guards the tables, the current code and the pending code. A
 * language change made on the main thread goes straight to Apply; one from another thread waits in
 * pending until the Poll hook hands it to Apply. Apply raises the event only after releasing the
 * mutex, because listeners look up terms and would lock it again. Right-to-left correction works
 * on the looked-up copy, so tables hold uncorrected text.
 */
#include "engine/i18n/LocalizationManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

namespace engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Byte count of a UTF-8 sequence, read from the high bits of its first byte: 0xD8 starts two
// bytes, 0xE2 three.
size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // stray continuation or invalid byte: one unit
}

char Mirror(char c) {
  switch (c) {
    case '(':
      return ')';
    case ')':
      return '(';
    case '[':
      return ']';
    case ']':
      return '[';
    default:
      return c;
  }
}

/// Splits one line into units that keep their inner order, then reverses the units.
std::string ReverseLine(std::string_view line, bool fixNumbers) {
  std::vector<std::string> units;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    size_t len = 0;
    if (c == '{' || c == '<') {
      char close = c == '{' ? '}' : '>';
      size_t end = line.find(close, i + 1);
      // An opening mark without its closing one leaves len at 0 and is treated as an ordinary
      // character.
      if (end != std::string_view::npos) len = end - i + 1;
    } else if (fixNumbers && IsDigit(c)) {
      size_t j = i;
      // A separator counts only with a digit on both sides: "1,250." yields the unit "1,250" and
      // leaves the full stop on its own.
      while (j < line.size() && (IsDigit(line[j]) || ((line[j] == '.' || line[j] == ',') && j + 1 < line.size() &&
                                                      IsDigit(line[j + 1]) && j > i)))
        ++j;
      len = j - i;
    }
    if (len == 0) {
      // The minimum keeps a sequence cut off at the end of the line from reaching past it.
      len = std::min(Utf8Length(static_cast<unsigned char>(c)), line.size() - i);
      if (len == 1) {
        units.emplace_back(1, Mirror(c));
        ++i;
        continue;
      }
    }
    units.emplace_back(line.substr(i, len));
    i += len;
  }
  std::string out;
  out.reserve(line.size());
  for (auto it = units.rbegin(); it != units.rend(); ++it) out += *it;
  return out;
}

}  // namespace

// The thread that constructs the State is the one later treated as the main thread.
LocalizationManager::State::State() : mainThread(std::this_thread::get_id()) {
  hook = Engine::Get().AddHook(FramePhase::Poll, [this] {
    std::optional<std::string> code;
    {
      std::lock_guard lock(mutex);
      // Takes the request and clears it in one step. Several requests between two polls collapse
      // into the last one.
      code.swap(pending);
    }
    // Apply locks the mutex itself, so it must run after the block above has released it.
    if (code) Apply(*this, *code);
  });
}

LocalizationManager::State::~State() = default;

LocalizationManager::State& LocalizationManager::state() { return Engine::Get().Service<State>(); }

LocalizationManager::Table& LocalizationManager::TableOf(State& s, std::string_view code) {
  auto it = s.tables.find(code);
  if (it != s.tables.end()) return it->second;
  Table t;
  // Only a default; a boolean "rtl" in the file overrides it.
  t.rtl = code == "ar";
  std::string name = "i18n/" + std::string(code);
  // The code becomes part of an asset name, so a refused name is never passed to ReadJson.
  if (Resources::IsSafeName(name)) {
    if (auto j = Resources::ReadJson(name)) {
      const nlohmann::json* terms = nullptr;
      if (j->is_object()) {
        auto rtl = j->find("rtl");
        if (rtl != j->end() && rtl->is_boolean()) t.rtl = rtl->get<bool>();
        auto ts = j->find("terms");
        if (ts != j->end() && ts->is_object()) terms = &*ts;
      }
      if (terms == nullptr) {
        Debug::LogErrorFormat("Language table {} has no \"terms\" object", name);
      } else {
        for (auto& [key, value] : terms->items()) {
          if (value.is_string())
            t.terms.emplace(key, value.get<std::string>());
          else
            Debug::LogWarningFormat("Language table {}: term \"{}\" is not a text", name, key);
        }
      }
    }
  } else {
    Debug::LogErrorFormat("Language code refused: \"{}\"", code);
  }
  // The table is stored even when nothing could be read, so a failed load is not retried at each
  // lookup; Reload clears it. Map entries stay in place on insertion, so the reference holds until
  // the tables are cleared.
  return s.tables.emplace(std::string(code), std::move(t)).first->second;
}

bool LocalizationManager::KnownCode(State& s, std::string_view code) {
  if (std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end()) return true;
  if (s.tables.count(code) != 0) return !s.tables.find(code)->second.terms.empty();
  return false;
}

void LocalizationManager::Apply(State& s, const std::string& code) {
  {
    std::lock_guard lock(s.mutex);
    // The comparison and the assignment share one lock, and setting the same code again leaves
    // before the event.
    if (s.current == code) return;
    s.current = code;
  }
  s.onLocalize.Invoke();
}

std::string LocalizationManager::CurrentLanguageCode() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.current;
}

bool LocalizationManager::SetCurrentLanguageCode(std::string_view code) {
  State& s = state();
  {
    std::lock_guard lock(s.mutex);
    if (!KnownCode(s, code)) {
      Debug::LogWarningFormat("Unknown language code \"{}\"; the language stays \"{}\"", code, s.current);
      return false;
    }
    if (std::this_thread::get_id() != s.mainThread) {
      // True here means accepted, not yet in effect: CurrentLanguageCode gives the old code until
      // the next Poll.
      s.pending = std::string(code);
      return true;
    }
  }
  Apply(s, std::string(code));
  return true;
}

Event<>& LocalizationManager::OnLocalizeEvent() { return state().onLocalize; }

std::optional<std::string> LocalizationManager::GetTranslation(std::string_view term, bool fixForRTL) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  Table& t = TableOf(s, s.current);
  auto it = t.terms.find(term);
  if (it == t.terms.end()) return std::nullopt;
  // ApplyRTLfix takes no lock, so calling it with the mutex held cannot deadlock.
  return fixForRTL && t.rtl ? ApplyRTLfix(it->second) : it->second;
}

bool LocalizationManager::TryGetTranslation(std::string_view term, std::string& out, bool fixForRTL) {
  auto text = GetTranslation(term, fixForRTL);
  // On failure out keeps its previous text.
  if (!text) return false;
  out = std::move(*text);
  return true;
}

std::optional<std::string> LocalizationManager::GetTranslationIn(std::string_view code, std::string_view term) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  Table& t = TableOf(s, code);
  auto it = t.terms.find(term);
  if (it == t.terms.end()) return std::nullopt;
  return it->second;
}

bool LocalizationManager::IsRight2Left() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return TableOf(s, s.current).rtl;
}

bool LocalizationManager::IsRight2Left(std::string_view code) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return TableOf(s, code).rtl;
}

std::string LocalizationManager::ApplyRTLfix(std::string_view text, bool fixNumbers) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    out += ReverseLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                       fixNumbers);
    // Tested after the append, so text ending in a newline keeps it, followed by an empty last
    // line.
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

void LocalizationManager::SetTerms(std::string_view code, const std::map<std::string, std::string>& terms) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // The file is read first, so the given terms lie over those from the file. No event is raised,
  // and text already written stays as it is.
  Table& t = TableOf(s, code);
  for (const auto& [k, v] : terms) t.terms[k] = v;
}

void LocalizationManager::Reload() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  // Terms added through SetTerms are lost as well.
  s.tables.clear();
}

}  // namespace engine
