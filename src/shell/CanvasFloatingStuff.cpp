/*
 * Shows the gold and lives counters and plays the reward effects around them. Wallet change events
 * reach the static update methods, which draw through the shared pointer cur, so Awake has to set
 * it before the first opening can fill the bar. Opening puts positions, sorting and running
 * effects back to a known state. A gold gain runs in two stages: PopGoldNoff stores a split of the
 * amount, then successive PopGainGoldEffect calls pay it into the wallet. Shortages and notices
 * share one toast, whose tween is killed before a new one starts.
 */
#include "shell/CanvasFloatingStuff.h"

#include <algorithm>
#include <cmath>

#include "board/LevelDataFragment.h"
#include "engine/core/Debug.h"
#include "engine/i18n/Localize.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "features/TreasureDataFragment.h"
#include "framework/AudioManager.h"
#include "framework/ExtensionMethodUltimate.h"
#include "framework/LocalizeStringFormatter.h"
#include "framework/Timer.h"
#include "framework/UIManager.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "monetisation/AdsManager.h"
#include "monetisation/CanvasIapShop.h"
#include "player/LivesRect.h"
#include "player/ResourcesDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CameraCon.h"
#include "shell/CanvasSetting.h"
#include "shell/GrandManager.h"

using engine::Vector2;

namespace {

// Each helper in this namespace checks its singleton or pointer first, so an effect method can
// fire sound, vibration, analytics and particles in a row and still finish when one of them is
// absent.
void Sound(SoundType type) {
  if (AudioManager::ins) AudioManager::ins->PlaySound(type);
}
void Haptic() {
  if (AudioManager::ins) AudioManager::ins->MakeVibrate(HapticTypes::MediumImpact);
}
void ButtonEvent(const char* name) {
  if (FirebaseManager::Ins) FirebaseManager::Ins->button_click(name);
}
void Play(engine::ParticleSystem* p) {
  if (p) p->Play();
}
void SetAlpha(engine::Text* text, float a) {
  if (text) text->color.a = a;
}

}  // namespace

void CanvasFloatingStuff::Awake() {
  UICanvasPrime::Awake();
  // The static methods write through cur rather than this, so the instance that woke last receives
  // the updates. It must be set before OnOpenCanvas, whose UpdateGold, UpdateLives and SetPlusIcon
  // calls return early when cur is null.
  cur = this;
  engine::Ref<CanvasFloatingStuff> self(this);
  if (auto* b = settingButton ? settingButton->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnClickSetting();
    };
  if (auto* b = goldButton ? goldButton->GetComponent<engine::Button>() : nullptr)
    b->onClick += [self] {
      if (self) self->OnClickGoldButton();
    };
  // A missing AdsManager counts as "not a tablet", so the safe-area adjustment is still applied
  // then.
  bool tablet = AdsManager::Ins && AdsManager::Ins->IsTabletOrSame();
  if (!tablet && topRect) ExtensionMethodUltimate::SafeAreaParentAdoption(topRect.get(), canvas.get());
}

// Effects left from an earlier showing are killed here, because a reopened screen would otherwise
// continue an old gain text or toast. The plus icon needs a level value above 1: values 0 and 1
// keep it off, 2 turns it on, and a missing level store also keeps it off.
void CanvasFloatingStuff::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  if (canvasGroup) canvasGroup->alpha = 1.0f;
  SetHighLightGold(false);
  UpdateGold();
  NukeGoldNoff();
  NukePopMoney();
  SetPlusIcon(LevelDataFragment::cur && LevelDataFragment::cur->gameData.level > 1);
  if (vipMoneyEffect) vipMoneyEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  bool home = GrandManager::ins && GrandManager::ins->IsHome;
  if (goldRect) goldRect->SetAnchoredPosition(home ? goldHomePos : goldIngamePos);
  UpdateLives();
}

void CanvasFloatingStuff::Update() {
  // An instance that has been replaced in cur stops polling, since UpdateLives would draw on the
  // other one.
  if (cur.get() != this || !livesRect || !ResourcesDataFragment::cur) return;
  livesRegenUiAcc += engine::Time::unscaledDeltaTime;
  if (livesRegenUiAcc >= 0.25f) {
    // The accumulator goes back to zero instead of losing 0.25, so a single frame of 1 s causes
    // one refresh and not four in a row.
    livesRegenUiAcc = 0.0f;
    UpdateLives();
  }
}

void CanvasFloatingStuff::UpdateGold() {
  if (!cur || !cur->goldText || !ResourcesDataFragment::cur) return;
  cur->goldText->text = std::to_string(ResourcesDataFragment::cur->Gold());
}

void CanvasFloatingStuff::UpdateLives() {
  if (!cur || !cur->livesRect || !ResourcesDataFragment::cur) return;
  cur->livesRect->UpdateDisplay(ResourcesDataFragment::cur.get());
}

void CanvasFloatingStuff::SetPlusIcon(bool isOn) {
  if (!cur) return;
  // This flag is also what OnClickGoldButton tests, so icon, width and clickability change
  // together. Setting the icon object directly would leave the button in its old state.
  cur->isGoldPlusOn = isOn;
  if (cur->goldRect) cur->goldRect->SetSizeDelta(isOn ? cur->goldRectPlusSize : cur->goldRectNormalSize);
  if (cur->goldPlusIconObject) cur->goldPlusIconObject->SetActive(isOn);
}

// Both counters keep overrideSorting on in either state; the switch changes just their order.
// Without the highlight they take this canvas's current order, read at the time of the call, so a
// later change of the canvas order needs another call to reach them.
void CanvasFloatingStuff::SetHighLightGold(bool isHighLight) {
  int order = canvas ? canvas->sortingOrder : 0;
  for (engine::Canvas* c : {goldCanvas.get(), liveCanvas.get()}) {
    if (!c) continue;
    c->overrideSorting = true;
    c->sortingOrder = isHighLight ? 6969 : order;
  }
}

void CanvasFloatingStuff::ShowLiveRect(bool isOn) {
  if (livesRect) livesRect->gameObject()->SetActive(isOn);
}

void CanvasFloatingStuff::ChangeGoldRectInShop() {
  if (goldRect) goldRect->SetAnchoredPosition(goldInShopPos);
}

void CanvasFloatingStuff::ChangeGoldRectInHome() {
  if (goldRect) goldRect->SetAnchoredPosition(goldHomePos);
}

void CanvasFloatingStuff::PopItemStuff(FloatingEffectType effectType, float, float, std::function<void()> task,
                                       float delay) {
  size_t i = static_cast<size_t>(effectType);
  // The effect's number is its slot in popParticles. The conversion to size_t turns a negative
  // value into a huge one, so this single comparison rejects both ends, and a list shorter than
  // the enum just plays no particle.
  if (i < popParticles.size()) Play(popParticles[i].get());
  Sound(SoundType::ClaimStuff);
  // The task goes through the timer even with the default delay of 0, and it is scheduled whether
  // or not a particle was found.
  if (task) Timer::ScheduleSupreme(delay, std::move(task));
  CanvasGameplayMinigame::PopItemStuffStatic(effectType);
}

void CanvasFloatingStuff::PopGoldNoff(float x, float y, int amount) {
  engine::Debug::Log(" Add Gold Amount " + std::to_string(amount));
  // Clearing comes before the new split is written, so the previous text tween and particles are
  // gone by the time the gain index returns to 0.
  NukeGoldNoff();
  Sound(SoundType::PopMoney);
  Haptic();
  Vector2 start{x, y};
  if (goldNoffRect) goldNoffRect->SetAnchoredPosition(start);
  if (goldNoffTextRect) goldNoffTextRect->SetAnchoredPosition(start);
  if (goldNoffText) goldNoffText->text = "+" + std::to_string(amount);
  SetAlpha(goldNoffText.get(), 0.0f);
  goldPerGain.fill(0);
  currentGainIndex = 0;
  // Rounding down leaves the remainder for the ninth part, so the sum is exact. For 100 the part
  // is 11, eight of them make 88 and the last is 12; for 5 the part is 0 and the last one carries
  // all 5.
  int part = static_cast<int>(std::floor(static_cast<double>(amount) / 9.0));
  for (int k = 0; k < 8; ++k) goldPerGain[k] = part;
  goldPerGain[8] = amount - 8 * part;
  Play(golfNoffEffect.get());
  Vector2 target{x, y + goldNoffMoveHeight};
  goldNoffTween.Kill();
  engine::Ref<CanvasFloatingStuff> self(this);
  goldNoffTween = engine::Tweens::Float(0.0f, 1.0f, 0.96f, [self, start, target](float t) {
                    if (!self) return;
                    // The curve's output is clamped, so a curve that overshoots cannot push the
                    // text past its start or target. With the default curves, t = 0.5 puts the
                    // text 60 units up at alpha 0.5.
                    float k = std::clamp(self->goldRectMoveCurve.Evaluate(t), 0.0f, 1.0f);
                    if (self->goldNoffTextRect)
                      self->goldNoffTextRect->SetAnchoredPosition(start + (target - start) * k);
                    SetAlpha(self->goldNoffText.get(), self->goldTextAlphaCurve.Evaluate(t));
                  }).SetEase(engine::Ease::Linear);
}

void CanvasFloatingStuff::PopGainGoldEffect() {
  Play(goldGainEffect.get());
  Sound(SoundType::SpinTick);
  // The index runs from 0 to 8 over one split. Further calls still play the effect and sound but
  // credit nothing, which also keeps the array access in range.
  if (currentGainIndex <= 8 && ResourcesDataFragment::cur)
    ResourcesDataFragment::cur->AddGold(goldPerGain[static_cast<size_t>(currentGainIndex)], "", true);
  ++currentGainIndex;
}

void CanvasFloatingStuff::PlayFreeLivePop(float x, float y) {
  // This moves the same rect that PopGoldNoff places, so the later of the two calls decides where
  // it stands.
  if (goldNoffRect) goldNoffRect->SetAnchoredPosition({x, y});
  Play(liveNoffEffect.get());
}

void CanvasFloatingStuff::OnFreeLivePop() {
  if (ResourcesDataFragment::cur) ResourcesDataFragment::cur->ProcessPending(TreasureDataFragment::RewardType::Live);
  Sound(SoundType::PopMoney);
  Haptic();
  Play(liveGainEffect.get());
}

void CanvasFloatingStuff::PopVipMoney(float x, float y) {
  if (vipMoneyRect) vipMoneyRect->SetAnchoredPosition({x, y});
  Play(vipMoneyEffect.get());
}

void CanvasFloatingStuff::PopMoneyShortage(float x, float y) {
  Play(sparkEffect.get());
  Sound(SoundType::NotEnoughMoney);
  Haptic();
  PopToast("NOT_ENOUGH_GOLD", {x, y});
}

void CanvasFloatingStuff::PopNotice(const std::string& term) { PopToast(term, {0.0f, 0.0f}); }

std::string CanvasFloatingStuff::ToastTerm() const {
  const engine::Localize* label =
      popTextObject ? popTextObject->GetComponentInChildren<engine::Localize>(true) : nullptr;
  return label ? label->Term() : std::string();
}

void CanvasFloatingStuff::PopToast(const std::string& term, Vector2 start) {
  // A toast still running would keep writing position and alpha over the new one, so it is stopped
  // before the label changes.
  popTween.Kill();
  // The label's term; its text is written now when the label is awake, else when it first shows.
  if (auto* label = popTextObject ? popTextObject->GetComponentInChildren<engine::Localize>(true) : nullptr)
    label->SetTerm(term);
  if (auto* text = popTextObject ? popTextObject->GetComponentInChildren<LocalizeStringFormatter>(true) : nullptr)
    text->UpdateLocalizedText();
  if (popTextObject) popTextObject->SetActive(true);
  if (popTextCg) popTextCg->alpha = 0.0f;
  Vector2 target{start.x, start.y + 6.0f};
  if (popTextRect) popTextRect->SetAnchoredPosition(start);
  engine::Ref<CanvasFloatingStuff> self(this);
  engine::Tween rise = engine::Tweens::Float(0.0f, 1.0f, 0.38f, [self, start, target](float t) {
                         if (!self) return;
                         float k = std::clamp(t, 0.0f, 1.0f);
                         if (self->popTextRect) self->popTextRect->SetAnchoredPosition(start + (target - start) * k);
                         if (self->popTextCg) self->popTextCg->alpha = t;
                       }).SetEase(engine::Ease::OutSine);
  engine::Tween fade = engine::Tweens::Float(1.0f, 0.0f, 0.32f, [self](float a) {
                         if (self && self->popTextCg) self->popTextCg->alpha = a;
                       }).SetEase(engine::Ease::Linear);
  engine::Sequence seq = engine::Tweens::NewSequence();
  // The steps run one after another for 0.38 + 0.84 + 0.32 = 1.54 s in total. Storing the whole
  // sequence in popTween lets one Kill stop it in whichever step it is.
  seq.Append(rise).AppendInterval(0.84f).Append(fade);
  popTween = seq;
}

void CanvasFloatingStuff::NukeGoldNoff() {
  goldNoffTween.Kill();
  if (golfNoffEffect) golfNoffEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  SetAlpha(goldNoffText.get(), 0.0f);
}

void CanvasFloatingStuff::NukePopMoney() {
  popTween.Kill();
  if (popTextObject) popTextObject->SetActive(false);
}

void CanvasFloatingStuff::ToCameraSpaceForTut() {
  if (!canvas) return;
  canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
  if (CameraCon::ins) canvas->worldCamera = CameraCon::ins->cam;
  canvas->planeDistance = 25.2f;
  isDestroyOnClose = true;
}

// Just the render mode is switched back; isDestroyOnClose keeps the value ToCameraSpaceForTut gave
// it.
void CanvasFloatingStuff::ToOverlayCanvas() {
  if (canvas) canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
}

void CanvasFloatingStuff::OnClickSetting() {
  Sound(SoundType::UIClick);
  ButtonEvent("BUTTON_SETTING");
  UIManager::OpenUI<CanvasSetting>();
}

void CanvasFloatingStuff::OnClickGoldButton() {
  // Tested before the sound and the analytics event, so a tap with the plus off or the shop
  // already open leaves no trace.
  if (!isGoldPlusOn || CanvasIapShop::IsOpen) return;
  Sound(SoundType::UIClick);
  ButtonEvent("BUTTON_IAP_SHOP_GOLD");
  const bool home = GrandManager::ins && GrandManager::ins->IsHome;
  CanvasIapShop::OpenWithImpression(home ? "home_icon" : "ingame_icon",
                                    home ? "icon_gold_home_click" : "icon_gold_ingame_click");
}

void CanvasFloatingStuff::OnClickShopIap() {
  Sound(SoundType::UIClick);
  ButtonEvent("BUTTON_IAP_SHOP_ICON");
  CanvasIapShop::OpenWithImpression("home_shop", "icon_shop_home_click");
}

namespace {
// The top bar follows the wallet: gold and lives redraw after each change.
[[maybe_unused]] const bool kWalletSubscribed = [] {
  ResourcesDataFragment::GoldChanged().Add([] { CanvasFloatingStuff::UpdateGold(); });
  ResourcesDataFragment::LivesChanged().Add([] { CanvasFloatingStuff::UpdateLives(); });
  return true;
}();
}  // namespace
