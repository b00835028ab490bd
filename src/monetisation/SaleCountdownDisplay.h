#pragma once
// SaleCountdownDisplay: what the two sale countdown displays share (RemoveAdsSaleCountdownDisplay,
// StarterOfferSaleCountDownDisplay). A display is idle or counts down on one label.
//
// - While enabled it listens for language changes (the prefix is read again before the next tick);
//   disabled, it stops listening and stops its countdown.
// - The countdown routine prepares the label's binder, then every tickInterval seconds of scaled
//   time: ends when the offer scheduler is gone; refreshes the sale; when the sale is over, stops
//   and runs the expiry handling; else writes the time left and raises onTick.
// - Expiry: onSaleExpired, OnSaleExpired, then, when closeCanvasOnExpired, closes
//   canvasToCloseOnExpired or, when unset, the nearest screen among the display's parents.
// - StopCountdown: the routine stops; the label keeps its last text.
#include <map>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "framework/UICanvasPrime.h"
#include "monetisation/LocalizedPrefixCountdownBinder.h"

class SaleCountdownDisplay : public engine::MonoBehaviour {
 public:
  float tickInterval = 1.0f;
  bool closeCanvasOnExpired = false;
  engine::Ref<UICanvasPrime> canvasToCloseOnExpired;
  engine::Event<> onSaleExpired;
  engine::Event<engine::TimeSpan> onTick;
  /// The scene's expiry response.
  engine::Event<> OnSaleExpired;
  std::map<const engine::Text*, std::shared_ptr<LocalizedPrefixCountdownBinder>> _binders;
  engine::Coroutine _routine;
  engine::Ref<engine::Text> _activeText;
  bool _relocalizePrefix = false;
  bool IsShowColor = true;

  void ConfigureCloseOnExpired(UICanvasPrime* canvas, bool closeOnExpired);
  virtual bool BeginCountdown() = 0;
  void StopCountdown();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// The sale of this display: refresh it, is it running, what is left.
  virtual void RefreshSale() = 0;
  virtual bool HasActiveSale() const = 0;
  virtual engine::TimeSpan TimeRemaining() const = 0;
  static bool SchedulerExists();
  void StartOn(engine::Text* label);
  void HandleExpired();
  static void Show(engine::Text* label, bool on);

 private:
  static engine::Routine Countdown(engine::Ref<SaleCountdownDisplay> self, engine::Ref<engine::Text> label);
  engine::Event<>::Id languageSubscription_ = 0;
};
