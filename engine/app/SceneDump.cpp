#include "engine/app/SceneDump.h"

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/RenderModule.h"

namespace eng {

namespace {

nlohmann::json DumpObject(const GameObject& go) {
    nlohmann::json o;
    o["path"] = go.transform()->GetPath();
    o["active"] = go.activeSelf();
    const Vector3 p = go.transform()->position();
    o["position"] = {p.x, p.y, p.z};
    nlohmann::json types = nlohmann::json::array();
    for (size_t i = 1; i < go.components().size(); ++i) {
        const Component& c = *go.components()[i];
        types.push_back(c.typeName().empty() ? "?" : std::string(c.typeName()));
    }
    o["components"] = std::move(types);
    Rect r;
    if (go.activeInHierarchy() && ScreenRectOf(go, r)) o["screenRect"] = {r.x, r.y, r.width, r.height};
    return o;
}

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
    dump["activeScene"] = world.activeScene() ? world.activeScene()->name() : "";
    dump["scenes"] = std::move(scenes);
    return dump;
}

}  // namespace eng
