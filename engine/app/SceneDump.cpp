/*
 * Describes the loaded scenes as JSON: for each object its path, active flag, position, component
 * types and, where one can be found, its rectangle on screen. DumpScenes walks each scene from its
 * root transforms and flattens the tree into one list. Rectangles are worked out in screen pixels
 * from the bottom left and flipped to a top-left origin, the one that script points use, so a
 * dumped position can be used in a script.
 */
#include "engine/app/SceneDump.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

// Screen pixels (origin bottom left) → a rectangle from the top left.
Rect TopLeftRect(Vector2 lo, Vector2 hi) {
    // The top edge comes from hi.y: with a height of 1080, lo (100, 200) and hi (300, 500) give x
    // 100, y 580, width 200, height 300.
    return {lo.x, static_cast<float>(Screen::height()) - hi.y, hi.x - lo.x, hi.y - lo.y};
}

Rect ProjectBox(const Camera& cam, const Vector3& min, const Vector3& max) {
    // Starting from reversed extremes lets the first corner replace both bounds.
    Vector2 lo(1e30f), hi(-1e30f);
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose max or min for x, y and z: i = 5 takes max x, min y, max z.
        // All eight corners are needed because any of them may be outermost once projected.
        const Vector3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        const Vector2 s(cam.WorldToScreenPoint(corner));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return TopLeftRect(lo, hi);
}

// UI elements by their rect under their canvas's camera; colliders by their bounds under the main
// camera; everything else that draws through the render module.
bool ScreenRectForDump(const GameObject& go, Rect& out) {
    // The order decides which rectangle wins: an object that draws through the render module is
    // reported by that, even if it also has a collider.
    if (ScreenRectOf(go, out)) return true;
    if (const Graphic* g = go.GetComponent<Graphic>(); g && go.rectTransform()) {
        const Canvas* canvas = g->canvas();
        const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
        Vector3 corners[4];
        go.rectTransform()->GetWorldCorners(corners);
        Vector2 lo(1e30f), hi(-1e30f);
        // A turned element yields the upright rectangle that encloses its four corners.
        for (const Vector3& c : corners) {
            const Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, c);
            lo = glm::min(lo, s);
            hi = glm::max(hi, s);
        }
        out = TopLeftRect(lo, hi);
        return true;
    }
    const Camera* cam = Camera::main();
    // Collider bounds need a main camera to be projected; without one the object is dumped without
    // a rectangle.
    if (!cam) return false;
    if (const BoxCollider* box = go.GetComponent<BoxCollider>()) {
        const Bounds b = box->bounds();
        out = ProjectBox(*cam, b.min(), b.max());
        return true;
    }
    if (const Collider2D* c2 = go.GetComponent<Collider2D>()) {
        const auto b = c2->bounds();
        const float z = go.transform()->position().z;
        // 2D bounds carry no depth, so both corners take the object's z and the box is flat.
        out = ProjectBox(*cam, {b.min.x, b.min.y, z}, {b.max.x, b.max.y, z});
        return true;
    }
    return false;
}

nlohmann::json DumpObject(const GameObject& go) {
    nlohmann::json o;
    o["path"] = go.transform()->GetPath();
    o["active"] = go.activeSelf();
    const Vector3 p = go.transform()->position();
    o["position"] = {p.x, p.y, p.z};
    nlohmann::json types = nlohmann::json::array();
    // Starts at 1, so the component at index 0 is left out of the list.
    for (size_t i = 1; i < go.components().size(); ++i) {
        const Component& c = *go.components()[i];
        types.push_back(c.typeName().empty() ? "?" : std::string(c.typeName()));
    }
    o["components"] = std::move(types);
    Rect r;
    // Inactive objects are listed too but get no screenRect, so readers must treat that key as
    // optional.
    if (go.activeInHierarchy() && ScreenRectForDump(go, r)) o["screenRect"] = {r.x, r.y, r.width, r.height};
    return o;
}

// A parent is written before its children, and the list itself is flat; the path is what shows the
// nesting.
void DumpTree(const Transform& t, nlohmann::json& out) {
    out.push_back(DumpObject(*t.gameObject()));
    for (const Transform* c : t.children()) DumpTree(*c, out);
}

}  // namespace

nlohmann::json DumpScenes(const World& world) {
    nlohmann::json scenes = nlohmann::json::array();
    for (const EngineScene* scene : world.loadedScenes()) {
        nlohmann::json objects = nlohmann::json::array();
        for (const Transform* root : scene->rootTransforms()) DumpTree(*root, objects);
        scenes.push_back({{"name", scene->name()}, {"objects", std::move(objects)}});
    }
    nlohmann::json dump;
    dump["frame"] = world.time().frameCount;
    // With no active scene the name is written as an empty string, so the key is present either
    // way.
    dump["activeScene"] = world.activeScene() ? world.activeScene()->name() : "";
    dump["scenes"] = std::move(scenes);
    return dump;
}

}  // namespace eng
