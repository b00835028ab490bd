/*
 * Fills a ladder row and pays out its prizes. Set stores the row's zero-based index, and
 * OnClickClaim later uses it to fetch the prize from the store again, so Set must run before a
 * claim.
 */
#include "features/UITreasureDoubleItem.h"

#include "services/FirebaseManager.h"

namespace {
// The reward flag selects which picture is active; a flag with no matching entry hides them all.
// The label is used without a null check, so callers must ensure it exists, as Set does.
void ShowSide(const std::vector<engine::Ref<engine::GameObject>>& pictures, engine::Text* label,
              const TreasureDataFragment::RewardBundle& bundle) {
  for (size_t i = 0; i < pictures.size(); ++i)
    if (pictures[i]) pictures[i]->SetActive(static_cast<int32_t>(i) == bundle.rewardFlag());
  const std::string n = std::to_string(bundle.num);
  label->text = bundle.rewardType == TreasureDataFragment::RewardType::Gold ? n : "x" + n;
}
}  // namespace

void UITreasureDoubleItem::Set(const RewardBundle& rb, const RewardBundle& vipRb, int numbIndex) {
  itemIndex = numbIndex;
  if (numbText) numbText->text = std::to_string(numbIndex + 1);
  // The level label is already written here, but prizes are filled for both sides or for neither.
  if (itemImageObjects.empty() || vipItemImageObjects.empty() || !numberText || !vipNumberText) return;
  ShowSide(itemImageObjects, numberText.get(), rb);
  ShowSide(vipItemImageObjects, vipNumberText.get(), vipRb);
}

void UITreasureDoubleItem::OnClickClaim(bool isVip) {
  TreasureDataFragment* store = TreasureDataFragment::cur.get();
  if (!store) return;
  const RewardBundle prize = store->GetGift(itemIndex, isVip);
  // The index is zero-based, unlike the label: the VIP prize in the row labelled 5 gives
  // "Treasure_Vip_4".
  const std::string placement = std::string("Treasure_") + (isVip ? "Vip_" : "") + std::to_string(itemIndex);
  store->HandleReward(prize, placement);
  store->MarkPrizeClaimed(itemIndex, isVip);
  // Confetti entry 0 belongs to the normal side and entry 1 to the VIP side.
  const size_t side = isVip ? 1 : 0;
  if (side < confettiEffect.size() && confettiEffect[side]) confettiEffect[side]->Play();
  if (FirebaseManager::Ins)
    FirebaseManager::Ins->game_treasure_claim(TreasureDataFragment::TypeName(store->CurrentTreasureType()), placement,
                                              std::to_string(itemIndex));
  if (engine::GameObject* tick = (isVip ? vipTickObject : tickObject).get()) tick->SetActive(true);
  if (engine::GameObject* button = (isVip ? vipClaimButtonObject : claimButtonObject).get()) button->SetActive(false);
}
