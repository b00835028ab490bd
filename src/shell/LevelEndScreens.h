#pragma once
// The two screens a level ends on, as the transport centre opens them: CanvasVictory after a win,
// CanvasLose (shell/CanvasLose.h) after a loss. Until their screens are built they have no
// template: UIManager::OpenUI logs that and returns nullptr, and nothing else happens.
#include "framework/UICanvasPrime.h"
#include "shell/CanvasLose.h"

class CanvasVictory : public UICanvasPrime {};
