#pragma once
// BaseSystem::BaseMono: the template framework's empty component base.
#include "engine/core/MonoBehaviour.h"

namespace BaseSystem {

class BaseMono : public engine::MonoBehaviour {};

}  // namespace BaseSystem
