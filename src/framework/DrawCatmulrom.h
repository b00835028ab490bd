#pragma once
// DrawCatmulrom: a marker component placed on path objects in the scenes; it has no behaviour.
#include "engine/core/Core.h"

class DrawCatmulrom : public engine::MonoBehaviour {};
