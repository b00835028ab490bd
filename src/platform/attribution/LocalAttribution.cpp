/*
 * Records attribution calls in memory, mirrors some of them to a JSON lines file when that file is
 * active, and plays back scripted conversion data. StartSdk does not call the listener itself: it
 * notes a due time and a frame, and the Poll hook added by the constructor delivers later. The
 * listener must therefore be given to InitSdk before StartSdk, or that start schedules nothing.
 */
#include "platform/attribution/LocalAttribution.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/time/Time.h"

namespace platform {

LocalAttribution::LocalAttribution() : engine_(&engine::Engine::Get()) {
  // Both numbers are padded to ten digits, the width of the largest 32-bit value, so the id has a
  // fixed length: 42 and 7 give "0000000042-0000000007".
  const uint32_t a = engine_->NextPlatformSeed(), b = engine_->NextPlatformSeed();
  id_ = fmt::format("{:010d}-{:010d}", a, b);
  hook_ = engine_->AddHook(engine::FramePhase::Poll, [this] { Poll(); });
}

LocalAttribution::~LocalAttribution() {
  // The hook captures this object. The stored engine pointer is only compared, and is used once it
  // is known to be the current engine.
  if (engine::Engine::Current() == engine_) engine_->RemoveHook(hook_);
}

bool LocalAttribution::LoadConversionDataFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  // Loading a file overrides an earlier Fail or Never; a file that cannot be opened leaves the
  // options untouched.
  options_.conversion = Conversion::Success;
  options_.conversionData = s.str();
  return true;
}

std::vector<std::string> LocalAttribution::EventNames() const {
  std::vector<std::string> out;
  for (const auto& e : events_) out.push_back(e.name);
  return out;
}

void LocalAttribution::InitSdk(const std::string& devKey, const std::string& appId,
                               std::optional<ConversionListener> listener) {
  initialised_ = true;
  devKey_ = devKey;
  appId_ = appId;
  listener_ = std::move(listener);
}

void LocalAttribution::StartSdk() {
  started_ = true;
  if (file_.active()) file_.Append({{"type", "start"}, {"time", engine::Time::unscaledTime}});
  if (!listener_ || options_.conversion == Conversion::Never) return;
  conversionPending_ = true;
  conversionDue_ = engine::Time::unscaledTime + options_.conversionDelay;
  startFrame_ = engine::Time::frameCount;
}

void LocalAttribution::Poll() {
  // Both conditions must hold. With a delay of 0, a start in frame 10 is due at once but still
  // waits for frame 11, so no callback runs inside StartSdk.
  if (!conversionPending_ || engine::Time::frameCount <= startFrame_ || engine::Time::unscaledTime < conversionDue_)
    return;
  // Cleared before the callbacks run, so that a callback calling StartSdk can schedule another
  // delivery without it being wiped here.
  conversionPending_ = false;
  if (!listener_) return;
  const ConversionListener listener = *listener_;  // a callback may replace the listener
  if (options_.conversion == Conversion::Success) {
    if (listener.onConversionDataSuccess) listener.onConversionDataSuccess(options_.conversionData);
  } else if (listener.onConversionDataFail) {
    listener.onConversionDataFail(options_.conversionError);
  }
}

std::string LocalAttribution::GetAppsFlyerId() {
  switch (options_.id) {
    case IdMode::Given:
      // This id and the generated one are separate: appsFlyerId() returns the generated id even
      // when givenId replaces it here.
      return options_.givenId.empty() ? id_ : options_.givenId;
    case IdMode::Empty:
      return {};
    case IdMode::Throws:
      break;
  }
  throw std::runtime_error("attribution id unavailable");
}

void LocalAttribution::UpdateServerUninstallToken(const std::string& token) {
  uninstallToken_ = token;
  if (file_.active()) file_.Append({{"type", "uninstall_token"}, {"time", engine::Time::unscaledTime}});
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
  events_.push_back({name, values, engine::Time::unscaledTime});
  if (file_.active())
    file_.Append({{"type", "event"}, {"name", name}, {"values", values}, {"time", engine::Time::unscaledTime}});
}

void LocalAttribution::LogAdRevenue(const AdRevenueData& data, AttributionParameters additionalParameters) {
  // The line is written before the record is stored, because storing moves the parameters away and
  // the file would otherwise get an emptied list.
  if (file_.active())
    file_.Append({{"type", "ad_revenue"},
                  {"network", data.monetizationNetwork},
                  {"currency", data.currencyIso4217Code},
                  {"revenue", data.eventRevenue},
                  {"params", additionalParameters},
                  {"time", engine::Time::unscaledTime}});
  adRevenue_.push_back({data, std::move(additionalParameters)});
}

void LocalAttribution::AFLog(const std::string& method, const std::string& text) {
  logs_.push_back(method + ": " + text);
}

}  // namespace platform
