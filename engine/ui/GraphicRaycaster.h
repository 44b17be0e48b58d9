#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Camera;
class Canvas;

// Finds the graphics of the canvas on its object under a screen point: raycast targets that are
// switched on, whose rect holds the point, nearest (drawn last) first. Graphics seen from behind
// are skipped unless ignoreReversedGraphics is off.
class GraphicRaycaster : public Behaviour {
public:
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    Camera* eventCamera() const;
    // Ordering between canvases: overlay canvases by sorting order, ahead of camera canvases.
    int sortOrderPriority() const;

    // Appends the hits, nearest first.
    void Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& out);

    static void Reflect(FieldTable<GraphicRaycaster>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
