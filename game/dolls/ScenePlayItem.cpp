/*
 * Turns the authored area objects into 2D outlines and answers where a dragged mini item may be.
 * Start builds the outlines, AreaAt picks one, and ClampToArea needs a valid index from it.
 * Enabled zones list themselves in active_, from which Instance picks and caches one.
 */
#include "game/dolls/ScenePlayItem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/dolls/Geometry2D.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyHelper.h"

ScenePlayItem* ScenePlayItem::Instance() {
    if (!instance_ && !active_.empty()) instance_.Reset(active_.front());
    return instance_.get();
}

void ScenePlayItem::OnEnable() { active_.push_back(this); }

void ScenePlayItem::OnDisable() { std::erase(active_, this); }

void ScenePlayItem::Start() {
    // The cached zone is dropped after each scene load, so the next Instance call chooses again
    // from the active ones.
    MyEvent::Instance()->LoadSceneDone.Add(this, [](SceneNameType) { instance_.Reset(); });
    miniPlayRange.clear();
    for (const auto& par : miniPlayRangePar) {
        std::vector<eng::Vector2>& corners = miniPlayRange.emplace_back();
        // The empty outline is kept for an unset object, so that index i means the same area in
        // miniPlayRange and miniPlayRangePar.
        if (!par) continue;
        for (const eng::Transform* c : par->children()) corners.emplace_back(c->position().x, c->position().y);
    }
}

int ScenePlayItem::AreaAt(const eng::Vector3& p) const {
    for (size_t i = 0; i < miniPlayRange.size(); ++i)
        if (MyHelper::IsInPolygon(p, miniPlayRange[i])) return static_cast<int>(i);
    return -1;
}

eng::Vector3 ScenePlayItem::ClampToArea(int area, const eng::Vector3& p) const {
    const std::vector<eng::Vector2>& polygon = miniPlayRange[static_cast<size_t>(area)];
    const eng::Transform* par = miniPlayRangePar[static_cast<size_t>(area)].get();
    const eng::Vector2 anchor = par ? eng::Vector2(par->position().x, par->position().y) : eng::Vector2(0, 0);
    if (!Geometry2D::IsConvex(polygon)) eng::Debug::LogError("Polygon is non-convex");
    const auto clip = Geometry2D::ClipSegment(anchor, {p.x, p.y}, polygon);
    if (!clip) {
        eng::Debug::LogError("在这个范围内没有交集");
        return p;
    }
    // With the anchor inside, a point p inside is itself the clipped end, and a point outside
    // yields the border crossing.
    const eng::Vector2 at = clip->IsPoint() ? clip->first : clip->second;
    return {at.x, at.y, 0};
}

void ScenePlayItem::Reflect(eng::FieldTable<ScenePlayItem>& t) {
    t.Field("dragInMiniPar", &ScenePlayItem::dragInMiniPar);
    t.Field("dragInMiniSorting", &ScenePlayItem::dragInMiniSorting);
    t.Field("miniPlayRangePar", &ScenePlayItem::miniPlayRangePar);
}
