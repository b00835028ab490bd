#pragma once
// BusVipProMax: the VIP vehicle (colour VipProMax). Its passengers are called by the station like
// any vehicle's; it differs from a plain vehicle only by its template and its pool.
#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusVipProMax : public Bus {};

}  // namespace Game::Scripts::Bus
