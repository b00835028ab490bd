/*
 * Shows tutorials for new mechanics and special vehicles, each guarded by a stored mark so that it
 * appears once. TriggerTut compares the current level and its tutorial vehicle with the known
 * cases and passes them to MechanicTut or VehicleTut, which set the mark, open the screen and show
 * one panel. A mechanic panel also waits for a tap, and a bus leaving the park zone closes
 * whatever is open. Both ways end in Close, where IsOpen lets only the first call through.
 */
#include "shell/CanvasSpecialCarTut.h"

#include "board/LevelDataFragment.h"
#include "board/level/BusLevelSO.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "framework/EventChannels.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/UIManager.h"
#include "passengers/BusStation.h"
#include "player/DataManager.h"

using Game::Scripts::Bus::Bus;
using Game::Scripts::Bus::BusLevelSO;
using Game::Scripts::Bus::BusStation;
using Game::Scripts::Bus::JunkColor;
using Game::Scripts::Bus::MapType;
using Game::Scripts::Bus::ParkingLot;

namespace {

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// Gives the zero vector when the screen has no canvas or the canvas has no rect.
engine::Vector2 CanvasPos(const UICanvasPrime& screen, const engine::Vector3& world) {
  auto* rect = screen.canvas ? screen.canvas->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? ExtensionMethodUltimate::ToCanvasPosFromWorldPos(world, rect, true) : engine::Vector2{};
}

}  // namespace

void CanvasSpecialCarTut::Awake() {
  UICanvasPrime::Awake();
  cur = this;
  auto& dict = VoidEventChannelSO::dictionary();
  auto it = dict.find(VoidEventType::OnBusMoveOutParkZone);
  if (it != dict.end() && it->second) {
    // Channel and id are kept so that OnDestroy can remove the handler, which captures a bare
    // this.
    channel_ = it->second;
    listenId_ = it->second->onEventRaised.Add(this, [this] { OnBusLeave(); });
  }
}

void CanvasSpecialCarTut::OnDestroy() {
  if (VoidEventChannelSO* c = channel_.get()) c->onEventRaised.Remove(listenId_);
  // Checked against cur so that an old instance being destroyed does not mark a newer one as
  // closed.
  if (cur.get() == this) IsOpen = false;
}

void CanvasSpecialCarTut::Start() {
  ParkingLot* lot = ParkingLot::cur.get();
  if (!lot || !lot->babyTutRefPoint) return;
  // Only the height comes from the reference point; the panels stay at x = 0.
  float y = CanvasPos(*this, lot->babyTutRefPoint->position()).y;
  for (auto& r : tutRects)
    if (r) r->SetAnchoredPosition({0, y});
}

void CanvasSpecialCarTut::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  fadeTween_.Kill();
  if (canvasGroup) {
    canvasGroup->alpha = 0;
    // Raycasts are blocked from the first moment, although the screen stays transparent for 0.32 s
    // and is fully visible only after 0.64 s.
    canvasGroup->blocksRaycasts = true;
    fadeTween_ =
        engine::Tweens::GroupFade(canvasGroup.get(), 1.0f, 0.32f).SetDelay(0.32f).SetEase(engine::Ease::Linear);
  }
  // Everything starts hidden; the caller that opens the screen then switches on its own panel, so
  // that must come after opening.
  Show(handObject, false);
  for (auto* panel : {&colorLinkTutPanelObject, &multiDirTutPanelObject, &doubleDeckerTutObject, &itemMoldTutObject,
                      &multiLineTutPanelObject})
    Show(*panel, false);
  for (auto& t : tutObjects) Show(t, false);
  IsOpen = true;
}

void CanvasSpecialCarTut::Close() {
  if (!IsOpen) return;
  // Cleared at the start of the fade, not at its end, so a bus leaving during the fade does not
  // restart it.
  IsOpen = false;
  // Ends a pending CloseOnTap, which could otherwise close a later opening.
  StopAllCoroutines();
  fadeTween_.Kill();
  // With no group to fade, the screen closes at once.
  if (!canvasGroup) return UICanvasPrime::Close();
  engine::Ref<CanvasSpecialCarTut> self(this);
  fadeTween_ =
      engine::Tweens::GroupFade(canvasGroup.get(), 0.0f, 0.32f).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (!self) return;
        if (self->canvasGroup) self->canvasGroup->blocksRaycasts = false;
        // Calls the base version by name: this class's own Close would return at its IsOpen test.
        self->UICanvasPrime::Close();
      });
}

void CanvasSpecialCarTut::OnCloseCanvas() {
  UICanvasPrime::OnCloseCanvas();
  // Covers a closing that did not pass through this class's Close.
  IsOpen = false;
}

void CanvasSpecialCarTut::OnBusLeave() {
  if (IsOpen) Close();
}

engine::Routine CanvasSpecialCarTut::CloseOnTap() {
  engine::Ref<CanvasSpecialCarTut> self(this);
  // Presses in the first two seconds are not looked at, so a tap left over from play does not
  // dismiss the panel unread.
  engine::WaitForSeconds settle(2);
  co_await settle;
  if (!self) co_return;
  engine::WaitUntil pressed([] { return engine::Input::GetPrimaryPointerDown(); });
  co_await pressed;
  if (!self) co_return;
  self->Close();
}

// The panel is passed as a member pointer because the screen instance is only known once OpenUI
// returns.
void CanvasSpecialCarTut::MechanicTut(bool condition, const char* key,
                                      engine::Ref<engine::GameObject> CanvasSpecialCarTut::*panel) {
  if (!condition || engine::PlayerPrefs::HasKey(key)) return;
  // Written before the screen opens, so a repeated trigger already stops at the HasKey test.
  engine::PlayerPrefs::SetInt(key, kStoredMark);
  CanvasSpecialCarTut* screen = UIManager::OpenUI<CanvasSpecialCarTut>();
  if (!screen) return;
  Show(screen->*panel, true);
  // Drops the wait of an earlier panel, so the two seconds start again for this one.
  screen->StopAllCoroutines();
  screen->StartCoroutine(screen->CloseOnTap());
}

void CanvasSpecialCarTut::VehicleTut(Bus& bus, bool condition, bool* flag, const char* key, int panel,
                                     bool hideOthers) {
  if (!condition) return;
  // The mark lives in one of two places: the game data when a flag is given, otherwise PlayerPrefs
  // under the key. That is why callers may pass a null key together with a flag.
  if (flag ? *flag : engine::PlayerPrefs::HasKey(key)) return;
  if (flag)
    *flag = true;
  else
    engine::PlayerPrefs::SetInt(key, kStoredMark);
  CanvasSpecialCarTut* screen = UIManager::OpenUI<CanvasSpecialCarTut>();
  if (!screen) return;
  // With panel 0 and hideOthers, entry 0 is shown and the rest are hidden; without hideOthers the
  // rest are left as they are. A panel number past the end of the list shows nothing, but the hand
  // still appears.
  for (size_t i = 0; i < screen->tutObjects.size(); ++i)
    if (static_cast<int>(i) == panel)
      Show(screen->tutObjects[i], true);
    else if (hideOthers)
      Show(screen->tutObjects[i], false);
  if (screen->handTutRect) screen->handTutRect->SetAnchoredPosition(CanvasPos(*screen, bus.transform()->position()));
  Show(screen->handObject, true);
}

void CanvasSpecialCarTut::TriggerTut() {
  engine::Debug::Log("Trigger tut");
  LevelDataFragment* levels = LevelDataFragment::cur.get();
  if (!levels || !DataManager::ins) return;
  const int level = levels->gameData.level;
  const LevelDataFragment::TutData* entry = nullptr;
  // The first entry for the level wins. It stays null when the level has none, which ends the
  // method after the mechanic checks.
  for (const auto& t : levels->tutDatas)
    if (t.level == level) {
      entry = &t;
      break;
    }
  // These four depend on the level alone, so they run before the entry is tested and need no
  // tutorial vehicle.
  MechanicTut(level == levels->colorLinkTutLevel, "ColorLink", &CanvasSpecialCarTut::colorLinkTutPanelObject);
  MechanicTut(level == levels->multiDirTutLevel, "MultiDirTut", &CanvasSpecialCarTut::multiDirTutPanelObject);
  MechanicTut(level == levels->doubleDeckerTutLevel, "DoubleDecker", &CanvasSpecialCarTut::doubleDeckerTutObject);
  MechanicTut(level == levels->itemMoldTutLevel, "ItemMoldTut", &CanvasSpecialCarTut::itemMoldTutObject);
  if (!entry) return;
  BusStation* station = BusStation::cur.get();
  const size_t count = station ? station->activeBus.size() : 0;
  // Without a station the count is 0, so the range test already fails and the null station is
  // never read. With 5 active buses, indexes 0 to 4 pass, provided the slot is not empty.
  if (entry->index < 0 || static_cast<size_t>(entry->index) >= count || !station->activeBus[entry->index]) {
    engine::Debug::LogWarningFormat(
        "[CanvasSpecialCarTut] level {}: tutorial vehicle {} is not on the board ({}), skipped", level, entry->index,
        count);
    return;
  }
  Bus& bus = *station->activeBus[static_cast<size_t>(entry->index)];
  GameData& data = DataManager::ins->gameData;
  // Ties each vehicle colour to its saved flag and its place in tutObjects. The numbers skip 4 and
  // 5, which the key and rope checks below use.
  const struct {
    JunkColor color;
    bool* flag;
    int panel;
  } specials[] = {
      {JunkColor::Ambulance, &data.isAmbulanceCarTutShowed, 0}, {JunkColor::PoliceCar, &data.isPoliceCarTutShowed, 1},
      {JunkColor::FireTruck, &data.isFireTruckCarTutShowed, 2}, {JunkColor::VipProMax, &data.isVipCarTutShowed, 3},
      {JunkColor::Military, &data.isMilitaryTutShowed, 6},      {JunkColor::School, &data.isSchoolTutShowed, 7}};
  for (const auto& s : specials)
    if (bus.color == s.color) VehicleTut(bus, true, s.flag, nullptr, s.panel, true);
  // These tests do not exclude each other or the colour table: a bus with both a key and a
  // follower passes two of them, and each sets its own flag.
  VehicleTut(bus, bus.keyType != Game::Scripts::Bus::KeyType::none, &data.isKeyTutShowed, nullptr, 4, false);
  VehicleTut(bus, static_cast<bool>(bus.xeFollow), &data.isRopeTutShowed, nullptr, 5, false);
  VehicleTut(bus, bus.IsLeaderBus, &data.isLeaderBusTutShowed, nullptr, 8, false);
  // No flag is passed here, so the mark goes to PlayerPrefs.
  VehicleTut(bus, level == levels->autoBusTutLevel, nullptr, "AutoBusTut", 9, false);
}

void CanvasSpecialCarTut::TriggerMultiLineTut() {
  BusLevelSO* level = BusLevelSO::active.get();
  if (!level) return;
  // Both map types share one key, so a player who saw the panel on a double barrier does not get
  // it again on a triple one.
  MechanicTut(level->mapType == MapType::DoubleBarrier || level->mapType == MapType::TripleBarrier, "MultiLineTut",
              &CanvasSpecialCarTut::multiLineTutPanelObject);
}
