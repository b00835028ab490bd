/*
 * Shows emoji bubbles over waiting minions at random intervals. Update calls PopEmoji, which
 * claims a free slot and starts two coroutines on it: HideAfter ends the bubble and Follow moves
 * it with its minion. Both check the slot's flag and generation number after each wait, so a
 * coroutine left from an earlier bubble can't touch a later one in the same slot.
 */
#include "board/EmojiPopping.h"

#include "board/level/JunkPile.h"
#include "board/lot/ParkingLot.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"
#include "passengers/Minion.h"

using Game::Scripts::Bus::JunkPile;
using Game::Scripts::Bus::Minion;
using Game::Scripts::Bus::ParkingLot;

void EmojiPopping::Awake() {
  cur = this;
  // Both arrays must be sized before Activate(false), which walks them together.
  emojiFlags.assign(emojiTrans.size(), false);
  generation_.assign(emojiTrans.size(), 0);
  if (!IsUsable())
    engine::Debug::LogWarning("[EmojiPopping] no bubble slots or no duration and pause options: the layer stays off");
  Activate(false);
}

void EmojiPopping::OnDestroy() {
  // Another layer may have become cur since, and it must stay registered.
  if (cur.get() == this) cur = nullptr;
}

bool EmojiPopping::IsUsable() const {
  return !emojiTrans.empty() && emojiObjects.size() >= emojiTrans.size() && !durationOptions.empty() &&
         !timeSpaceOptions.empty();
}

void EmojiPopping::Activate(bool isOn) {
  EmojiPopping* layer = cur.get();
  if (!layer) return;
  if (isOn && !layer->IsUsable()) isOn = false;
  layer->gameObject()->SetActive(isOn);
  if (isOn) return;
  // Raising the generation makes coroutines still waiting on these slots stop, even if the slot is
  // claimed again before they resume.
  for (size_t i = 0; i < layer->emojiFlags.size(); ++i) {
    layer->emojiFlags[i] = false;
    ++layer->generation_[i];
    layer->OffEmoji(static_cast<int>(i));
  }
}

// count must be at least 1: with 0, count - 1 wraps to the largest size_t.
int EmojiPopping::RandomIndex(size_t count) {
  return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(rng_));
}

void EmojiPopping::Update() {
  if (!IsUsable() || timePoint >= engine::Time::time) return;
  PopEmoji();
  // The next pause is drawn even when PopEmoji showed nothing, so a failed try waits its turn too.
  timePoint = engine::Time::time + timeSpaceOptions[static_cast<size_t>(RandomIndex(timeSpaceOptions.size()))];
}

void EmojiPopping::PopEmoji() {
  if (!IsUsable()) return;
  const size_t count = emojiTrans.size();
  const size_t start = static_cast<size_t>(RandomIndex(count));
  int slot = -1;
  // Scans from a random slot and wraps round: with 4 slots and start 3, it tries 3, 0, 1, 2.
  for (size_t i = 0; i < count && slot < 0; ++i)
    if (!emojiFlags[(start + i) % count]) slot = static_cast<int>((start + i) % count);
  if (slot < 0 || !JunkPile::ins) return;
  std::vector<Minion*> candidates;
  for (const auto& m : JunkPile::ins->ActiveMinions())
    if (m && !m->IsPushed) candidates.push_back(m.get());
  if (candidates.empty()) return;
  Minion* minion = candidates[static_cast<size_t>(RandomIndex(candidates.size()))];
  const bool singleLine = ParkingLot::cur && ParkingLot::cur->isSingleLine;
  // A minion too far back in the queue gives up this try; no other is drawn. Indexes 0 to 8 pass,
  // or 0 to 15 on a single line.
  if (minion->QueueIndex >= (singleLine ? 16 : 9)) return;
  const auto i = static_cast<size_t>(slot);
  emojiFlags[i] = true;
  const uint64_t generation = ++generation_[i];
  if (emojiObjects[i]) emojiObjects[i]->SetActive(true);
  if (emojiTrans[i]) emojiTrans[i]->SetPosition(PlaceOver(*minion));
  float seconds = durationOptions[static_cast<size_t>(RandomIndex(durationOptions.size()))];
  StartCoroutine(HideAfter(slot, generation, seconds));
  StartCoroutine(Follow(slot, generation, engine::Ref<Minion>(minion)));
}

void EmojiPopping::OffEmoji(int index) {
  auto i = static_cast<size_t>(index);
  if (index >= 0 && i < emojiObjects.size() && emojiObjects[i]) emojiObjects[i]->SetActive(false);
}

engine::Vector3 EmojiPopping::PlaceOver(const Minion& minion) const {
  return minion.transform()->position() + (minion.IsOnBoard ? offsetFromMinionOnBoard : offsetFromMinion);
}

// index must be a valid slot, as there is no range check here.
bool EmojiPopping::SlotStillOurs(int index, uint64_t generation) const {
  auto i = static_cast<size_t>(index);
  return emojiFlags[i] && generation_[i] == generation;
}

engine::Routine EmojiPopping::HideAfter(int index, uint64_t generation, float seconds) {
  engine::Ref<EmojiPopping> self(this);
  engine::WaitForSeconds lifetime(seconds);
  co_await lifetime;
  if (!self || !self->SlotStillOurs(index, generation)) co_return;
  self->OffEmoji(index);
  // Clearing the flag frees the slot and also ends Follow.
  self->emojiFlags[static_cast<size_t>(index)] = false;
}

engine::Routine EmojiPopping::Follow(int index, uint64_t generation, engine::Ref<Minion> minion) {
  engine::Ref<EmojiPopping> self(this);
  // Once the minion is pushed the bubble stops moving, but it stays up until HideAfter runs out.
  while (self && self->SlotStillOurs(index, generation) && minion && !minion->IsPushed) {
    if (const auto& t = self->emojiTrans[static_cast<size_t>(index)]) t->SetPosition(self->PlaceOver(*minion));
    co_yield nullptr;
  }
}
