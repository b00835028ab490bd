// libFuzzer target: the IP-geolocation service's reply as the consent pop-up reads it. Nothing may
// crash; a reply that reads is an object whose record writes back and reads again to the same
// record and the same region decision; one that does not read gives a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/json/Json.h"
#include "monetisation/Country.h"

namespace {

bool Same(const Country& a, const Country& b) {
  return a.status == b.status && a.country == b.country && a.countryCode == b.countryCode && a.region == b.region &&
         a.regionName == b.regionName && a.city == b.city && a.zip == b.zip && a.lat == b.lat && a.lon == b.lon &&
         a.timezone == b.timezone && a.isp == b.isp && a.org == b.org;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto country = Country::FromReply(text, error);
  if (!country) {
    if (error.empty()) std::abort();  // every refusal names its reason
    return 0;
  }
  if (text.find('{') == std::string_view::npos) std::abort();  // only an object reads
  const std::string again = engine::JsonConvert::SerializeObject(*country);
  std::string error2;
  const auto back = Country::FromReply(again, error2);
  if (!back || !Same(*back, *country) || back->IsCalifornia() != country->IsCalifornia()) std::abort();
  return 0;
}
