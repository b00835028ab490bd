/*
 * Passes the slot and container links through; Init does nothing when it is given no container.
 */
#include "passengers/MoveItem.h"

#include "passengers/Tray.h"

namespace Game::Scripts::Bus {

AgentSlot* MoveItem::CurrentSlot() const { return currentSlot_.get(); }
void MoveItem::SetCurrentSlot(AgentSlot* slot) { currentSlot_ = slot; }

void MoveItem::Init(Tray* container) {
  if (container) container->SetHolder(this);
}

}  // namespace Game::Scripts::Bus
