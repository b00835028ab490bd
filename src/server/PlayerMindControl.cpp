#include "server/PlayerMindControl.h"

void PlayerMindControl::TrySaveData() {
  // The cloud copy is not sent from here: the trigger is kept so that its callers stay wired.
}
