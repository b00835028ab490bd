#include "passengers/prototype/Prototypes.h"

#include "passengers/Minion.h"  // brings MoveAgent in the order its headers need

namespace Game::Scripts::Bus {

void Targeter::OnTriggerEnter(engine::Collider* other) {
  if (!other || OnAgentTargeted.empty()) return;
  if (auto* agent = other->gameObject()->GetComponent<MoveAgent>()) OnAgentTargeted.Invoke(agent);
}

}  // namespace Game::Scripts::Bus
