#pragma once
#include "engine/core/Bounds.h"

namespace eng {

// A component that covers a box in its object's own units (what a renderer draws). A collider
// added without a size fits itself to the first one on its object.
class LocalBoundsSource {
public:
    virtual Bounds localBounds() const = 0;

protected:
    ~LocalBoundsSource() = default;
};

}  // namespace eng
