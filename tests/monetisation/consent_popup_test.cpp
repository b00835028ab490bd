// The game's own consent pop-up: the region lookup served by the loopback server (California,
// another region, a refused connection, a server error, a reply slower than the 3 s wait, an
// unreadable reply), the stored answer, and the privacy-policy button.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "monetisation/CDPR_CCPA.h"
#include "platform/device/Device.h"
#include "scenes/Scenes.h"
#include "support/Harness.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using namespace engine;
using velorim::test::LoopbackServer;
using Reply = LoopbackServer::Reply;

namespace {

// Drives the pop-up as the game does: the fixture builds a fresh harness, data folder and pop-up
// for each test, RunSetup starts the set-up and steps game time until it ends, and the tests then
// read the panels, the flags and the stored keys. The region test points the lookup at a scripted
// server and goes through one outcome after another on the same pop-up, so it has to undo what
// each case leaves behind. The settings are static rather than part of the pop-up, which is why
// the stored-answer test first asserts that the address is empty.
constexpr const char* kCaliforniaReply =
    R"({"status":"success","country":"United States","countryCode":"US","region":"CA",)"
    R"("regionName":"California","city":"Los Angeles","zip":"90001","lat":34.05,"lon":-118.24,)"
    R"("timezone":"America/Los_Angeles","isp":"Example","org":"Example"})";
constexpr const char* kOtherReply =
    R"({"status":"success","country":"Germany","countryCode":"DE","region":"BE","regionName":"Berlin"})";

// Members are destroyed in reverse order, so the harness goes before the folder it works in. The
// pop-up is a plain pointer that the fixture never deletes.
struct ConsentPopup : ::testing::Test {
  velorim::test::TempFolder folder;
  std::unique_ptr<velorim::test::Harness> h;
  CDPR_CCPA* popup = nullptr;

  void SetUp() override {
    h = std::make_unique<velorim::test::Harness>();
    // The folder is set before DeleteAll, so the wipe falls on this test's own data.
    PlayerPrefs::SetDataFolder(folder.path());
    PlayerPrefs::DeleteAll();
    velorim::scenes::RegisterAdsTemplates();
    popup = Instantiate<CDPR_CCPA>(velorim::scenes::kConsentPopupTemplate);
    // A fatal failure in SetUp keeps the test body from running, so the tests use popup without
    // checking it again.
    ASSERT_TRUE(popup);
  }
  // A panel reference that is null counts as not shown.
  bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeSelf(); }
  /// Runs the set-up to its end (a panel shown or the stored answer taken); the game time it took.
  double RunSetup() {
    const double start = Time::time;
    popup->Setup();
    // The limit of 10 lies well above the 3 s wait. Reaching it records a failure, and the elapsed
    // time is still returned.
    EXPECT_TRUE(h->RunUntil([&] { return !popup->IsSettingUp(); }, 10.0));
    return Time::time - start;
  }
};

TEST_F(ConsentPopup, TheRegionPicksThePanelAndAnUnansweredLookupCountsAsOutsideCalifornia) {
  struct Case {
    const char* what;
    std::optional<Reply> reply;  // none: nothing listens at the address
    bool california;
    bool waitsTheFullThreeSeconds;
  };
  auto json = [](const char* body) { return Reply::Text(body).Type("application/json"); };
  // A refused connection and a 503 end the wait early, while a successful reply that cannot be
  // used runs it to the end. The last body does hold the word California, but inside an array, so
  // finding the text somewhere in the reply is not enough.
  const Case cases[] = {
      {"a reply from California", json(kCaliforniaReply), true, false},
      {"a reply from another region", json(kOtherReply), false, false},
      {"a refused connection", std::nullopt, false, false},
      {"a server error", Reply::Text("busy", 503), false, false},
      {"a reply slower than 3 s", json(kCaliforniaReply).Delay(4500), false, true},
      {"an unreadable reply", Reply::Text("<html>busy</html>"), false, true},
      {"a reply that is not an object", json(R"([{"regionName":"California"}])"), false, true},
  };
  std::string refused;
  {
    LoopbackServer closed;
    // The server is gone at the closing brace while its address lives on in the string, so a
    // request sent there finds no listener.
    refused = closed.Url("/json");
  }
  LoopbackServer server;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter also advances for the refused case, so the server error is scripted at /json4
    // and /json3 stays unused.
    const std::string path = "/json" + std::to_string(++n);
    // Each reply closes its connection, so the next case asks afresh.
    if (c.reply) server.Script("POST", path, Reply(*c.reply).Header("Connection", "close"));
    CDPR_CCPA::settings().geolocationUrl = c.reply ? server.Url(path) : refused;
    // Counted before the set-up, so the check below sees just the request of this case.
    const size_t asked = server.requests().size();
    PlayerPrefs::DeleteKey(CDPR_CCPA::kCaliforniaKey);
    // A new capture for each case, so a warning from an earlier case cannot satisfy or break the
    // log checks.
    LogCapture log;

    const double took = RunSetup();
    EXPECT_EQ(Shown(popup->CCPA), c.california);
    EXPECT_EQ(Shown(popup->GDPR), !c.california);
    EXPECT_EQ(popup->isCalifornia, c.california);
    // The default of -1 tells a key that was not written from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt(CDPR_CCPA::kCaliforniaKey, -1), c.california ? 1 : 0);
    EXPECT_EQ(popup->toggleAge.get(), c.california ? popup->toggleAgeCCPA.get() : popup->toggleAgeGDPR.get());
    EXPECT_FALSE(popup->isComplete);
    EXPECT_EQ(popup->transContentGDPR->anchoredPosition(), Vector2(0, -1000));
    if (c.waitsTheFullThreeSeconds) {
      // Slightly under 3 s, which leaves room for rounding in the summed game time.
      EXPECT_GE(took, 2.99);
      EXPECT_TRUE(log.Contains(LogLevel::Warning, "Detech location lau qua"));
    } else {
      EXPECT_LT(took, 1.0);
      EXPECT_FALSE(log.Contains("Detech location lau qua"));
    }
    if (c.reply) {
      auto seen = server.requests();
      // Fatal, because back() below needs at least one entry.
      ASSERT_EQ(seen.size(), asked + 1);
      EXPECT_EQ(seen.back().method, "POST");
      EXPECT_EQ(seen.back().path, path);
      EXPECT_EQ(seen.back().body, "") << "an empty form";
    }
    // A late reply no longer moves the player into another region.
    h->RunFor(2.0);
    // The slow reply comes after 4.5 s, the wait ends at 3 s and 2 more seconds have now run. At
    // about 5 s the California reply is in, and the flag must still be false.
    EXPECT_EQ(popup->isCalifornia, c.california);
    // Both panels are switched off so that the next case cannot pass on a panel left over from
    // this one.
    if (popup->GDPR) popup->GDPR->SetActive(false);
    if (popup->CCPA) popup->CCPA->SetActive(false);
  }
}

TEST_F(ConsentPopup, AStoredAnswerShowsNoPanelAndWithoutAnAddressNothingIsAsked) {
  // No geolocation address (the shipped setting): no request, the GDPR panel at once.
  ASSERT_TRUE(CDPR_CCPA::settings().geolocationUrl.empty());
  EXPECT_LT(RunSetup(), 0.1);
  EXPECT_TRUE(Shown(popup->GDPR));
  // The region is stored as 0 although nobody was asked. The loop below leaves this key alone and
  // deletes just the answer.
  EXPECT_EQ(PlayerPrefs::GetInt(CDPR_CCPA::kCaliforniaKey, -1), 0);

  struct Case {
    const char* what;
    void (CDPR_CCPA::*button)();
    int stored;
  };
  const Case cases[] = {{"agreed", &CDPR_CCPA::Btn_Agree, 1}, {"no thanks", &CDPR_CCPA::BtnNoThanks, 0}};
  GameObject* dialog = popup->transform()->GetChild(0)->gameObject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous pass left a stored answer, a hidden dialog and a set isComplete. All three are
    // reset, or the set-up would take the old answer and show no panel.
    PlayerPrefs::DeleteKey(CDPR_CCPA::kAnswerKey);
    dialog->SetActive(true);
    popup->isComplete = false;
    RunSetup();
    ASSERT_TRUE(Shown(popup->GDPR));
    (popup->*c.button)();
    EXPECT_EQ(PlayerPrefs::GetInt(CDPR_CCPA::kAnswerKey, -1), c.stored);
    EXPECT_TRUE(popup->isComplete);
    EXPECT_EQ(popup->isAgree, c.stored == 1);
    EXPECT_FALSE(dialog->activeSelf()) << "the pop-up hides";

    // The next set-up takes the stored answer and shows no panel.
    dialog->SetActive(true);
    // Set to the opposite of the stored answer, so the check passes only if the set-up writes the
    // flag. For "agreed" it starts false and must come back true.
    popup->isAgree = c.stored != 1;
    RunSetup();
    EXPECT_TRUE(popup->isComplete);
    EXPECT_EQ(popup->isAgree, c.stored == 1);
    // This panel was on before the button was pressed, so it must have been switched off since
    // then.
    EXPECT_FALSE(Shown(popup->GDPR));
    EXPECT_FALSE(Shown(popup->CCPA));
  }
}

TEST_F(ConsentPopup, ThePrivacyPolicyButtonOpensTheSetAddressOnly) {
  popup->Btn_Ruler2();
  EXPECT_TRUE(platform::Device::browser().opened.empty()) << "no address is set as shipped";
  CDPR_CCPA::settings().privacyPolicyUrl = "https://velorim.invalid/privacy";
  popup->Btn_Ruler2();
  // Exactly one entry, so the first press, made without an address, added nothing.
  EXPECT_EQ(platform::Device::browser().opened, std::vector<std::string>{"https://velorim.invalid/privacy"});
}

}  // namespace
