#pragma once
// CanvasRating: a five-star rating pop-up. Four or five stars send the player to the store's
// in-app review (GrandManager::CallReview); any rating ends with a thank-you panel. No path of the
// game opens it: the review after a win at the rating level is started by the transport centre.
//
// Opening, in order: IsOpen; all five stars lit (currentIndex unchanged); the whole screen
// transparent and not interactable; the rating group opaque, the thank-you group transparent; the
// no-thanks button transparent and not interactable; then the whole screen interactable and faded
// in over 0.32 s; the settings screen closes; after 3.26 s of real time the no-thanks button
// becomes interactable and fades in over 0.42 s.
//
// Submit: the screen stops being interactable. currentIndex < 3 (the last star tapped, 0 = one
// star; 0 on a fresh screen although five stars are lit): after 1.0862 s of real time the thank-you
// sequence. Otherwise the store review; once the game manager's isReviewing is false again, the
// thank-you sequence. Thank-you: the rating group fades out over 0.28 s and the thank-you group in
// over 0.32 s; after 2.12 s of real time the screen closes. Close: the whole screen fades out over
// 0.24 s, then the ordinary close; IsOpen false. Fades are linear, on unscaled time.
#include <array>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/UICanvasPrime.h"

class CanvasRating : public UICanvasPrime {
 public:
  static inline bool IsOpen = false;

  std::array<engine::Ref<engine::Image>, 5> starImages;
  std::string onSprite = "ui_star_on";
  std::string offSprite = "ui_star_off";
  engine::Ref<engine::CanvasGroup> canvasGroup, ratingCg, thanksCg, noThanksCg;
  int currentIndex = 0;
  // Buttons (wired on Awake): the stars, submit, no-thanks.
  std::array<engine::Ref<engine::GameObject>, 5> starButtons;
  engine::Ref<engine::GameObject> submitButton, noThanksButton;

  void Awake() override;
  void OnOpenCanvas() override;
  void Close() override;
  void OnCloseCanvas() override;

  void OnClickStar(int index);
  void OnClickSubmit();
  void OnClickExit();

 private:
  void ShowStars(int index);
  void ThankYou();
  engine::Tween fadeTween_, ratingTween_, thanksTween_, noThanksTween_;
  bool closing_ = false;
};
