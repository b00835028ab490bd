/*
 * Picks one of four icon and text pairs by position: the row number in the table is the kind, so
 * the row order must stay. Unset icons or texts are skipped, and a kind outside the table leaves
 * currentReward at its earlier value.
 */
#include "features/RewardChest.h"

#include <string>

void RewardChest::Setup(int rewardChestType, int quantity) {
  struct Pair {
    engine::GameObject* icon;
    engine::Text* text;
  };
  const Pair pairs[] = {{obj_tickets.get(), txt_ticket.get()},
                        {obj_sort.get(), txt_sort.get()},
                        {obj_vip.get(), txt_vip.get()},
                        {obj_refresh.get(), txt_refresh.get()}};
  for (int i = 0; i < 4; ++i) {
    const bool shown = i == rewardChestType;
    if (pairs[i].icon) pairs[i].icon->SetActive(shown);
    if (!shown) continue;
    if (pairs[i].text) pairs[i].text->text = "x" + std::to_string(quantity);
    if (pairs[i].icon) currentReward = pairs[i].icon->transform();
  }
}
