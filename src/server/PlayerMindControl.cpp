#include "server/PlayerMindControl.h"

#include "player/PlayerGameLinks.h"

void PlayerMindControl::TrySaveData() {
  // The cloud copy is not sent from here: the trigger is kept so that its callers stay wired.
}

namespace {
// The hearts store's cloud-save trigger.
[[maybe_unused]] const bool kPlayerLinks = [] {
  PlayerGameLinks::Get().cloudSave = [] { PlayerMindControl::TrySaveData(); };
  return true;
}();
}  // namespace
