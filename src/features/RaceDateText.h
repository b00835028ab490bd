#pragma once
// RaceDateText: the date text of the two daily races' records (`timeEndEvent`, `timeUpdateScore`).
// Written in one invariant form ("yyyy-MM-ddTHH:mm:ss", local time), so a change of language or
// region never swaps day and month; read with the tolerant parse (that form, then the older
// "MM/dd/yyyy HH:mm:ss" and date-only texts). A text that does not read counts as missing.
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/DateTime.h"

namespace race_date_text {

inline std::string Write(engine::DateTime d) { return d.ToString("yyyy-MM-ddTHH:mm:ss"); }

inline std::optional<engine::DateTime> Read(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return engine::DateTime::Parse(text);
}

/// Whole seconds from the text's moment to now; 0 when the text does not read.
inline int64_t SecondsSince(std::string_view text, engine::DateTime now) {
  const std::optional<engine::DateTime> then = Read(text);
  if (!then) return 0;
  return static_cast<int64_t>((now - *then).TotalSeconds());
}

}  // namespace race_date_text
