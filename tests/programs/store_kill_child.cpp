// Child of the store kill test: saves the store in a loop until it is killed.
//   store_kill_child <data folder> <first round>
// Round n writes every key with a value derived from n (ints, floats, strings of varying length),
// then "round" = n, then prints "n\n" on stdout and calls Save().
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/PlayerPrefs.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine e;
  engine::PlayerPrefs::SetDataFolder(argv[1]);
  for (long n = std::atol(argv[2]);; ++n) {
    for (int k = 0; k < 30; ++k) {
      std::string key = "k" + std::to_string(k);
      engine::PlayerPrefs::SetInt(key + "i", static_cast<int>(n * 31 + k));
      engine::PlayerPrefs::SetFloat(key + "f", static_cast<float>(n) + 0.5f);
      engine::PlayerPrefs::SetString(
          key + "s", std::string(static_cast<size_t>(100 + (n * 7 + k) % 900), 'a' + k % 26) + std::to_string(n));
    }
    engine::PlayerPrefs::SetInt("round", static_cast<int>(n));
    std::printf("%ld\n", n);
    std::fflush(stdout);
    if (!engine::PlayerPrefs::Save()) return 3;
  }
}
