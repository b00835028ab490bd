#include "engine/core/Debug.h"
#include "features/WinstreakDataFragment.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "shell/CanvasLose.h"

void CanvasLose::StreakBackToCheckPoint() {
  WinstreakDataFragment* streak = WinstreakDataFragment::cur.get();
  if (!streak) {
    engine::Debug::Log("Loss path: no win streak to send back");
    return;
  }
  streak->IsJustLose = true;
  streak->BackToLastCheckPoint();
}

void CanvasLose::LavaQuestDefeat() {
  if (LavaQuestDataFragment::cur) LavaQuestDataFragment::cur->OnUserDefeat();
}

void CanvasLose::OceanOdysseyDefeat() { engine::Debug::Log("Loss path: no Doduz Orezuva event to record the defeat"); }
