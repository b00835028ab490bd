#include "gameserver/ServerClock.h"

#include <chrono>
#include <cstdio>

#include "gameserver/ContestCalendar.h"

namespace velorim::gameserver {

ServerClock ServerClock::Test(int64_t startMs) {
  ServerClock c;
  c.test_ = true;
  c.ms_ = startMs;
  return c;
}

int64_t ServerClock::NowMs() const {
  if (test_) return ms_.load();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ServerClock::Set(int64_t ms) {
  if (test_) ms_ = ms;
}

void ServerClock::Advance(int64_t ms) {
  if (test_) ms_ += ms;
}

std::optional<int64_t> ServerClock::ParseTime(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789") == std::string::npos) {
    if (text.size() > 15) return std::nullopt;
    return std::stoll(text);
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &used) != 5) return std::nullopt;
  std::string rest = text.substr(static_cast<size_t>(used));
  if (!rest.empty() && rest[0] == ':') {
    int more = 0;
    if (std::sscanf(rest.c_str(), ":%2d%n", &s, &more) != 1) return std::nullopt;
    rest = rest.substr(static_cast<size_t>(more));
  }
  if (rest == "Z") rest.clear();
  if (!rest.empty() || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1970)
    return std::nullopt;
  const int64_t days = ContestCalendar::DaysFromCivil(y, mo, d);
  return ((days * 24 + h) * 60 + mi) * 60000 + s * 1000LL;
}

}  // namespace velorim::gameserver
