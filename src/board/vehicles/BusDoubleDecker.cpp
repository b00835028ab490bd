/*
 * Makes one vehicle act as two in turn: the number of boarded passengers decides which deck is
 * current, and the colour, the duty entry and the required rows follow from it. OnInit paints both
 * decks and picks the first colour; MinionOnBoard later drives the switch to the second deck and
 * starts the wait that reveals it. IsColorChanged lets that switch happen once between set-ups.
 */
#include "board/vehicles/BusDoubleDecker.h"

#include "board/level/JunkPile.h"
#include "board/vehicles/FreshVehicle.h"
#include "passengers/BusStation.h"
#include "passengers/TransportCenter.h"

namespace Game::Scripts::Bus {

int BusDoubleDecker::COLOR() {
  static const int id = engine::Shader::PropertyToID("_Color");
  return id;
}

int BusDoubleDecker::ALPHA() {
  static const int id = engine::Shader::PropertyToID("_Alpha");
  return id;
}

namespace {

// The renderer's own copies of its materials (also kept in `mats`).
void OwnCopies(const engine::Ref<engine::Renderer>& r, std::vector<engine::Ref<engine::Material>>& mats) {
  if (!r) return;
  mats.clear();
  for (engine::Material* m : r->materials()) mats.emplace_back(m);
}

void SetColorAt(std::vector<engine::Ref<engine::Material>>& mats, int index, const engine::Color& c) {
  // An index outside the list or an empty entry is skipped, so a template without that renderer or
  // material still sets up.
  if (index >= 0 && static_cast<size_t>(index) < mats.size() && mats[static_cast<size_t>(index)])
    mats[static_cast<size_t>(index)]->SetColor(BusDoubleDecker::COLOR(), c);
}

}  // namespace

void BusDoubleDecker::OnInit() {
  Bus::OnInit();
  OwnCopies(closeRenderer, closeMaterials);
  OwnCopies(firstOpenRenderer, firstOpenMats);
  OwnCopies(secondOpenRenderer, secondOpenMats);
  if (swapRenderer) swapMaterial = swapRenderer->material();
  JunkPile* pile = JunkPile::ins.get();
  engine::Color c1 = pile ? pile->GetColor(firstDeckColor) : engine::Color::white();
  engine::Color c2 = pile ? pile->GetColor(secondDeckColor) : engine::Color::white();
  SetColorAt(closeMaterials, firstCloseIndex, c1);
  SetColorAt(closeMaterials, secondCloseIndex, c2);
  SetColorAt(firstOpenMats, firstOpenIndex, c1);
  SetColorAt(secondOpenMats, secondOpenIndex, c2);
  if (swapMaterial) swapMaterial->SetColor(COLOR(), c2);
  if (swapObject) swapObject->SetActive(false);
  SetSecondDeckAlpha(1);
  // Must be cleared before the call below, which returns at once while the flag is set and would
  // leave the colour as it was.
  IsColorChanged = false;
  UpdateCurrentColorType();
}

void BusDoubleDecker::UpdateCurrentColorType() {
  if (IsColorChanged) return;
  if (IsFirstDecker()) {
    color = firstDeckColor;
    return;
  }
  IsColorChanged = true;
  TransportCenter* center = TransportCenter::cur.get();
  // The colour changes between the two calls: the vehicle goes off duty under the first deck's
  // colour and on again under the second's.
  if (center) center->UnregisterBusOnDuty(this);
  color = secondDeckColor;
  if (center) center->RegisterBusOnDuty(this, true);
}

void BusDoubleDecker::SetSecondDeckAlpha(float alpha) {
  for (auto& m : secondOpenMats)
    if (m) m->SetFloat(ALPHA(), alpha);
}

void BusDoubleDecker::ShowSecondDeck() {
  SetSecondDeckAlpha(1);
  if (swapObject) swapObject->SetActive(false);
}

void BusDoubleDecker::SetBusOpenOrHide(bool isHideSeat) {
  Bus::SetBusOpenOrHide(isHideSeat);
  if (isHideSeat) return;
  SetSecondDeckAlpha(0);
  if (swapObject) swapObject->SetActive(true);
}

void BusDoubleDecker::MinionOnBoard(Minion* minion, std::function<void()> onSitDown) {
  const int before = CurrentMinionNum;
  Bus::MinionOnBoard(minion, std::move(onSitDown));
  if (CurrentMinionNum == before) return;
  UpdateCurrentColorType();
  // Tests for equality, so with seatMultiply 4 passenger 24 starts the wait and passenger 25 does
  // not start it again.
  if (CurrentMinionNum == seatMultiply * 6) StartCoroutine(ShowSecondDeckWhenSeated(minion));
}

// The wait also ends when the passenger is gone, so the deck does not stay transparent for good.
// The vehicle may be destroyed meanwhile, hence the check of its handle.
engine::Routine BusDoubleDecker::ShowSecondDeckWhenSeated(engine::Ref<Minion> minion) {
  engine::Ref<BusDoubleDecker> self(this);
  engine::WaitUntil seated([minion] { return !minion || minion->IsOnBoard; });
  co_await seated;
  if (!self) co_return;
  self->ShowSecondDeck();
}

// Not a plain getter although const: two calls owe the second deck twice.
BusColorData BusDoubleDecker::GetColorData() const {
  if (BusStation::cur) BusStation::cur->AwaitForFetchDataBus.push_back({6, secondDeckColor, {}});
  return {6, firstDeckColor};
}

BusColorDataWithBackTrack BusDoubleDecker::GetColorDataWithBackTrack() const {
  if (BusStation::cur) BusStation::cur->AwaitForFetchDataBus.push_back({6, secondDeckColor, {}});
  return {6, firstDeckColor, backTrackNodeList};
}

// CurrentRowNum runs on over both decks: 2 filled rows leave 6 - 2 = 4 of the first colour, 8
// leave 12 - 8 = 4 of the second.
BusColorData BusDoubleDecker::GetRequireColorData() const {
  if (IsFirstDecker()) return {6 - CurrentRowNum, firstDeckColor};
  return {12 - CurrentRowNum, secondDeckColor};
}

void BusDoubleDecker::LeaveTheCity() { LeaveAsFresh(*this); }

void BusDoubleDecker::SelfDestruct() { SelfDestructFresh(*this); }

}  // namespace Game::Scripts::Bus
