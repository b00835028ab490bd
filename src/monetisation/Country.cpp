/*
 * Maps the reader's status to an optional record, giving an empty reply its own error text.
 */
#include "monetisation/Country.h"

#include "services/RemoteRecord.h"

std::optional<Country> Country::FromReply(std::string_view text, std::string& error) {
  Country record;
  switch (ReadRemoteRecord(text, record, error)) {
    case engine::JsonStatus::Ok:
      return record;
    case engine::JsonStatus::NoRecord:
      error = "the reply is empty";
      return std::nullopt;
    // Leaves error as ReadRemoteRecord left it, so the caller gets that reason.
    case engine::JsonStatus::Failed:
      break;
  }
  return std::nullopt;
}
