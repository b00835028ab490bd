#pragma once
// YawOf: the heading about the up axis, in radians: 0 along +z, positive towards +x, in [-PI, PI]
// (atan2(x, z)). A zero direction gives 0; a rotation's heading is that of its forward axis.
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

inline float YawOf(const Vector3& dir) { return std::atan2(dir.x, dir.z); }
inline float YawOf(const Quaternion& q) { return YawOf(q * Vector3::forward()); }

}  // namespace engine
