#pragma once
// MinigameRunner: plays the weekly mini-game in the booted game, headless on the virtual clock.
// Enter(level) goes into the mini-game through the game manager (camera, screen, the week's level)
// and then loads `level` in its place; it returns once the walk-in has ended and play is open.
// Play(taps, seconds) presses vehicles (through the engine's input, at their screen points) or
// the ground at the given times after play opened and records what happens, frame by frame:
//
//   "drive 2"  vehicle 2 left its place        "bounce 2" it turned back after a contact
//   "duty 2"   it reached the loading spot     "leave 2"  it started to leave the board
//   "toast <text>"  the screen's toast         "panel win|lose|revive"  an overlay panel opened
//   "end win|lose"  the challenge-end analytics event was sent
//
// Vehicles are numbered as the level lists them, main records first, then sub records.
//
// Join() takes over an attempt the game started itself (the week's level, entered through the
// screens); PlayPatiently(limit) then plays it as a patient player: whenever a line has nothing
// driving, lifted or on duty, it presses the first parked vehicle of that line, in the level's
// order, that is unblocked and has the head passenger's colour.
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "minigame/MiniBusLevelSo.h"
#include "support/Harness.h"

class MiniBus;

namespace velorim::test {

class MinigameRunner {
 public:
  struct Tap {
    double at = 0;     // seconds after play opened
    int vehicle = -1;  // -1: the ground in front of the board
  };
  struct Record {
    double time = 0;  // seconds after play opened
    std::string what;
  };

  explicit MinigameRunner(Harness& h) : h_(h) {}

  /// Into the mini-game with `level`; false (and a test failure) when play does not open.
  bool Enter(MiniBusLevelSo& level);
  /// Records from now on for the attempt in play; false (and a test failure) when play does not
  /// open within `limit` seconds.
  bool Join(double limit);
  /// Plays the patient player's taps until an overlay panel opens; true when it is the win panel.
  bool PlayPatiently(double limit);
  /// Plays the taps, then runs until `seconds` after play opened.
  void Play(const std::vector<Tap>& taps, double seconds);
  /// Runs (recording) until an overlay panel opens or `limit` seconds more have passed.
  bool RunUntilPanel(double limit);
  /// Runs and records for `seconds` more.
  void RunFor(double seconds);

  MiniBus* Vehicle(int i) const;
  /// Presses vehicle i (or the ground for -1) now, through the engine's input.
  void Press(int vehicle);
  const std::vector<Record>& records() const { return records_; }
  /// The time of the first record `what`, or -1.
  double TimeOf(const std::string& what) const;
  /// The records of one kind ("drive", "duty", ...), in order, with their times.
  std::vector<Record> Kind(const std::string& prefix) const;
  /// Seconds since play opened.
  double Now() const;

 private:
  struct Seen {
    bool parked = true, driving = false, leaving = false, reversing = false;
  };
  void Frame();
  void Observe();
  void Start();
  int IndexOf(const MiniBus* bus) const;

  Harness& h_;
  double openedAt_ = 0;
  std::vector<Seen> seen_;
  std::string toast_;
  std::string panel_;
  size_t endEvents_ = 0;
  std::vector<Record> records_;
};

}  // namespace velorim::test
