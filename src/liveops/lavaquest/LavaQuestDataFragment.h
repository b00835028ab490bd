#pragma once
// LavaQuestDataFragment: the Rovi Zodod event's store. Once a day the player may start a run
// against a field of 100 and must win 7 levels in a row; each win is a milestone at which part of
// the field falls into the lava. A loss before the seventh win ends the run with a 30-minute
// replay cooldown, after which a new run may start the same day; a seventh win survives with a
// drawn number of others (1 to 17), who share 2000 gold.
//
// A feature store (static cur, set when its asset loads); its record is saved as JSON under the
// store's key, under the property names isUnlock, ShouldDefeatOnKillApp, ... TotalEventWins.
//
// Callers: the victory screen (OnUserWin), every loss path (OnUserDefeat), the game manager and
// the victory screen (the kill-app flag), the home screen (CalculateTime, OpenLavaQuestPanel),
// the event screen and its board (the run's plan and flags), the cheat panel.
//
// Clocks: the day's end (timeEndEvent, 23:59:59 local) and the cooldown's end
// (cooldownReplayTimeEnd) are seconds since 1970 of the trusted local clock. The two countdowns
// run as routines on the save manager's object, one of each at a time; every tick takes the time
// left from the trusted clock (end minus now), and a resume of the application checks both at
// once, so time spent in the background counts. At the end of the day every run is cleared and
// the event screen closes; at the end of the cooldown the defeated run is cleared. A cooldown
// whose run was cleared meanwhile (the cheat panel's reset) ends without clearing anything.
//
// OnUserWin / OnUserDefeat act only while a run is in progress, so a loss reported twice counts
// once. A record whose milestone lists are shorter than a milestone index drops no one there
// (logged).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "liveops/PlayerInfo.h"
#include "player/DataFragment.h"

class LavaQuestDataFragment : public DataFragment {
 public:
  static constexpr int MAX_MILESTONE = 7;
  static constexpr int DEFAULT_EVENT_REWARD = 2000;
  static constexpr int REPLAY_COOLDOWN_SECONDS = 1800;
  static constexpr const char* kUnlockKey = "LavaQuestDataFragment_unlock_key";
  static constexpr int kFirstCheckUnlockLevel = 25;

  struct Data {
    bool isShowTutorial = false;
    int32_t totalEventWins = 0;
    bool isShownDefeatPanel = false;
    bool isShowEventOnNewSession = false;
    bool isEventStarted = false;
    bool isShownFinishedPanel = false;
    bool isEventFinished = false;
    bool isClaimReward = false;
    bool isUserDefeat = false;
    int32_t prevEventMilestone = -1;
    int32_t currentUserMilestone = -1;
    int32_t currentEventMilestone = -1;
    int64_t timeEndEvent = NowSecondsByDeviceClock();
    int64_t cooldownReplayTimeEnd = NowSecondsByDeviceClock();
    engine::TimeSpan remainTimeToPlay{};
    std::vector<int32_t> dropPerMilestone;
    std::vector<int32_t> survivorsAfterMilestone;
    std::vector<int32_t> dropPlayersPerMilestone;
    std::vector<PlayerInfo> remainPlayers;
    std::vector<PlayerInfo> droppedPlayers;
    bool shouldDefeatOnKillApp = false;
    bool isUnlock = false;

    /// Clears the run: flags, milestones (-1), cooldown end (0), the five lists. The tutorial flag,
    /// the total wins, the day's end and the unlock stay. Does not save.
    void ResetEvent();
    static int64_t NowSecondsByDeviceClock();

    template <class V>
    static void VisitFields(V&& v) {
      v("isUnlock", &Data::isUnlock);
      v("ShouldDefeatOnKillApp", &Data::shouldDefeatOnKillApp);
      v("IsShownDefeatPanel", &Data::isShownDefeatPanel);
      v("IsShowEventOnNewSession", &Data::isShowEventOnNewSession);
      v("IsShowTutorialOnNewSession", &Data::isShowTutorial);
      v("IsEventStarted", &Data::isEventStarted);
      v("IsShownFinishedPanel", &Data::isShownFinishedPanel);
      v("IsEventFinished", &Data::isEventFinished);
      v("IsClaimReward", &Data::isClaimReward);
      v("IsUserDefeat", &Data::isUserDefeat);
      v("PrevEventMilestone", &Data::prevEventMilestone);
      v("CurrentUserMilestone", &Data::currentUserMilestone);
      v("CurrentEventMilestone", &Data::currentEventMilestone);
      v("TimeEndEvent", &Data::timeEndEvent);
      v("CooldownReplayTimeEnd", &Data::cooldownReplayTimeEnd);
      v("RemainTimeToPlay", &Data::remainTimeToPlay);
      v("DropPerMilestone", &Data::dropPerMilestone);
      v("SurvivorsAfterMilestone", &Data::survivorsAfterMilestone);
      v("DropPlayersPerMilestone", &Data::dropPlayersPerMilestone);
      v("RemainPlayers", &Data::remainPlayers);
      v("DroppedPlayers", &Data::droppedPlayers);
      v("TotalEventWins", &Data::totalEventWins);
    }
  };

  static inline engine::Ref<LavaQuestDataFragment> cur;
  Data gameData;
  /// Weekdays on which the event is open (every day unless the asset lists fewer).
  std::vector<engine::DayOfWeek> openDays{
      engine::DayOfWeek::Monday, engine::DayOfWeek::Tuesday, engine::DayOfWeek::Wednesday, engine::DayOfWeek::Thursday,
      engine::DayOfWeek::Friday, engine::DayOfWeek::Sunday,  engine::DayOfWeek::Saturday};
  /// Seconds left until the end of the run's day; 0 until the day clock is set.
  int32_t playTimeLeft = 0;
  /// Seconds left of the replay cooldown.
  int32_t replayTimeLeft = 0;
  bool countDownStarted = false;
  bool countReplayStarted = false;
  /// Set when the day countdown ends (nothing reads it).
  bool waitToShowEnd = false;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override;
  /// The stored record (ResetData when none reads), then ResetProperty.
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  /// A new record; logs "Reset LavaQuest Event".
  void ResetData() override;
  /// Clears the running flags, then a level killed during a run counts as its defeat.
  void ResetProperty();

  /// The sticky unlock: above level index 25 at the first check, or at the remote unlock level.
  bool IsUnlock();
  bool IsEventOpen();
  bool IsUserNotStarted() { return IsEventOpen() && !gameData.isEventStarted; }
  bool IsUserInprogress();
  bool IsUserDefeat() const { return gameData.isUserDefeat; }
  bool IsUserVictory() const { return gameData.currentUserMilestone == 6 && !gameData.isUserDefeat; }
  bool IsUserRewardable() const;
  bool IsUserFinished() const;
  bool IsEventClosed() const;
  bool IsNeedToNoffLoseEvent() { return IsUserInprogress(); }
  int GetFinalSurvivor() const;
  /// The player's share of the pool: ceil(2000 / survivors / 5) x 5 after the seventh win, else 0.
  int GetFinalReward() const;

  void OnUserWin();
  void OnUserDefeat();
  /// Opens the event screen when something is due (see the contract of the home screen's check);
  /// true when it opened.
  bool OpenLavaQuestPanel();
  /// Sets the day clock and resumes the countdowns (see the class contract).
  void CalculateTime();
  /// Asks the home screen to rebuild the event's button.
  void CheckLavaQuestButton();

  void SavePlayers(const std::vector<PlayerInfo>& list);
  /// `amount` named competitors taken from remainPlayers at random (all of them when amount is at
  /// least their number).
  std::vector<PlayerInfo> RemoveRandomPlayer(int amount);
  void SaveDroppedPlayers(const std::vector<PlayerInfo>& list);

  // ---- no caller ----
  void OnEventWin() { ++gameData.totalEventWins; }
  void FinishEvent();
  void TestFinalSurvivor();
  void RemovePlayer(const PlayerInfo& info);
  std::vector<PlayerInfo> GetRandomPlayersAndRemoveUnessessary(int amount);
  void ResetEvent() {}

  // ---- clocks (LavaQuestDataFragment_Clock.cpp) ----
  /// Seconds since 1970 of the trusted local time.
  static int64_t TrustedNowSeconds();
  /// The application came back: both clocks from the trusted clock at once.
  void OnResume();

 private:
  void StartDayCountdown();
  void StartReplayCountdown();
  /// The end of the day: the run is cleared, the screen closes, the home checks the event again.
  void EndOfDay();
  /// The end of the cooldown: the run is cleared, the screen closes, the button is rebuilt.
  void EndOfCooldown();
  /// The named drops of the current milestone, or 0 with a log line when the plan is cut short.
  int PlannedDropsAtCurrentMilestone() const;
  static void CloseEventScreenImmediately();
  static engine::Routine DayCountdown(engine::Ref<LavaQuestDataFragment> self);
  static engine::Routine ReplayCountdown(engine::Ref<LavaQuestDataFragment> self);
  engine::Coroutine dayRoutine_;
  engine::Coroutine replayRoutine_;
  bool resumeHooked_ = false;
};
