/*
 * Removes a rope together with its end objects, skipping an end that is already gone.
 */
#include "board/items/ItemRope.h"

namespace Game::Scripts::Bus {

void ItemRope::DestroyWithEnds() {
  if (tru1) engine::Object::Destroy(tru1->gameObject());
  if (tru2) engine::Object::Destroy(tru2->gameObject());
  engine::Object::Destroy(gameObject());
}

}  // namespace Game::Scripts::Bus
