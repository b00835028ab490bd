#pragma once
// IpInfo: the one field the country lookup reads from the IP-info service's reply.
#include <string>

#include "engine/json/Fields.h"

class IpInfo {
 public:
  std::string country;
  VELORIM_FIELDS(IpInfo, country)
};
