#pragma once
// Kill tests: start a child program that announces each step on its standard output (one number
// a line), read a few announcements, let it run on for a random moment, then SIGKILL it.
#include <string>
#include <vector>

namespace velorim::test {

/// Runs `argv` (argv[0] is the program's path), reads up to `lines` announcements, spins for
/// `spin` iterations, kills the child with SIGKILL and reaps it. Returns the last number
/// announced (0 when the child announced nothing).
long RunAndKill(const std::vector<std::string>& argv, int lines, unsigned spin);

}  // namespace velorim::test
