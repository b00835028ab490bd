/*
 * Answers the time from the system clock, from `ms_`, or, for a shared test clock, from the store.
 * On a shared clock `ms_` is the fallback for a failed read: ShareThrough, Set and Advance update
 * it, while NowMs does not.
 */
#include "gameserver/ServerClock.h"

#include <chrono>
#include <cstdio>

#include "gameserver/ContestCalendar.h"
#include "gameserver/GameStore.h"

namespace velorim::gameserver {

ServerClock ServerClock::Test(int64_t startMs) {
  ServerClock c;
  c.test_ = true;
  c.ms_ = startMs;
  return c;
}

void ServerClock::ShareThrough(GameStore& store) {
  if (!test_ || !store.shared()) return;
  store_ = &store;
  // A time already stored wins, so a process that joins later does not turn the clock back for the
  // others.
  if (const auto stored = store.ReadClock()) {
    ms_ = *stored;
  } else if (const auto written = store.WriteClock(ms_, false)) {
    ms_ = *written;
  }
}

// On a shared store a failed read answers the time last seen, so a request still gets a time.
int64_t ServerClock::NowMs() const {
  if (test_ && store_) {
    if (const auto stored = store_->ReadClock()) return *stored;
  }
  if (test_) return ms_.load();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ServerClock::Set(int64_t ms) {
  if (!test_) return;
  if (store_) store_->WriteClock(ms, false);
  ms_ = ms;
}

void ServerClock::Advance(int64_t ms) {
  if (!test_) return;
  if (store_) {
    // The store's answer is taken instead of `ms_ + ms`, because another process may have moved
    // the clock in the meantime.
    if (const auto moved = store_->WriteClock(ms, true)) ms_ = *moved;
    return;
  }
  ms_ += ms;
}

std::optional<int64_t> ServerClock::ParseTime(const std::string& text) {
  if (text.empty()) return std::nullopt;
  if (text.find_first_not_of("0123456789") == std::string::npos) {
    // Fifteen digits always fit in 64 bits, so stoll cannot throw for overflow.
    if (text.size() > 15) return std::nullopt;
    return std::stoll(text);
  }
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n is not counted in the result, so a full match is 5; `used` marks where the optional seconds
  // begin.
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
  // With days = 1, 01:30:05 gives ((24 + 1) * 60 + 30) * 60000 + 5000 = 91805000.
  return ((days * 24 + h) * 60 + mi) * 60000 + s * 1000LL;
}

}  // namespace velorim::gameserver
