#pragma once
// VelorimCampNameDemo: the campaign-name handler for VelorimConfigData, with no code of its own.
#include "services/VelorimConfigData.h"
#include "services/ZemboCampNameHandler.h"

class VelorimCampNameDemo : public ZemboCampNameHandler<VelorimConfigData> {};
