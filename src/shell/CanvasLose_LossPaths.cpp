#include "engine/core/Debug.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
#include "shell/CanvasLose.h"

void CanvasLose::StreakBackToCheckPoint() { engine::Debug::Log("Loss path: no win streak to send back"); }

void CanvasLose::LavaQuestDefeat() {
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->OnUserDefeat();
}

void CanvasLose::OceanOdysseyDefeat() {
  if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->OnUserDefeat();
}
