#pragma once
// ReadRemoteRecord: reads one remote JSON record into `record` with the object-graph reader,
// without logging, so that each caller writes its own one line. `record` starts as the caller
// gives it (normally the constructor defaults): a missing member keeps its value, a list gets the
// parsed entries appended, unknown members are ignored.
// - NoRecord: empty text or the JSON null; `record` unchanged.
// - Failed: malformed text, a top level that is not an object, a member of the wrong type;
//   `record` unchanged, the reason (never the text) in `error`.
#include <string>
#include <string_view>

#include "engine/json/Json.h"

template <class T>
engine::JsonStatus ReadRemoteRecord(std::string_view text, T& record, std::string& error) {
  using namespace engine::json_detail;
  RJson j;
  engine::JsonStatus status = ParseText(text, j, error);
  if (status != engine::JsonStatus::Ok) return status;
  Ctx ctx;
  T copy = record;
  if (!Read<Mode::Graph>(j, copy, ctx)) {
    error = ctx.error;
    return engine::JsonStatus::Failed;
  }
  record = std::move(copy);
  return engine::JsonStatus::Ok;
}
