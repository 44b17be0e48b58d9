#include "engine/ui/GraphicRaycaster.h"

#include <climits>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiModule.h"

namespace eng {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    Canvas* c = canvas();
    return c && c->rootCanvas()->isOverlay() ? c->rootCanvas()->sortingOrder : INT_MIN;
}

void GraphicRaycaster::OnEnable() {
    if (UiModule* m = RequireUiModule("GraphicRaycaster")) m->AddRaycaster(this);
}

void GraphicRaycaster::OnDisable() {
    if (UiModule* m = UiModule::Current()) m->RemoveRaycaster(this);
}

void GraphicRaycaster::Raycast(const Vector2& screenPoint, std::vector<RaycastResult>& out) {
    Canvas* c = canvas();
    if (!c || !c->isActiveAndEnabled()) return;
    c->UpdateCanvas();
    const Canvas* root = c->rootCanvas();
    const Camera* camera = eventCamera();
    const Ray ray = RectTransformUtility::ScreenPointToRay(camera, screenPoint);
    const auto& graphics = root->graphics();
    // Back to front in drawing order is front to back for hits.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        Graphic* g = it->get();
        if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (Canvas* own = g->canvas(); !own || own->rootCanvas() != root) continue;  // moved since listed
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        // A graphic shrunk to nothing covers no point (its inverse would map every point to its pivot).
        if (const Vector3 s = rt->lossyScale(); s.x == 0 || s.y == 0) continue;
        if (ignoreReversedGraphics && glm::dot(ray.direction, rt->rotation() * Vector3(0, 0, 1)) <= 0) continue;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screenPoint, camera, world)) continue;
        const Vector3 local = rt->InverseTransformPoint(world);
        if (!rt->rect().Contains({local.x, local.y})) continue;
        if (!RectMask2D::PassesClipping(*rt, screenPoint, camera) || !g->Raycast(screenPoint, camera)) continue;
        const float distance = camera ? glm::dot(world - ray.origin, ray.direction) : 0.0f;
        if (camera && (distance < 0 || !camera->InDepthRange(world))) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.graphic = g;
        r.module = this;
        r.distance = distance;
        r.depth = g->depth();
        r.sortingLayer = root->sortingLayerID;
        r.sortingOrder = root->sortingOrder;
        r.screenPosition = screenPoint;
        r.worldPosition = world;
        out.push_back(std::move(r));
    }
}

void GraphicRaycaster::Reflect(FieldTable<GraphicRaycaster>& t) {
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

}  // namespace eng
