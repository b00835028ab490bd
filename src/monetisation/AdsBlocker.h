#pragma once
// AdsBlocker: a component with no behaviour of its own, kept beside the second ad network's
// managers.
#include "engine/core/Core.h"

class AdsBlocker : public engine::MonoBehaviour {};
