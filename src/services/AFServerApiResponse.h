#pragma once
// AFServerApiResponse: the attribution endpoint's JSON reply {"campaign_name", "error"}; the
// install's campaign when "error" is empty (or absent).
#include <string>

#include "engine/json/Fields.h"

struct AFServerApiResponse {
  std::string campaign_name;
  std::string error;
  VELORIM_FIELDS(AFServerApiResponse, campaign_name, error)
};
