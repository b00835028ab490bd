#pragma once
// The two screens a level ends on, as the transport centre opens them: CanvasVictory after a win,
// CanvasLose after a loss.
#include "shell/CanvasLose.h"
#include "shell/CanvasVictory.h"
