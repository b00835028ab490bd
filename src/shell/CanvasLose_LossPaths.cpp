#include "engine/core/Debug.h"
#include "shell/CanvasLose.h"

void CanvasLose::StreakBackToCheckPoint() { engine::Debug::Log("Loss path: no win streak to send back"); }

void CanvasLose::LavaQuestDefeat() { engine::Debug::Log("Loss path: no Rovi Zodod event to record the defeat"); }

void CanvasLose::OceanOdysseyDefeat() { engine::Debug::Log("Loss path: no Doduz Orezuva event to record the defeat"); }
