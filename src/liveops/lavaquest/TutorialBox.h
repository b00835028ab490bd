#pragma once
// TutorialBox: a speech box of the Rovi Zodod tutorial: Show activates it and plays its "Show"
// trigger, Hide plays "Hide", DeActive hides the object (bound to the end of its hide animation).
#include "engine/core/Core.h"
#include "engine/media/Animator.h"

class TutorialBox : public engine::MonoBehaviour {
 public:
  static constexpr const char* SHOW_TRIGGER = "Show";
  static constexpr const char* HIDE_TRIGGER = "Hide";
  engine::Ref<engine::Animator> animator;

  void Show() {
    gameObject()->SetActive(true);
    if (animator) animator->SetTrigger(SHOW_TRIGGER);
  }
  void Hide() {
    if (animator) animator->SetTrigger(HIDE_TRIGGER);
  }
  void DeActive() { gameObject()->SetActive(false); }
};
