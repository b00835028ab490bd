#include "platform/ads/AdNetwork.h"

namespace platform {

// Out of line on purpose: inlined into a caller passing a literal and a temporary, GCC 12 at -O2
// reports a false -Warray-bounds inside std::string's move (libstdc++'s char_traits::copy).
AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
  extras.emplace_back(std::move(key), std::move(value));
  return *this;
}

}  // namespace platform
