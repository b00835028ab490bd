#pragma once
// EmojiPopping: the level's emoji layer (one scene component, static cur). Activate(true) shows
// it (entering a level, after a revive), Activate(false) hides it and frees every bubble slot at
// once (win, loss, going home, the mini-game); with no layer in the scene both do nothing.
// While active, each time the game time passes timePoint it pops a bubble (PopEmoji) and waits a
// random element of timeSpaceOptions before the next. A pop takes the first free slot from a
// random start, a random active passenger of the factory, and shows nothing when every slot is in
// use or the passenger stands far back in the queue (QueueIndex 16 or more on a single line, 9 or
// more elsewhere). The bubble follows its passenger (offset by whether it is aboard) until the
// passenger returns to the pool, and disappears after a random element of durationOptions. A
// bubble whose slot was freed by hiding the layer is never touched again by its old routines.
// A layer without slots or with an empty option list stays inactive (warned once at creation).
// Its picks come from a generator of its own, so the bubbles never shift the board's random draws.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Core.h"
#include "engine/routine/Routine.h"

namespace Game::Scripts::Bus {
class Minion;
}

class EmojiPopping : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<EmojiPopping> cur;

  std::vector<engine::Ref<engine::GameObject>> emojiObjects;
  std::vector<engine::Ref<engine::Transform>> emojiTrans;
  std::vector<bool> emojiFlags;
  engine::Vector3 offsetFromMinion{0, 0.9f, 0};
  engine::Vector3 offsetFromMinionOnBoard{0, 1.3f, 0};
  std::vector<float> durationOptions;
  std::vector<float> timeSpaceOptions;
  double timePoint = 0;

  static void Activate(bool isOn);
  /// True when the layer has slots and options to pick from.
  bool IsUsable() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void PopEmoji();
  void OffEmoji(int index);
  /// Reseeds the layer's own generator (tests, replays).
  void Seed(uint32_t seed) { rng_.seed(seed); }

 private:
  engine::Routine HideAfter(int index, uint64_t generation, float seconds);
  engine::Routine Follow(int index, uint64_t generation, engine::Ref<Game::Scripts::Bus::Minion> minion);
  engine::Vector3 PlaceOver(const Game::Scripts::Bus::Minion& minion) const;
  bool SlotStillOurs(int index, uint64_t generation) const;
  int RandomIndex(size_t count);
  std::vector<uint64_t> generation_;
  std::mt19937 rng_{0x5eed};
};
