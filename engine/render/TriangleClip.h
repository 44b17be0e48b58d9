#pragma once
#include "engine/render/DrawContext.h"
#include "engine/render/RenderBackend.h"

namespace eng {

// Most a triangle clipped by the four sides of a rectangle can have.
constexpr int kMaxClippedVertices = 7;

// Cuts a triangle in target pixels down to the part inside `area`, with colours and texture
// coordinates carried along the cut edges; returns the polygon's vertex count (0 when none of it
// is inside, else 3 or more, in order around it).
int ClipTriangleToRect(const BackendVertex (&triangle)[3], const ClipRect& area,
                       BackendVertex (&out)[kMaxClippedVertices]);

}  // namespace eng
