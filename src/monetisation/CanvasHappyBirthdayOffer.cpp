/*
 * Picks the discount or the normal panel, runs the sale countdown and sends the buy buttons to one
 * of two purchase paths. The panel choice, each countdown tick and the impression list all ask
 * PuzzleBreakDataFragment's CheckBuyAllSale, and without that fragment the sale counts as off.
 * Callbacks and the routine hold a Ref to the pop-up and test it before use, because they can run
 * after it is gone.
 */
#include "monetisation/CanvasHappyBirthdayOffer.h"

#include "features/PuzzleBreakDataFragment.h"
#include "framework/ExtensionMethodUltimate.h"
#include "monetisation/IAPButtonPro.h"
#include "shell/CanvasHome.h"

namespace {

constexpr const char* kPlacement = "CANVAS_OFFER_HAPPY";

bool SaleRuns() {
  engine::TimeSpan left;
  return PuzzleBreakDataFragment::cur && PuzzleBreakDataFragment::cur->CheckBuyAllSale(left);
}

}  // namespace

void CanvasHappyBirthdayOffer::OpeningStep() {
  // Read once, so exactly one of the two panels is switched on, and the date check at the end
  // cannot alter the choice for this opening.
  const bool sale = SaleRuns();
  if (discountPanelObject) discountPanelObject->SetActive(sale);
  if (normalPanelObject) normalPanelObject->SetActive(!sale);
  if (sale) CheckTime();
  if (PuzzleBreakDataFragment::cur) PuzzleBreakDataFragment::cur->CheckBuyAllSaleDate();
}

void CanvasHappyBirthdayOffer::UpdateSlashSize() {
  if (!slashedText || !slashRect) return;
  // The bounds must be measured from the current text, so the mesh is rebuilt first.
  slashedText->ForceMeshUpdate();
  slashRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       minSlashWidth + slashedText->textBounds().x);
}

void CanvasHappyBirthdayOffer::CheckTime() { StartCoroutine(Countdown(engine::Ref<CanvasHappyBirthdayOffer>(this))); }

engine::Routine CanvasHappyBirthdayOffer::Countdown(engine::Ref<CanvasHappyBirthdayOffer> self) {
  while (self) {
    engine::TimeSpan left;
    const bool sale = PuzzleBreakDataFragment::cur && PuzzleBreakDataFragment::cur->CheckBuyAllSale(left);
    // The zero is written before the routine ends, so the text does not stop on an older remaining
    // time.
    if (!sale) left = engine::TimeSpan::Zero;
    if (self->timeLeftText) self->timeLeftText->text = ExtensionMethodUltimate::ToTimeFormatLocalizedCountdown(left);
    if (!sale) co_return;
    engine::WaitForSeconds second(1.0f);
    co_await second;
  }
}

std::vector<std::string> CanvasHappyBirthdayOffer::ImpressionProducts() const {
  // With five buttons, index 3 is skipped during the sale (0, 1, 2, 4 remain) and index 4
  // otherwise. With three buttons leftOut is 3, which no index reaches, so nothing is skipped.
  const size_t leftOut = allIapButtonProList.size() >= 5 ? (SaleRuns() ? 3 : 4) : allIapButtonProList.size();
  std::vector<std::string> ids;
  for (size_t i = 0; i < allIapButtonProList.size(); ++i)
    if (i != leftOut && allIapButtonProList[i]) ids.push_back(allIapButtonProList[i]->id);
  return ids;
}

void CanvasHappyBirthdayOffer::BuyOne(IAPButtonPro* button) {
  engine::Ref<CanvasHappyBirthdayOffer> self(this);
  BuyWith(button, kPlacement, [self] {
    if (self) self->Close();
  });
}

void CanvasHappyBirthdayOffer::BuyAll(IAPButtonPro* button) {
  engine::Ref<CanvasHappyBirthdayOffer> self(this);
  BuyWith(button, kPlacement, [self] {
    if (self) self->Close();
    // These steps do not depend on self: the purchase is still stamped when the pop-up no longer
    // exists.
    if (PuzzleBreakDataFragment::cur) PuzzleBreakDataFragment::cur->MarkEventPackBuyTime();
    CanvasHome::CheckHappyPackStatic();
    if (PuzzleBreakDataFragment::cur) PuzzleBreakDataFragment::cur->MarkTimeAfterBuyAllSale();
  });
}

void CanvasHappyBirthdayOffer::OnClickBuyHappyPack_1(IAPButtonPro* button) { BuyOne(button); }
void CanvasHappyBirthdayOffer::OnClickBuyHappyPack_2(IAPButtonPro* button) { BuyOne(button); }
void CanvasHappyBirthdayOffer::OnClickBuyHappyPack_3(IAPButtonPro* button) { BuyOne(button); }
void CanvasHappyBirthdayOffer::OnClickBuyHappyPack_All(IAPButtonPro* button) { BuyAll(button); }
void CanvasHappyBirthdayOffer::OnClickBuyHappyPack_All_Sale(IAPButtonPro* button) { BuyAll(button); }
