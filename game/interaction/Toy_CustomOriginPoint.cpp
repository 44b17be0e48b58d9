/*
 * Drops a toy by a marker point of its own instead of the usual one. HitVessel casts a 2D ray from
 * the marker and puts the toy into the first vessel that Takes accepts; with no marker or no
 * match, the ordinary drop in Goods decides.
 */
#include "game/interaction/Toy_CustomOriginPoint.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyConst.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/Vessel.h"

namespace {
constexpr float kInsideDistance = 0.01f;
}

void Toy_CustomOriginPoint::Reflect(eng::FieldTable<Toy_CustomOriginPoint>& t) {
    t.Inherit<Toys>();
    t.Field("specialVesselType", &Toy_CustomOriginPoint::specialVesselType);
}

void Toy_CustomOriginPoint::Start() {
    Toys::Start();
    if (eng::Transform* p = FindHelper::FindChild(transform(), "originPoint")) originPoint.Reset(p);
}

bool Toy_CustomOriginPoint::Takes(const eng::RaycastHit2D& hit) {
    Vessel* v = hit.collider->GetComponent<Vessel>();
    // Only an enabled vessel of the one special type is considered here.
    if (!v || static_cast<int>(v->Mytitle) != specialVesselType || !v->enabled()) return false;
    // Vessels listed in wasInVessels are refused.
    if (std::any_of(wasInVessels.begin(), wasInVessels.end(), [&](const auto& c) { return c == hit.collider; }))
        return false;
    const eng::BoxCollider* box = this_Coll();
    // Dividing by the drag scale gives the size at rest: were the scale 1.2, a box 2.4 wide would
    // be measured as 2. Without a collider the size is 0 and both limits pass.
    const eng::Vector3 rest = box ? box->bounds().size / MyConst::dragScale : eng::Vector3(0);
    const eng::Vector2 size = hit.collider->bounds().size();
    if ((v->limitWidth && size.x < rest.x) || (v->limitHeight && size.y < rest.y)) return false;
    // A ray that starts inside a collider hits it at distance 0, so this keeps the vessels around
    // the marker and drops those further down the ray. CanInVessel has the last word.
    return hit.distance < kInsideDistance && v->CanInVessel(this);
}

void Toy_CustomOriginPoint::HitVessel() {
    if (!originPoint) {
        Goods::HitVessel();
        return;
    }
    // The fitted point is only the ray's origin: moving the marker there would shift it for good
    // after every drop near a room edge.
    const eng::Vector2 fitted = MyGlobal::Instance()->Fit_InScene(this_Coll(), eng::Vector2(originPoint->position()));
    eng::Physics2D::RaycastNonAlloc(fitted, {0, -1}, hits_);
    for (const eng::RaycastHit2D& hit : hits_) {
        if (!Takes(hit)) continue;
        hit.collider->GetComponent<Vessel>()->InVessel(this);
        return;
    }
    // Reached when no hit was accepted, so the toy can still land in an ordinary vessel.
    Goods::HitVessel();
}
