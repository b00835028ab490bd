/*
 * Keeps an in-memory and on-disk record of events and user properties, and plays a remote-config
 * service against a scripted server. Asynchronous requests go through Schedule into a job list;
 * Poll, hooked into the engine's frame, takes out the due jobs and runs them on the worker thread
 * or inline. Remote values move from server_ to fetched_ on a fetch and from fetched_ to active_
 * on an activation, and GetValue looks at active_ before defaults_. mutex_ guards the records,
 * jobs and values, while workerMutex_ guards only the worker's queue and stop flag. mutex_ is not
 * recursive, so it must be released before options(), Schedule or a callback runs.
 */
#include "platform/analytics/LocalAnalytics.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace platform {

namespace {

constexpr const char* kEventsFile = "analytics_events.jsonl";
constexpr const char* kCacheFile = "remote_config_cache.json";

// Invalid UTF-8 in a name or value is written as the replacement character; the library's default
// handler would throw instead.
std::string Dump(const nlohmann::json& j) { return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// Accepts 1 to 40 characters, a letter first and then letters, digits or underscores: "level_1"
// passes, "1_level" does not.
bool ValidEventName(std::string_view n) {
  if (n.empty() || n.size() > 40 || !std::isalpha(static_cast<unsigned char>(n.front()))) return false;
  for (unsigned char c : n)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

/// Server or cache file content: key -> text.
std::optional<std::map<std::string, std::string>> ParseValues(const std::string& text) {
  // With exceptions turned off, a syntax error gives a discarded value, which the next line turns
  // into nullopt.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  std::map<std::string, std::string> out;
  // A string is taken without its quotes and anything else as compact JSON: "a" gives a, 5 gives
  // 5, [1, 2] gives [1,2].
  for (auto& [k, v] : j.items()) out[k] = v.is_string() ? v.get<std::string>() : Dump(v);
  return out;
}

// An empty file gives an empty text, not nullopt, so callers see it as malformed rather than
// missing.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

LocalAnalytics::LocalAnalytics() : engine_(&engine::Engine::Get()) {
  // Separate declarators are evaluated in order, so the id depends only on the engine's seed
  // sequence. Four 32-bit seeds at eight hex digits each make 32 characters.
  uint32_t a = engine_->NextPlatformSeed(), b = engine_->NextPlatformSeed();
  uint32_t c = engine_->NextPlatformSeed(), d = engine_->NextPlatformSeed();
  instanceId_ = fmt::format("{:08x}{:08x}{:08x}{:08x}", a, b, c, d);
  hook_ = engine_->AddHook(engine::FramePhase::Poll, [this] { Poll(); });
  // Started in the body because worker_ is declared before the mutex, condition variable and queue
  // that WorkerLoop uses; in the initializer list the thread could run before they exist.
  worker_ = std::thread([this] { WorkerLoop(); });
}

LocalAnalytics::~LocalAnalytics() {
  // The hook captures this, so it is removed first, but only while the engine it was added to is
  // still the current one.
  if (engine::Engine::Current() == engine_) engine_->RemoveHook(hook_);
  {
    // Setting the flag under the lock keeps the worker from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard lock(workerMutex_);
    stopping_ = true;
  }
  workerCv_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void LocalAnalytics::SetOptions(const Options& o) {
  std::lock_guard lock(mutex_);
  options_ = o;
}

LocalAnalytics::Options LocalAnalytics::options() const {
  std::lock_guard lock(mutex_);
  return options_;
}

void LocalAnalytics::SetDataFolder(std::filesystem::path folder) {
  // Read before locking, so that slow disk access does not hold up threads that are recording.
  std::optional<std::string> cache = ReadFile(folder / kCacheFile);
  std::lock_guard lock(mutex_);
  dataFolder_ = std::move(folder);
  fileErrorLogged_ = false;
  if (cache) {
    // A readable cache replaces a fetched set still waiting for activation; an unreadable one
    // leaves that set as it was.
    if (auto values = ParseValues(*cache))
      fetched_ = std::move(*values);
    else
      engine::Debug::LogWarning("Remote config cache is unreadable; ignored");
  }
}

void LocalAnalytics::SetServerValues(std::map<std::string, std::string> values) {
  std::lock_guard lock(mutex_);
  server_ = std::move(values);
}

bool LocalAnalytics::LoadServerValuesFromFile(const std::filesystem::path& file) {
  auto text = ReadFile(file);
  std::optional<std::map<std::string, std::string>> values;
  if (!text)
    engine::Debug::LogErrorFormat("Remote config file not found: {}", file.string());
  else if (!(values = ParseValues(*text)))
    engine::Debug::LogErrorFormat("Remote config file is malformed (an object of key -> value expected): {}",
                                  file.string());
  std::lock_guard lock(mutex_);
  // A failed load still replaces the old values. A later successful fetch then delivers an empty
  // set, and activating it clears the active values.
  server_ = values ? std::move(*values) : std::map<std::string, std::string>{};
  return values.has_value();
}

std::vector<AnalyticsEvent> LocalAnalytics::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::vector<AnalyticsEvent> LocalAnalytics::EventsNamed(std::string_view name) const {
  std::lock_guard lock(mutex_);
  std::vector<AnalyticsEvent> out;
  for (const auto& e : events_)
    if (e.name == name) out.push_back(e);
  return out;
}

std::vector<UserPropertySet> LocalAnalytics::UserProperties() const {
  std::lock_guard lock(mutex_);
  return properties_;
}

std::optional<std::string> LocalAnalytics::UserProperty(std::string_view name) const {
  std::lock_guard lock(mutex_);
  // Searched from the newest entry back, since each set is appended and earlier values of the same
  // property stay in the list.
  for (auto it = properties_.rbegin(); it != properties_.rend(); ++it)
    if (it->name == name) return it->value;
  return std::nullopt;
}

AnalyticsLogLevel LocalAnalytics::logLevel() const {
  std::lock_guard lock(mutex_);
  return logLevel_;
}

// Clears memory only; lines already in the events file stay.
void LocalAnalytics::ClearRecords() {
  std::lock_guard lock(mutex_);
  events_.clear();
  properties_.clear();
}

// Jobs that Poll has taken out no longer count, even while their callbacks are still running.
int LocalAnalytics::PendingCalls() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size());
}

std::filesystem::path LocalAnalytics::eventsFile() const {
  std::lock_guard lock(mutex_);
  return dataFolder_ ? *dataFolder_ / kEventsFile : std::filesystem::path();
}

// ---- scheduling ----

void LocalAnalytics::Schedule(double delay, std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  jobs_.push_back(Job{engine::Time::unscaledTime + std::max(delay, 0.0), engine::Time::frameCount, std::move(fn)});
}

void LocalAnalytics::Poll() {
  std::vector<std::function<void()>> due;
  bool onWorker = true;
  {
    std::lock_guard lock(mutex_);
    onWorker = options_.callbacksOnWorker;
    // The small margin absorbs rounding in the sum of time and delay, so a job due exactly now is
    // not put off by a frame.
    double now = engine::Time::unscaledTime + 1e-9;
    int frame = engine::Time::frameCount;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
      // A zero-delay job scheduled in frame 10 waits for frame 11. One scheduled at 2.0 s with
      // delay 0.5 is skipped at 2.49 s and taken at 2.51 s. Jobs due in the same frame run in the
      // order they were scheduled, not by due time.
      if (it->due <= now && it->frame < frame) {
        due.push_back(std::move(it->fn));
        it = jobs_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Run after mutex_ is released, because callbacks may log events or schedule further calls,
  // which lock it again.
  for (auto& fn : due) {
    if (onWorker)
      RunCallback(fn);
    else
      fn();
  }
}

// Must not be called from the worker itself, which would then wait for a job only it can run.
void LocalAnalytics::RunCallback(const std::function<void()>& fn) {
  std::promise<void> done;
  auto finished = done.get_future();
  {
    std::lock_guard lock(workerMutex_);
    // Capturing by reference works because wait() below keeps both objects alive until the job has
    // finished with fn. std::function also needs a copyable target, which a captured promise would
    // not be.
    workerQueue_.push_back([&fn, &done] {
      fn();
      done.set_value();
    });
  }
  workerCv_.notify_all();
  finished.wait();
}

void LocalAnalytics::WorkerLoop() {
  while (true) {
    std::function<void()> job;
    {
      std::unique_lock lock(workerMutex_);
      workerCv_.wait(lock, [this] { return stopping_ || !workerQueue_.empty(); });
      // An empty queue here means stopping_ is set; callbacks already queued are run before the
      // thread ends.
      if (workerQueue_.empty()) return;
      job = std::move(workerQueue_.front());
      workerQueue_.pop_front();
    }
    job();
  }
}

// ---- recording ----

void LocalAnalytics::AppendLine(const std::string& line) {
  // Caller holds mutex_.
  if (!dataFolder_) return;
  std::error_code ec;
  // A failure here is not reported by itself; it shows when the file cannot be opened.
  std::filesystem::create_directories(*dataFolder_, ec);
  std::ofstream out(*dataFolder_ / kEventsFile, std::ios::app | std::ios::binary);
  if (out) out << line << '\n';
  // The flag holds until SetDataFolder resets it, so an unwritable folder gives one log line
  // rather than one per event.
  if (!out && !fileErrorLogged_) {
    fileErrorLogged_ = true;
    engine::Debug::LogErrorFormat("Analytics: cannot write {}", (*dataFolder_ / kEventsFile).string());
  }
}

void LocalAnalytics::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
  // An invalid name only warns; the event is still recorded.
  if (!ValidEventName(name)) engine::Debug::LogWarningFormat("Analytics: event name \"{}\" is not valid", name);
  nlohmann::json params = nlohmann::json::array();
  for (const auto& p : parameters) {
    nlohmann::json jp{{"name", p.name}};
    switch (p.kind()) {
      case ParameterKind::Text:
        jp["kind"] = "text";
        jp["value"] = *p.text();
        break;
      case ParameterKind::Int:
        jp["kind"] = "int";
        jp["value"] = *p.integer();
        break;
      case ParameterKind::Real:
        jp["kind"] = "real";
        // The JSON library writes a NaN or infinite real as null, while events_ keeps the original
        // value.
        jp["value"] = *p.real();
        break;
    }
    params.push_back(std::move(jp));
  }
  double t = engine::Time::unscaledTime;
  nlohmann::json line{{"type", "event"}, {"name", std::string(name)}, {"time", t}, {"params", std::move(params)}};
  // One lock covers both the list and the file, so their order agrees when several threads log.
  // The JSON is built earlier because parameters is moved from below.
  std::lock_guard lock(mutex_);
  events_.push_back(AnalyticsEvent{std::string(name), std::move(parameters), t});
  AppendLine(Dump(line));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  double t = engine::Time::unscaledTime;
  nlohmann::json line{
      {"type", "user_property"}, {"name", std::string(name)}, {"value", std::string(value)}, {"time", t}};
  std::lock_guard lock(mutex_);
  properties_.push_back(UserPropertySet{std::string(name), std::string(value), t});
  AppendLine(Dump(line));
}

void LocalAnalytics::SetLogLevel(AnalyticsLogLevel level) {
  std::lock_guard lock(mutex_);
  logLevel_ = level;
}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // Status and delay are fixed at the time of the call; later SetOptions calls do not affect a
  // pending check.
  Options o = options();
  Schedule(o.dependencyDelay, [status = o.dependencyStatus, done = std::move(done)] {
    if (done) done(status);
  });
}

void LocalAnalytics::GetAnalyticsInstanceIdAsync(std::function<void(std::string)> done) {
  std::string id;
  {
    std::lock_guard lock(mutex_);
    id = instanceId_;
  }
  Schedule(options().instanceIdDelay, [id, done = std::move(done)] {
    if (done) done(id);
  });
}

// ---- remote config ----

void LocalAnalytics::WriteCache(const std::map<std::string, std::string>& values) {
  // Caller holds mutex_.
  if (!dataFolder_) return;
  std::error_code ec;
  std::filesystem::create_directories(*dataFolder_, ec);
  const auto path = *dataFolder_ / kCacheFile;
  // Written to a temporary file and then renamed, so a failed open or write leaves the previous
  // cache in place. The inner scope closes the stream before the rename.
  const auto tmp = *dataFolder_ / (std::string(kCacheFile) + ".tmp");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << Dump(nlohmann::json(values));
    if (!out) {
      engine::Debug::LogErrorFormat("Remote config: cannot write {}", tmp.string());
      return;
    }
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) engine::Debug::LogErrorFormat("Remote config: cannot write {}", path.string());
}

void LocalAnalytics::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
  {
    std::lock_guard lock(mutex_);
    // Defaults apply at once and merge by key; only the completion callback is delayed.
    for (auto& [k, v] : defaults) defaults_[k] = std::move(v);
  }
  Schedule(options().defaultsDelay, [done = std::move(done)] {
    if (done) done();
  });
}

void LocalAnalytics::FetchAsync(double /*cacheExpirationSeconds*/, std::function<void(TaskStatus)> done) {
  Options o = options();
  {
    std::lock_guard lock(mutex_);
    info_.lastFetchStatus = LastFetchStatus::Pending;
  }
  // The outcome is fixed when the fetch is requested, but server_ is read at completion, so values
  // set during the delay are delivered.
  Schedule(o.fetchDelay, [this, outcome = o.fetchOutcome, done = std::move(done)] {
    {
      std::lock_guard lock(mutex_);
      if (outcome == TaskStatus::RanToCompletion) {
        fetched_ = server_;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = engine::Time::unscaledTime;
        WriteCache(server_);
      } else {
        // fetchTime and any earlier fetched set are kept, so that set can still be activated.
        info_.lastFetchStatus = LastFetchStatus::Failure;
      }
    }
    if (done) done(outcome);
  });
}

void LocalAnalytics::ActivateAsync(std::function<void(bool changed)> done) {
  Schedule(options().activateDelay, [this, done = std::move(done)] {
    bool changed = false;
    {
      std::lock_guard lock(mutex_);
      if (fetched_) {
        // True only when the values differ: activating a fetched set equal to the active one
        // consumes it and reports false, as does having nothing fetched.
        changed = *fetched_ != active_;
        active_ = std::move(*fetched_);
        fetched_.reset();
      }
    }
    if (done) done(changed);
  });
}

ConfigValue LocalAnalytics::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  std::string k(key);
  // A key that is present with an empty text still counts as remote and hides its default.
  if (auto it = active_.find(k); it != active_.end()) return ConfigValue{it->second, ValueSource::RemoteValue};
  if (auto it = defaults_.find(k); it != defaults_.end()) return ConfigValue{it->second, ValueSource::DefaultValue};
  return ConfigValue{"", ValueSource::StaticValue};
}

std::vector<std::string> LocalAnalytics::Keys() const {
  std::lock_guard lock(mutex_);
  // The map removes duplicates and sorts: active {b} with defaults {a, b} gives a, b.
  std::map<std::string, int> all;
  for (const auto& [k, v] : active_) all[k] = 0;
  for (const auto& [k, v] : defaults_) all[k] = 0;
  std::vector<std::string> out;
  for (const auto& [k, v] : all) out.push_back(k);
  return out;
}

ConfigInfo LocalAnalytics::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

}  // namespace platform
