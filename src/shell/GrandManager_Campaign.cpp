// GrandManager: the install campaign (names, times, states, the attribution endpoint request).
#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/text/DateTime.h"
#include "framework/UnbiasedTime.h"
#include "monetisation/AdsManager.h"
#include "platform/attribution/Attribution.h"
#include "player/DataManager.h"
#include "services/AppsflyerEventRegister.h"
#include "services/AttributionEndpoint.h"
#include "services/CheckinCounter.h"
#include "services/FirebaseManager.h"
#include "services/RemoteRecord.h"
#include "shell/GrandManager.h"

namespace {

constexpr const char* kAppName = "velorim";
constexpr const char* kIapCamp0528 = "Kelvaro_ios_IAP_usersegment_ww_0528";
constexpr int kMaxDaysPlayedForRequest = 4;

// Splits at commas without trimming, so "a,,b" gives "a", "" and "b". Empty text gives one empty
// entry, not an empty list, which is why callers test for empty text first.
std::vector<std::string> SplitKeepEmpty(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == ',')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

bool ContainsIap(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // non-ASCII bytes can have where char is signed.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s.find("iap") != std::string::npos;
}

engine::DateTime StoredDate(int64_t binary) {
  return engine::DateTime::TryFromBinary(binary).value_or(engine::DateTime());
}

}  // namespace

// ---- Names and times ----

void GrandManager::SetAndCheckCampName(const std::string& campName) {
  if (!DataManager::ins) return;
  DataManager::ins->gameData.campName = campName;
  DataManager::ins->SaveData(false);
}

void GrandManager::SetCampNameTime(const engine::DateTime& time) {
  if (!DataManager::ins) return;
  GameData& data = DataManager::ins->gameData;
  // The first stamp wins, so a later name never moves the time that GetRemoteConfigState compares
  // against. Nothing is saved here; the caller has to see that a save follows.
  if (data.isSetCampNameTime) return;
  data.isSetCampNameTime = true;
  data.campNameTime = time.ToBinary();
}

engine::DateTime GrandManager::GetRemoteTime() const {
  return DataManager::ins ? StoredDate(DataManager::ins->gameData.remoteConfigTime) : engine::DateTime();
}

engine::DateTime GrandManager::GetCampNameTime() const {
  return DataManager::ins ? StoredDate(DataManager::ins->gameData.campNameTime) : engine::DateTime();
}

void GrandManager::TryToReplaceCampName() {
  if (!DataManager::ins) return;
  // AfServerRoutine stores campName_3 before calling this. An empty one leaves campName as it was.
  const std::string name = DataManager::ins->gameData.campName_3;
  if (name.empty()) return;
  SetAndCheckCampName(name);
  if (auto* fb = FirebaseManager::Ins.get()) {
    fb->CheckCampaign(name);
    fb->CheckCampSource("server");
  }
  engine::Debug::Log("AF SERVER CAMP NAME REPLACED");
}

// ---- States ----

int GrandManager::GetCampNameState() const {
  if (!DataManager::ins) return 0;
  const GameData& data = DataManager::ins->gameData;
  return data.campName.empty() && data.campName_3.empty() ? 0 : 1;
}

int GrandManager::GetRemoteConfigState() const {
  if (!DataManager::ins) return 0;
  const GameData& data = DataManager::ins->gameData;
  if (data.campName.empty() && data.campName_3.empty()) return 0;
  // The comparison is strict: campaign time 10:00 with remote time 10:05 gives 2, while 10:00 or
  // earlier gives 1.
  return StoredDate(data.remoteConfigTime) > StoredDate(data.campNameTime) ? 2 : 1;
}

int GrandManager::GetActionState() const {
  if (GetCampNameState() == 0 || GetRemoteConfigState() < 2) return 0;
  return IsActionOnClientForFirebase ? 1 : 2;
}

bool GrandManager::IsTreatLikeIapCampSwitch() { return AdsManager::Ins && AdsManager::Ins->IsTreatLikeIapCamp; }

// ---- Methods without a caller ----

void GrandManager::FetchIapCampName() {
  const std::string text = AdsManager::Ins ? AdsManager::Ins->IapCampName : std::string();
  // Empty text clears the list, after which IsIapCamp matches nobody. FetchCampTier differs: there
  // an empty text keeps the previous list.
  iapCampName = text.empty() ? std::vector<std::string>() : SplitKeepEmpty(text);
}

void GrandManager::FetchCampTier() {
  if (!AdsManager::Ins) {
    engine::Debug::LogWarning("FETCH KO DC R");
    // Without the facade all eight lists are emptied, whereas with it only those with a text are
    // replaced.
    for (auto* list : {&campTier_0, &campTier_1, &campTier_2, &campTier_3, &campTier_4, &campTier_N, &campTier_1_No_Ads,
                       &campTier_A})
      list->clear();
    return;
  }
  const AdsManager& ads = *AdsManager::Ins;
  const std::pair<std::vector<std::string>*, const std::string*> tiers[] = {
      {&campTier_0, &ads.CampTier_0},
      {&campTier_1, &ads.CampTier_1},
      {&campTier_2, &ads.CampTier_2},
      {&campTier_3, &ads.CampTier_3},
      {&campTier_4, &ads.CampTier_4},
      {&campTier_N, &ads.CampTier_N},
      {&campTier_1_No_Ads, &ads.CampTier_1_No_Ads},
      {&campTier_A, &ads.CampTier_A}};
  for (const auto& [list, text] : tiers)
    if (!text->empty()) *list = SplitKeepEmpty(*text);
}

void GrandManager::TestCampName() {
  if (testCampName.empty()) {
    engine::Debug::Log("TEST CAMP NAME: no test campaign name set");
    return;
  }
  result = SplitKeepEmpty(testCampName);
}

// ---- The attribution endpoint ----

void GrandManager::RequestAfServerInfo() {
  if (!DataManager::ins) return;
  const GameData& data = DataManager::ins->gameData;
  // Day 4 still asks and day 5 does not. A stored campName_3 ends the requests for good, since a
  // successful reply fills it.
  if (!data.campName_3.empty() || data.dayPlayed > kMaxDaysPlayedForRequest) {
    engine::Debug::Log("AF SERVER GET CANCEL");
    return;
  }
  // The settings must be read before the host checks and the URL that depend on them.
  AttributionEndpoint::ReadConfigAsset();
  if (!AttributionEndpoint::HasHost()) {
    engine::Debug::Log("AF SERVER GET CANCEL: no attribution endpoint host is set");
    return;
  }
  // Checked before the id is fetched, so an address that is not https never gets a request
  // carrying it.
  if (!UnbiasedTime::IsHttpsAddress(AttributionEndpoint::settings().host)) {
    engine::Debug::LogError("AF SERVER GET CANCEL: the attribution endpoint host is not an https address");
    return;
  }
  std::string id;
  try {
    id = platform::Attribution::Sdk().GetAppsFlyerId();
  } catch (const std::exception&) {
    // An SDK failure does not cancel the request; it goes out with an empty id.
    id.clear();
  }
  const std::string url = AttributionEndpoint::Url(id, kAppName);
  engine::Debug::Log("AF SERVER " + url);
  auto request = AttributionEndpoint::MakeRequest(url);
  // The routine outlives this call, so it takes the request and the id by value and a Ref through
  // which it can tell whether the manager still exists.
  StartCoroutine(AfServerRoutine(engine::Ref<GrandManager>(this), std::move(request), id));
}

engine::Routine GrandManager::AfServerRoutine(engine::Ref<GrandManager> self,
                                              std::shared_ptr<engine::WebRequest> request, std::string attributionId) {
  request->SendWebRequest();
  engine::OperationAwaiter reply{request};
  co_await reply;
  // The manager may have been destroyed while the request was in flight, so this test must come
  // before any use of self.
  if (!self) co_return;
  if (request->result() == engine::WebRequestResult::ConnectionError ||
      request->result() == engine::WebRequestResult::ProtocolError ||
      request->result() == engine::WebRequestResult::DataProcessingError) {
    engine::Debug::Log("AF SERVER FAIL");
    co_return;
  }
  AFServerApiResponse response;
  std::string error;
  // Three outcomes are told apart: an unreadable body, a body without a record, and a record,
  // which may itself carry an error text.
  const engine::JsonStatus status = ReadRemoteRecord(request->text(), response, error);
  if (status == engine::JsonStatus::Failed) {
    engine::Debug::LogWarning("AF SERVER BAD REPLY: " + error);
    co_return;
  }
  if (status == engine::JsonStatus::NoRecord || !response.error.empty()) {
    engine::Debug::Log("AF SERVER FAIL 2");
    co_return;
  }
  engine::Debug::Log("AF SERVER SUCCESS");
  self->testAfResponse = response;
  // Fetched after the wait and used without another suspension, so the raw pointer is not held
  // across frames.
  FirebaseManager* fb = FirebaseManager::Ins.get();
  // Reported before the name is checked, so a valid reply without a campaign name still counts as
  // an answer.
  if (fb) fb->requestAppsflyerdata(attributionId);
  const std::string& name = response.campaign_name;
  if (name.empty() || !DataManager::ins) co_return;
  GameData& data = DataManager::ins->gameData;
  // Saved at once, so the next start finds the name and does not ask again.
  data.campName_3 = name;
  DataManager::ins->SaveData(false);
  // This stamp comes after the save above; it is the save inside TryToReplaceCampName at the end
  // that writes it out.
  self->SetCampNameTime(UnbiasedTime::TrueDateTime());
  if (fb) {
    fb->CheckCamName_3(name);
    fb->getcamp("server");
  }
  // The first test finds "iap" anywhere in any case, the second needs the exact name. As that name
  // contains "IAP", it sends both events.
  if (ContainsIap(name)) AppsflyerEventRegister::try_log_camp_iap_from_server(name);
  if (name == kIapCamp0528) AppsflyerEventRegister::get_campname_iap_0528(name, "server");
  // Must run before TryToReplaceCampName, which fills campName; afterwards this condition could
  // not hold and the event would never be sent.
  if (data.campName.empty()) AppsflyerEventRegister::get_camp_name(name, "server");
  CheckinCounter::IsServerCallback = true;
  self->TryToReplaceCampName();
}
