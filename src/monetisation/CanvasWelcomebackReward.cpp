/*
 * Grants the reward on opening rather than on the claim tap, so OnClickClaim only plays the effect
 * and closes.
 */
#include "monetisation/CanvasWelcomebackReward.h"

#include "framework/AudioManager.h"
#include "monetisation/WelcomeBackDataFragment.h"
#include "services/FirebaseManager.h"
#include "shell/CanvasFloatingStuff.h"

void CanvasWelcomebackReward::OnOpenCanvas() {
  UICanvasPrime::OnOpenCanvas();
  IsOpen = true;
  // Runs at every opening, and a missing data fragment skips the grant while the event and sound
  // still follow.
  if (WelcomeBackDataFragment::cur) WelcomeBackDataFragment::cur->ProcessReward();
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_claim_7days_offline();
  if (AudioManager::ins) AudioManager::ins->PlaySound(SoundType::Win);
}

void CanvasWelcomebackReward::OnClickClaim() {
  AudioManager::Click();
  if (CanvasFloatingStuff::cur) CanvasFloatingStuff::cur->PopItemStuff(FloatingEffectType::GoldSplash, 0, 0, {}, 0.76f);
  Close();
}
