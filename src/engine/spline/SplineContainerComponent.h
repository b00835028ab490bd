#pragma once
// SplineContainerComponent: splines held by a scene object, in that object's local space (its
// transform places them in the world). A map layout stores its paths' splines in one; queries in
// world space go through AsContainer(i).
#include <vector>

#include "engine/core/Component.h"
#include "engine/spline/Spline.h"

namespace engine {

class SplineContainerComponent : public Component {
 public:
  std::vector<Spline> splines;

  /// Spline i with this object's transform (empty spline for an index out of range).
  SplineContainer AsContainer(size_t i) const {
    SplineContainer c;
    if (i < splines.size()) c.spline = splines[i];
    c.transform = transform();
    return c;
  }
};

}  // namespace engine
