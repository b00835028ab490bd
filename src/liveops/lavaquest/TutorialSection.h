#pragma once
// TutorialSection: a marker of the Rovi Zodod screen's tutorial part; it does nothing.
#include "engine/core/Core.h"

class TutorialSection : public engine::MonoBehaviour {};
