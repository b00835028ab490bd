/*
 * Pairs two vehicles and exchanges their colours whenever OnBusMoveOut finds both still in place.
 * Setup stores the two starting colours and gives each vehicle its own material; Swap flips
 * isSwitch, sets the colours from it and blends the materials to match. Disable clears isActive,
 * after which further events do nothing until another Setup.
 */
#include "board/items/ColorLink.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "board/level/JunkPile.h"
#include "board/vehicles/Bus.h"
#include "passengers/BusStation.h"

namespace Game::Scripts::Bus {

using engine::Ref;
using engine::Tweens;

int ColorLink::FLOAT() {
  static const int id = engine::Shader::PropertyToID("_Float");
  return id;
}
int ColorLink::COLOR() {
  static const int id = engine::Shader::PropertyToID("_Color");
  return id;
}
int ColorLink::TARGET_COLOR() {
  static const int id = engine::Shader::PropertyToID("_Target_Color");
  return id;
}
int ColorLink::RAINBOW_PER() {
  static const int id = engine::Shader::PropertyToID("_Rainbow_Per");
  return id;
}

namespace {

// Each vehicle needs its own copy because the link writes shader values to it; writing to the
// pile's material would change whatever else uses it. A negative type turns into a huge index and
// fails the range test.
engine::Material* TransitCopy(const JunkPile& pile, const Bus& bus) {
  auto i = static_cast<size_t>(static_cast<int32_t>(bus.busType));
  if (i >= pile.transitColorMat.size() || !pile.transitColorMat[i]) return nullptr;
  return engine::Material::Instantiate(*pile.transitColorMat[i]);
}

void Attach(engine::Transform* marker, Bus& bus, const ColorLink& link) {
  if (!marker) return;
  // Types outside the three poses are clamped: -1 uses pose 0 and 5 uses pose 2.
  auto i = std::min<size_t>(static_cast<size_t>(std::max(static_cast<int32_t>(bus.busType), 0)), 2);
  marker->SetParent(bus.transform(), false);
  marker->SetLocalPosition(link.localPosition[i]);
  marker->SetLocalScale(link.localScale[i]);
  marker->SetLocalRotation(engine::Quaternion::Euler(-90, 0, 0));
}

}  // namespace

void ColorLink::Setup(Bus* first, Bus* second) {
  isActive = true;
  bus = first;
  subBus = second;
  if (!first || !second) return;
  if (BusStation* station = BusStation::cur.get()) {
    station->RemoveGround(first);
    station->RemoveGround(second);
  }
  colorTag = first->color;
  subColorTag = second->color;
  if (JunkPile* pile = JunkPile::ins.get()) {
    mat = TransitCopy(*pile, *first);
    subMat = TransitCopy(*pile, *second);
    if (mat) pile->ChangeMaterial(first, mat.get());
    if (subMat) pile->ChangeMaterial(second, subMat.get());
    const engine::Color a = pile->GetColor(colorTag), b = pile->GetColor(subColorTag);
    // The two materials mirror each other, so a single _Float value drives both: at 1 each vehicle
    // shows its partner's colour.
    for (auto& [m, own, other] : {std::tuple{mat.get(), a, b}, std::tuple{subMat.get(), b, a}}) {
      if (!m) continue;
      m->SetFloat(FLOAT(), 0);
      m->SetFloat(RAINBOW_PER(), 1);
      m->SetColor(COLOR(), own);
      m->SetColor(TARGET_COLOR(), other);
    }
  }
  Attach(effectTrans.get(), *first, *this);
  Attach(subEffectTrans.get(), *second, *this);
}

void ColorLink::OnBusMoveOut() {
  if (!isActive) return;
  const BusStation* station = BusStation::cur.get();
  const Bus* pick = station ? station->CurrentVipBus.get() : nullptr;
  const bool picked = pick && (pick == bus.get() || pick == subBus.get());
  // Swap uses both vehicles unchecked, so the handle tests have to come first. They also end a
  // link that was set up with a null vehicle, at the first event.
  if (picked || !bus || !subBus || !bus->IsStayOnBusZone || !subBus->IsStayOnBusZone)
    Disable();
  else
    Swap();
}

void ColorLink::SetFloat(float v) {
  curFloat = v;
  if (mat) mat->SetFloat(FLOAT(), v);
  if (subMat) subMat->SetFloat(FLOAT(), v);
}

void ColorLink::Swap() {
  isSwitch = !isSwitch;
  // Set from the stored tags, not from the vehicles' present colours, so two swaps give back
  // exactly the starting pair.
  bus->color = isSwitch ? subColorTag : colorTag;
  subBus->color = isSwitch ? colorTag : subColorTag;
  std::swap(bus->IsBusTaken, subBus->IsBusTaken);
  if (effect) effect->Play();
  if (subEffect) subEffect->Play();
  switchTween.Kill();
  Ref<ColorLink> self(this);
  // Starts from the current blend so that a swap during a running one does not jump: stopped at
  // 0.6 on the way to 1, it goes from 0.6 to 0 in the same 0.28 s.
  switchTween = Tweens::Float(curFloat, isSwitch ? 1.0f : 0.0f, 0.28f,
                              [self](float v) {
                                if (self) self->SetFloat(v);
                              })
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(this);
}

void ColorLink::Disable() {
  isActive = false;
  Ref<ColorLink> self(this);
  rainbowTween_.Kill();
  rainbowTween_ = Tweens::Float(1, 0, 0.32f,
                                [self](float v) {
                                  if (!self) return;
                                  if (self->mat) self->mat->SetFloat(RAINBOW_PER(), v);
                                  if (self->subMat) self->subMat->SetFloat(RAINBOW_PER(), v);
                                })
                      .SetEase(engine::Ease::Linear)
                      .SetTarget(this);
  BusStation* station = BusStation::cur.get();
  if (!station) return;
  // Setup took both vehicles off the ground list; the search keeps one that is already back from
  // being listed twice.
  for (const Ref<Bus>& b : {bus, subBus})
    if (b && b->IsStayOnBusZone &&
        std::find(station->groundBus.begin(), station->groundBus.end(), b) == station->groundBus.end())
      station->groundBus.push_back(b);
}

void ColorLink::OnDestroy() {
  switchTween.Kill();
  rainbowTween_.Kill();
  // Attach hung the marker transforms under the vehicles, outside this object, so the markers are
  // destroyed here explicitly.
  for (Ref<engine::GameObject>* marker : {&effectObject, &subEffectObject})
    if (*marker) engine::Object::Destroy(marker->get());
}

}  // namespace Game::Scripts::Bus
