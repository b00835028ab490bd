#include "platform/analytics/Analytics.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "engine/core/Engine.h"
#include "platform/analytics/LocalAnalytics.h"

namespace platform {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

struct AnalyticsHolder;

// The queue of work for the main thread is reached without touching the engine, so that any
// thread may post to it. It belongs to the holder of the engine that last created its SDK or ran
// a frame; with none (before the first SDK use, after the engine is gone) posts are dropped.
std::mutex g_mainQueueMutex;
AnalyticsHolder* g_mainQueueOwner = nullptr;

struct AnalyticsHolder final : engine::EngineService {
  AnalyticsHolder() {
    {
      std::lock_guard lock(g_mainQueueMutex);
      g_mainQueueOwner = this;
    }
    hook = engine::Engine::Get().AddHook(engine::FramePhase::Poll, [this] {
      std::vector<std::function<void()>> run;
      {
        std::lock_guard lock(g_mainQueueMutex);
        g_mainQueueOwner = this;
        run.swap(mainQueue);
      }
      for (auto& fn : run) fn();
    });
  }
  ~AnalyticsHolder() override {
    std::lock_guard lock(g_mainQueueMutex);
    if (g_mainQueueOwner == this) g_mainQueueOwner = nullptr;
  }
  std::vector<std::function<void()>> mainQueue;  // guarded by g_mainQueueMutex
  engine::Engine::HookId hook = 0;
  std::unique_ptr<IAnalytics> sdk;  // last member: destroyed (and its threads joined) first
};

AnalyticsHolder& Holder() { return engine::Engine::Get().Service<AnalyticsHolder>(); }

}  // namespace

std::optional<bool> ConfigValue::TryBooleanValue() const {
  std::string v = Lower(Trim(StringValue));
  if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
  if (v.empty() || v == "false" || v == "0" || v == "no" || v == "off") return false;
  return std::nullopt;
}

std::optional<int64_t> ConfigValue::TryLongValue() const {
  std::string_view v = Trim(StringValue);
  if (v.empty()) return 0;
  if (v.front() == '+') v.remove_prefix(1);
  int64_t out = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
  return out;
}

std::optional<double> ConfigValue::TryDoubleValue() const {
  std::string v(Trim(StringValue));
  if (v.empty()) return 0.0;
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  if (end != v.c_str() + v.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

IAnalytics& Analytics::Sdk() {
  AnalyticsHolder& h = Holder();
  if (!h.sdk) h.sdk = std::make_unique<LocalAnalytics>();
  return *h.sdk;
}

LocalAnalytics* Analytics::Local() { return dynamic_cast<LocalAnalytics*>(&Sdk()); }

void Analytics::Install(std::unique_ptr<IAnalytics> sdk) { Holder().sdk = std::move(sdk); }

void Analytics::RunOnMainThread(std::function<void()> fn) {
  std::lock_guard lock(g_mainQueueMutex);
  if (g_mainQueueOwner) g_mainQueueOwner->mainQueue.push_back(std::move(fn));
}

}  // namespace platform
