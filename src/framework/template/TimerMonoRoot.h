#pragma once
// The hidden host of the template scheduler's routines: an empty component.
#include "engine/core/MonoBehaviour.h"

namespace Marrowick::Scripts::Utilities {

class TimerMonoRoot : public engine::MonoBehaviour {};

}  // namespace Marrowick::Scripts::Utilities
