/*
 * Both buttons play the click sound, then pass the request to the owning canvas; a missing canvas
 * or Firebase manager skips just its own step.
 */
#include "liveops/lavaquest/StartSection.h"

#include "framework/AudioManager.h"
#include "liveops/lavaquest/CanvasLavaQuest.h"
#include "services/FirebaseManager.h"

namespace LiveOps::LavaQuest {

void StartSection::Btn_Start() {
  AudioManager::Click();
  if (canvasBase) canvasBase->ChangeSection(CanvasLavaQuest::SectionState::FindPlayer);
  if (FirebaseManager::Ins) FirebaseManager::Ins->g_lava_quest_start(0);
}

void StartSection::Btn_Close() {
  AudioManager::Click();
  if (canvasBase) canvasBase->Close();
}

}  // namespace LiveOps::LavaQuest
