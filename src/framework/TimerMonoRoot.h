#pragma once
// The hidden host of the scheduler's routines: an empty component.
#include "engine/core/MonoBehaviour.h"

class TimerMonoRoot : public engine::MonoBehaviour {};
