#pragma once
// LoobyPlayer: a figure of the Rovi Zodod lobby and of the victory page (an avatar in its frame).
#include "liveops/PlayerBase.h"

class LoobyPlayer : public PlayerBase {};
