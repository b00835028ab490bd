#pragma once
// BaseSystem::BaseSO: the template framework's empty asset base (base of the template data
// fragments).
#include "engine/assets/Resources.h"

namespace BaseSystem {

class BaseSO : public engine::ScriptableObject {};

}  // namespace BaseSystem
