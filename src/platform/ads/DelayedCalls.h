#pragma once
// DelayedCalls: the ad stand-ins' scripted delays. After(delay, fn) runs fn at the first Run() at
// least `delay` seconds of unscaled time later and never in the frame it was queued; the calls due
// together run in order of their due time (queue order among equals). A call may queue more calls:
// they wait for a later Run().
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/time/Time.h"

namespace platform {

class DelayedCalls {
 public:
  void After(double delay, std::function<void()> fn) {
    calls_.push_back(Call{engine::Time::unscaledTime + std::max(delay, 0.0), engine::Time::frameCount, std::move(fn)});
  }
  void Run() {
    const double now = engine::Time::unscaledTime + 1e-9;
    const int frame = engine::Time::frameCount;
    std::vector<Call> due;
    std::vector<Call> later;
    for (auto& c : calls_) (c.due <= now && c.frame < frame ? due : later).push_back(std::move(c));
    calls_ = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) { return a.due < b.due; });
    for (auto& c : due) c.fn();
  }
  size_t size() const { return calls_.size(); }

 private:
  struct Call {
    double due;
    int frame;
    std::function<void()> fn;
  };
  std::vector<Call> calls_;
};

}  // namespace platform
