// The install campaign over simulated starts: conversion data, the attribution endpoint, the
// campaign states reported with each level start, and the purchase-campaign test.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/attribution/LocalAttribution.h"
#include "services/AppsflyerEventRegister.h"
#include "services/AttributionEndpoint.h"
#include "services/GameStart.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using platform::LocalAttribution;
using services_test::GameStart;
using services_test::StartOptions;
using velorim::test::LoopbackServer;

namespace {

int Count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

// Start options that make the SDK deliver the given conversion data after 0.1 s. The configure
// function runs after this one has returned, so it holds its own copy of data.
StartOptions WithConversion(const std::string& data) {
  StartOptions o;
  o.configure = [data] {
    LocalAttribution::Options a;
    a.conversionData = data;
    a.conversionDelay = 0.1;
    a.givenId = "af-id-1";
    platform::Attribution::Local()->SetOptions(a);
  };
  return o;
}

}  // namespace

TEST(Campaign, ConversionDataNamesTheCampaignOrOnlyTheInstall) {
  struct Case {
    const char* what;
    const char* data;
    std::string campName;
    std::vector<std::string> attributionEvents;  // in order, campaign events only
  };
  const Case cases[] = {
      {"no campaign: only the install's id", R"({"af_status":"Organic"})", "", {}},
      {"a plain campaign", R"({"campaign":"spring_ww","af_status":"Non-organic"})", "spring_ww", {"get_camp_name"}},
      {"IAP in any case",
       R"({"campaign":"Promo_iAp_3","af_status":"Non-organic"})",
       "Promo_iAp_3",
       {"camp_iap_from_af", "get_camp_name"}},
      {"the 0528 name",
       R"({"campaign":"Kelvaro_ios_IAP_usersegment_ww_0528"})",
       "Kelvaro_ios_IAP_usersegment_ww_0528",
       {"camp_iap_from_af", "get_campname_iap_0528", "get_camp_name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder per case makes each one a fresh install, so the once-per-install events can
    // appear again.
    velorim::test::TempFolder folder;
    GameStart s(folder.path(), WithConversion(c.data));
    ASSERT_TRUE(s.RunUntilSetUp());
    // A few more frames let the events and properties that follow the conversion data go out.
    s.h->RunFrames(5);
    EXPECT_EQ(s.data().campName, c.campName);
    EXPECT_EQ(s.data().appsflyerId, "af-id-1");
    EXPECT_EQ(s.analytics().UserProperty("appsflyer_id"), "af-id-1");
    EXPECT_EQ(s.AttributionEvents(), c.attributionEvents);
    EXPECT_EQ(s.AnalyticsCount("getcamp"), c.campName.empty() ? 0u : 1u);
    // The check covers both directions: the flag must be set for a named campaign and stay clear
    // when the data brings only the install's id.
    EXPECT_EQ(CheckinCounter::IsAfCallback, !c.campName.empty());
    if (!c.campName.empty()) {
      EXPECT_EQ(s.analytics().UserProperty("camp_name"), c.campName);
      EXPECT_EQ(s.analytics().UserProperty("camp_source"), "real_af");
      // get_camp_name comes last in every named case, after the IAP events, so the last record is
      // the one that carries the name and its source.
      auto camp = s.attribution().Events().back();
      EXPECT_EQ(camp.values, (platform::AttributionValues{{"campName", c.campName}, {"campSource", "callback"}}));
    }
    EXPECT_TRUE(s.data().isSetCampNameTime == !c.campName.empty());
  }
}

TEST(Campaign, AnIapConversionCampaignIsReportedOncePerInstall) {
  velorim::test::TempFolder folder;
  {
    // The first start ends with this block, so its engine is gone before the second one opens the
    // same folder.
    GameStart first(folder.path(), WithConversion(R"({"campaign":"a_IAP"})"));
    ASSERT_TRUE(first.RunUntilSetUp());
    first.h->RunFrames(5);
    EXPECT_EQ(Count(first.AttributionEvents(), "camp_iap_from_af"), 1);
  }
  GameStart second(folder.path(), WithConversion(R"({"campaign":"b_iap","af_status":"Non-organic"})"));
  ASSERT_TRUE(second.RunUntilSetUp());
  second.h->RunFrames(5);
  EXPECT_EQ(second.data().campName, "b_iap");  // written again at every start
  // The limit holds for the install and not for the name: the second campaign also contains IAP,
  // but the first start has already used up the event. get_camp_name is sent in the new start all
  // the same.
  EXPECT_EQ(Count(second.AttributionEvents(), "camp_iap_from_af"), 0);
  EXPECT_EQ(Count(second.AttributionEvents(), "get_camp_name"), 1);
}

// The four cases are a failed callback, one that never comes, valid JSON that is an array, and
// JSON cut off in the middle. None may store a name or an id, or send an event.
TEST(Campaign, ConversionDataThatFailsNeverComesOrIsNotAnObjectChangesNothing) {
  const std::pair<LocalAttribution::Conversion, const char*> cases[] = {
      {LocalAttribution::Conversion::Fail, ""},
      {LocalAttribution::Conversion::Never, ""},
      {LocalAttribution::Conversion::Success, "[\"campaign\",\"x\"]"},
      {LocalAttribution::Conversion::Success, "{\"campaign\":"}};
  for (const auto& c : cases) {
    const LocalAttribution::Conversion mode = c.first;
    const std::string text = c.second;
    SCOPED_TRACE(text);
    velorim::test::TempFolder folder;
    StartOptions o;
    o.configure = [mode, text] {
      LocalAttribution::Options a;
      a.conversion = mode;
      a.conversionData = text;
      a.conversionDelay = 0.1;
      platform::Attribution::Local()->SetOptions(a);
    };
    GameStart s(folder.path(), o);
    ASSERT_TRUE(s.RunUntilSetUp());
    // One second is well past the 0.1 s conversion delay, so a callback that was going to arrive
    // has done so.
    s.h->RunFor(1.0);
    EXPECT_EQ(s.data().campName, "");
    EXPECT_EQ(s.data().appsflyerId, "");
    EXPECT_TRUE(s.AttributionEvents().empty());
  }
}

// The SDK waits for the analytics id for at most 3 s. An id after 0.5 s starts it at once with the
// id attached; one due after 5 s is given up on and the start happens at 3 s.
TEST(Campaign, TheSdkStartsWithoutTheAnalyticsIdWhenItIsSlowerThan3000Ms) {
  for (double delay : {0.5, 5.0}) {
    SCOPED_TRACE(delay);
    velorim::test::TempFolder folder;
    StartOptions o;
    o.configure = [delay] {
      // Changes only the id's delay and keeps the other options as they were.
      auto opts = platform::Analytics::Local()->options();
      opts.instanceIdDelay = delay;
      platform::Analytics::Local()->SetOptions(opts);
    };
    GameStart s(folder.path(), o);
    ASSERT_TRUE(s.h->RunUntil([&] { return s.attribution().isStarted(); }, 5.0));
    const bool slow = delay > 3.0;
    // Read right after the SDK starts, so the clock shows the moment of the start; the 0.1 s
    // margin allows for whole frames.
    EXPECT_NEAR(engine::Time::realtimeSinceStartup, slow ? 3.0 : 0.5, 0.1);
    if (slow) {
      EXPECT_TRUE(s.attribution().additionalData().empty());
    } else {
      ASSERT_EQ(s.attribution().additionalData().size(), 1u);
      EXPECT_EQ(s.attribution().additionalData()[0].first, "app_instance_id");
      EXPECT_FALSE(s.attribution().additionalData()[0].second.empty());
    }
  }
}

TEST(Campaign, APushTokenReachesTheUninstallTracking) {
  velorim::test::TempFolder folder;
  GameStart s(folder.path());
  // The token is raised only after the SDK has started, and it must be passed on without another
  // frame.
  ASSERT_TRUE(s.h->RunUntil([&] { return s.attribution().isStarted(); }, 5.0));
  platform::PushMessaging::RaiseToken("push-token-7");
  EXPECT_EQ(s.attribution().uninstallToken(), "push-token-7");
}

// ---- The attribution endpoint ----

namespace {

// A loopback server and the certificate file needed to reach it. Configure has to run as part of a
// start's options, so that the settings are in place before the game asks for the campaign.
struct Endpoint {
  LoopbackServer server{true};
  std::string caFile;
  explicit Endpoint(const std::string& folder) {
    caFile = folder + "/endpoint-ca.pem";
    std::ofstream(caFile) << server.certificatePem();
  }
  void Configure(const std::string& id, double timeout = 10.0) const {
    AttributionEndpoint::settings().host = server.Url("");
    AttributionEndpoint::settings().caCertificateFile = caFile;
    AttributionEndpoint::settings().timeoutSeconds = timeout;
    LocalAttribution::Options a;
    // Conversion data never arrives, so a campaign name in these tests can only come from the
    // server.
    a.conversion = LocalAttribution::Conversion::Never;
    a.givenId = id;
    // Without an id the SDK is switched to its empty-id mode instead of being given an empty
    // string as the id.
    a.id = id.empty() ? LocalAttribution::IdMode::Empty : LocalAttribution::IdMode::Given;
    platform::Attribution::Local()->SetOptions(a);
  }
};

}  // namespace

TEST(Campaign, EndpointRepliesTable) {
  // One reply and the state it must leave: campName3 is the stored name, logLine the message that
  // shows which way the reply was handled, and refused removes the server before the request.
  struct Case {
    const char* what;
    LoopbackServer::Reply reply;
    bool refused;
    std::string campName3;
    const char* logLine;
  };
  const Case cases[] = {
      {"a name", LoopbackServer::Reply::Text(R"({"campaign_name":"winter_IAP","error":""})"), false, "winter_IAP",
       "AF SERVER SUCCESS"},
      {"an empty name", LoopbackServer::Reply::Text(R"({"campaign_name":"","error":""})"), false, "",
       "AF SERVER SUCCESS"},
      {"an error", LoopbackServer::Reply::Text(R"({"campaign_name":"x","error":"not found"})"), false, "",
       "AF SERVER FAIL 2"},
      {"a bad body", LoopbackServer::Reply::Text(R"({"campaign_name":)"), false, "", "AF SERVER BAD REPLY"},
      {"a body of the wrong type", LoopbackServer::Reply::Text(R"({"campaign_name":[1]})"), false, "",
       "AF SERVER BAD REPLY"},
      {"500", LoopbackServer::Reply::Text("oops", 500), false, "", "AF SERVER FAIL"},
      {"refused", LoopbackServer::Reply::Text(""), true, "", "AF SERVER FAIL"},
      {"a dropped reply", LoopbackServer::Reply::Text(R"({"campaign_name":"late"})").Drop(), false, "",
       "AF SERVER FAIL"},
      {"a time-out", LoopbackServer::Reply::Text(R"({"campaign_name":"late"})").Delay(3000), false, "",
       "AF SERVER FAIL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velorim::test::TempFolder folder;
    // Held by pointer so that the refused case can destroy the server while the game keeps
    // running.
    auto endpoint = std::make_unique<Endpoint>(folder.path());
    const std::string path = "/api/appflyerdata/id-42/campaign/velorim/android";
    endpoint->server.Script("GET", path, c.reply);
    StartOptions o;
    o.configure = [&] { endpoint->Configure("id-42", 1.0); };
    // Capturing starts before the game does, so messages from its first frames are included.
    engine::LogCapture log;
    GameStart s(folder.path(), o);
    // By now the settings hold the address of a server that no longer listens, so the connection
    // is refused. This has to come after the start is constructed, because configure uses
    // endpoint.
    if (c.refused) endpoint.reset();
    ASSERT_TRUE(s.RunUntilSetUp());
    // Waits for whichever outcome comes first, so a wrong one fails the checks below instead of
    // running into the time limit. "AF SERVER FAIL" also matches "AF SERVER FAIL 2".
    ASSERT_TRUE(s.h->RunUntil(
        [&] {
          return log.Contains("AF SERVER FAIL") || log.Contains("AF SERVER SUCCESS") ||
                 log.Contains("AF SERVER BAD REPLY");
        },
        5.0));
    EXPECT_TRUE(log.Contains(c.logLine));
    // A reply that carries an error is dropped as a whole: the name "x" next to "not found" is not
    // stored.
    EXPECT_EQ(s.data().campName_3, c.campName3);
    EXPECT_EQ(s.data().campName, c.campName3);  // replaced by the server's name
    // A successful reply with an empty name still counts as an answer and is reported; error
    // replies, bad bodies and failed connections are not.
    EXPECT_EQ(s.AnalyticsCount("requestAppsflyerdata"), std::string(c.logLine) == "AF SERVER SUCCESS" ? 1u : 0u);
    EXPECT_EQ(CheckinCounter::IsServerCallback, !c.campName3.empty());
    if (!c.campName3.empty()) {
      EXPECT_EQ(s.analytics().UserProperty("camp_source"), "server");
      EXPECT_EQ(s.analytics().UserProperty("camp_name3"), c.campName3);
      // "winter_IAP" contains IAP, so the server's IAP event goes out before the general campaign
      // event.
      EXPECT_EQ(s.AttributionEvents(), (std::vector<std::string>{"camp_iap_from_server", "get_camp_name"}));
    }
    if (endpoint) {
      auto seen = endpoint->server.requests();
      // Exactly one request in every case, including the failures, so a failed request is not
      // repeated within the start.
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0].headers["content-type"], "application/json");
      EXPECT_EQ(seen[0].body, "");
    }
  }
}

// The id "a/b?c" must be sent as a%2Fb%3Fc. Unencoded, the slash would split it into two path
// segments and the question mark would begin a query.
TEST(Campaign, TheInstallIdIsOnePathSegmentAndNoHostMeansNoRequest) {
  velorim::test::TempFolder folder;
  Endpoint endpoint(folder.path());
  // The server decodes the path it routes on; the request line carries the encoded id.
  endpoint.server.Script("GET", "/api/appflyerdata/a/b?c/campaign/velorim/android",
                         LoopbackServer::Reply::Text(R"({"campaign_name":"slash"})"));
  {
    StartOptions o;
    o.configure = [&] { endpoint.Configure("a/b?c"); };
    engine::LogCapture log;
    GameStart s(folder.path(), o);
    ASSERT_TRUE(s.RunUntilSetUp());
    ASSERT_TRUE(s.h->RunUntil([&] { return s.data().campName_3 == "slash"; }, 5.0));
    EXPECT_TRUE(log.Contains("/api/appflyerdata/a%2Fb%3Fc/campaign/velorim/android"));
  }
  velorim::test::TempFolder other;
  StartOptions o;
  o.configure = [&] {
    // Configure sets everything up as usual, and then only the host is cleared, so the missing
    // host alone must cancel the request.
    endpoint.Configure("x");
    AttributionEndpoint::settings().host.clear();
  };
  engine::LogCapture log;
  GameStart s(other.path(), o);
  ASSERT_TRUE(s.RunUntilSetUp());
  s.h->RunFor(1.0);
  EXPECT_TRUE(log.Contains("AF SERVER GET CANCEL"));
  // The single request is from the first start; the server is still running and would have counted
  // a second one.
  EXPECT_EQ(endpoint.server.requests().size(), 1u);
}

TEST(Campaign, TheEndpointIsNotAskedAfterFourDaysOrOnceItNamedTheCampaign) {
  struct Case {
    const char* what;
    int dayPlayed;
    std::string campName3;
    bool asked;
  };
  // Day 4 is the last day on which the server is asked. A name stored from the server stops the
  // request even on day 0.
  const Case cases[] = {{"day 4", 4, "", true}, {"day 5", 5, "", false}, {"a server name", 0, "stored", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    velorim::test::TempFolder folder;
    Endpoint endpoint(folder.path());
    endpoint.server.Script("GET", "/api/appflyerdata/id/campaign/velorim/android",
                           LoopbackServer::Reply::Text(R"({"campaign_name":""})"));
    StartOptions o;
    o.configure = [&] { endpoint.Configure("id"); };
    // Changes the game data so that the start finds the day count and the stored name already in
    // place.
    o.prepare = [&](GameData& d) {
      d.dayPlayed = c.dayPlayed;
      d.campName_3 = c.campName3;
    };
    engine::LogCapture log;
    GameStart s(folder.path(), o);
    ASSERT_TRUE(s.RunUntilSetUp());
    s.h->RunFor(1.0);
    EXPECT_EQ(endpoint.server.requests().size(), c.asked ? 1u : 0u);
    // Skipping the request is logged as a cancel, so the log and the server's count must agree in
    // each case.
    EXPECT_EQ(log.Contains("AF SERVER GET CANCEL"), !c.asked);
  }
}

TEST(Campaign, AServerCampaignOnTheFirstStartGivesStatesOneOneZeroThenOneTwoTwo) {
  velorim::test::TempFolder folder;
  Endpoint endpoint(folder.path());
  endpoint.server.Script("GET", "/api/appflyerdata/id/campaign/velorim/android",
                         LoopbackServer::Reply::Text(R"({"campaign_name":"camp_a","error":""})"));
  // Both starts use these options and the same folder, so the second finds the campaign that the
  // first one stored.
  StartOptions o;
  o.configure = [&] { endpoint.Configure("id"); };
  {
    GameStart first(folder.path(), o);
    ASSERT_TRUE(first.RunUntilSetUp());
    ASSERT_TRUE(first.h->RunUntil([&] { return first.data().campName_3 == "camp_a"; }, 5.0));
    // The name arrived during this start, so the remote configuration state is 1 and the action
    // state still 0.
    EXPECT_EQ(first.gm->GetCampNameState(), 1);
    EXPECT_EQ(first.gm->GetRemoteConfigState(), 1);
    EXPECT_EQ(first.gm->GetActionState(), 0);
  }
  // Moves the second start an hour on. With the campaign known from the beginning, the remote
  // configuration and action states both become 2.
  o.minutesLater = 60;
  GameStart second(folder.path(), o);
  ASSERT_TRUE(second.RunUntilSetUp());
  EXPECT_EQ(second.gm->GetCampNameState(), 1);
  EXPECT_EQ(second.gm->GetRemoteConfigState(), 2);
  EXPECT_EQ(second.gm->GetActionState(), 2);
  // The flag changes the action state from 2 to 1 at once, so the state is worked out at each call
  // and not fixed at the start.
  second.gm->IsActionOnClientForFirebase = true;
  EXPECT_EQ(second.gm->GetActionState(), 1);
  EXPECT_EQ(endpoint.server.requests().size(), 1u);  // never asked again
}

// The switch decides first and needs no campaign name. Without it the name must equal a list entry
// exactly, so "buy_iap" does not match "Buy_IAP", unlike the IAP check on conversion data, which
// ignores case.
TEST(Campaign, IsIapCampFollowsTheSwitchThenTheExactName) {
  struct Case {
    const char* what;
    bool treatLikeIap;
    std::string campName;
    bool expected;
  };
  const Case cases[] = {{"the switch, no name", true, "", true},
                        {"the exact name", false, "Buy_IAP", true},
                        {"another letter case", false, "buy_iap", false},
                        {"no name", false, "", false},
                        {"another name", false, "organic", false}};
  velorim::test::TempFolder folder;
  // One start serves all cases, since IsIapCamp reads the switch and the name anew at each call.
  GameStart s(folder.path());
  s.gm->iapCampName = {"Buy_IAP", ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    s.ads->IsTreatLikeIapCamp = c.treatLikeIap;
    s.data().campName = c.campName;
    EXPECT_EQ(s.gm->IsIapCamp(), c.expected);
  }
}
