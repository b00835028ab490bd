#pragma once
// CountryLocation: a location record of the IP-info service. Declared with its fields; nothing in
// the game reads or writes it.
#include <string>

#include "engine/json/Fields.h"

class CountryLocation {
 public:
  std::string status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp, org;
  VELORIM_FIELDS(CountryLocation, status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp,
                 org)
};
