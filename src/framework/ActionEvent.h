#pragma once
// ActionEvent: a marker component placed in the scenes; it has no fields and no behaviour.
#include "engine/core/Core.h"

class ActionEvent : public engine::MonoBehaviour {};
