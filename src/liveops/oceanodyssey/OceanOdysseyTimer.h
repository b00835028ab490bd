#pragma once
// OceanOdysseyTimer: the label of the time left in the Doduz Orezuva day (the store's
// playTimeLeft, itself read from the trusted clock), rewritten every frame while the store
// exists: the localized countdown while time is left, endText at 0, in the
// current language (the term OCEAN_ODYSSEY_FINISH; endText itself when the term is missing).
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class OceanOdysseyTimer : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> txt_time;
  /// Present on the scene; nothing writes it.
  engine::Ref<engine::Text> txt_fakeScoreTick;
  std::string stringTime;
  static constexpr const char* kEndTerm = "OCEAN_ODYSSEY_FINISH";
  std::string endText = "Finish!";
  void Update() override;
};
