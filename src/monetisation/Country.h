#pragma once
// Country: the IP-geolocation service's reply about the caller's address, read by the consent
// pop-up (CDPR_CCPA). Every field is text (a number in the reply is kept as its text); the JSON
// keys are the field names; missing keys stay empty, unknown ones are ignored.
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Fields.h"

struct Country {
  std::string status;
  std::string country;
  std::string countryCode;
  std::string region;
  std::string regionName;
  std::string city;
  std::string zip;
  std::string lat;
  std::string lon;
  std::string timezone;
  std::string isp;
  std::string org;
  VELORIM_FIELDS(Country, status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp, org)

  /// The record in a reply; nullopt (the reason in `error`, never the text) when the reply is
  /// empty, not a JSON object, or holds a field that is not text, a number or a bool.
  static std::optional<Country> FromReply(std::string_view text, std::string& error);
  /// The region is California: regionName contains "California".
  bool IsCalifornia() const { return regionName.find("California") != std::string::npos; }
};
