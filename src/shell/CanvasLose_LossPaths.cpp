/*
 * Passes a lost or abandoned level on to the win streak, LavaQuest and OceanOdyssey through their
 * static cur objects; when one is absent its step changes nothing, and only the streak step logs
 * that.
 */
#include "engine/core/Debug.h"
#include "features/WinstreakDataFragment.h"
#include "liveops/lavaquest/LavaQuestDataFragment.h"
#include "liveops/oceanodyssey/OceanOdysseyDataFragment.h"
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

void CanvasLose::OceanOdysseyDefeat() {
  if (OceanOdysseyDataFragment::cur) OceanOdysseyDataFragment::cur->OnUserDefeat();
}
