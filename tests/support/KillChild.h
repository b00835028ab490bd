#pragma once
// Child processes of the tests.
// - Kill tests: start a child program that announces each step on its standard output (one
//   number a line), read a few announcements, let it run on for a random moment, then SIGKILL it.
//   Their run count and seed come from the environment (VELORIM_KILL_RUNS, VELORIM_KILL_SEED), so a failing
//   sequence can be replayed and a longer search run by hand; CI uses the built-in values.
// - RunToEnd: runs a program to its end and gives its exit code and output.
#include <cstdint>
#include <string>
#include <vector>

namespace velorim::test {

/// Runs `argv` (argv[0] is the program's path), reads up to `lines` announcements, spins for
/// `spin` iterations, kills the child with SIGKILL and reaps it. Returns the last number
/// announced (0 when the child announced nothing).
long RunAndKill(const std::vector<std::string>& argv, int lines, unsigned spin);

/// Runs `argv` to its end; returns its exit code (128 + the signal when a signal ended it, -1 when
/// it could not be started). `output` (when given) receives its standard output and error.
int RunToEnd(const std::vector<std::string>& argv, std::string* output = nullptr);

/// Runs of a kill test: $VELORIM_KILL_RUNS when it is a positive number, else `fallback`.
int KillTestRuns(int fallback);
/// Seed of a kill test's random moments: $VELORIM_KILL_SEED when it is a number, else `fallback`.
uint32_t KillTestSeed(uint32_t fallback);

}  // namespace velorim::test
