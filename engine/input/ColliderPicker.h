#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Camera;
class Collider2D;
class GameObject;

// Finds the collider object under a screen point the way pointer callbacks need it: through the
// screen cameras nearest first (highest depth), and in the first camera that sees one, the nearest
// of the 3D boxes the camera's ray hits and the 2D colliders at that point. Objects on the
// "Ignore Raycast" layer and layers the camera does not draw are never picked.
class ColliderPicker {
public:
    GameObject* Pick(const Vector2& screenPoint);

private:
    struct Candidate {
        GameObject* object = nullptr;
        float distance = 0;
    };
    Candidate PickIn(const Camera& camera, const Vector2& screenPoint);

    std::vector<Collider2D*> overlaps_;  // kept between picks, so picking does not allocate
};

}  // namespace eng
