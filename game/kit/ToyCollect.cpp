#include "game/kit/ToyCollect.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/Vessel.h"
#include "game/kit/LToolsBar.h"
#include "game/kit/LtoolGlobal.h"

namespace {
constexpr float kInsideDistance = 0.01f;
}

void ToyCollect::FollowFinger(const eng::Vector2& screen) {
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) touchPos_W = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void ToyCollect::DragMove() {
    transform()->set_position({touchPos_W.x, touchPos_W.y, static_cast<float>(MyGlobal::Instance()->ondragZPos)});
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->MouseDrag();
}

void ToyCollect::MouseDown() {
    Goods::MouseDown();
    DragMove();
    // Edge scrolling only makes sense in a room that has bounds to scroll between.
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = static_cast<bool>(MyGlobal::Instance()->leftRange);
}

void ToyCollect::MouseUp() {
    isUpHitAllVessel = false;  // the quest receptors are the only takers, never a doll's hand
    Goods::MouseUp();
    HitVessel();
}

void ToyCollect::ChangeMyTools(LToolsEnum tool) {
    lToolsEnum = tool;
    SetCanDrag(true);  // a pooled proxy may have been made untouchable by the receptor it last landed on
    const LtoolProp& prop = LtoolGlobal::Instance()->PropOf(tool);
    if (this_SR) this_SR->set_sprite(prop.spr);
    eng::BoxCollider* box = this_Coll();
    if (!box || !prop.spr) return;
    // The picture's own bounds place the box, so it fits whatever pivot the picture has.
    const eng::Bounds picture = prop.spr->bounds();
    box->set_size({picture.size.x, picture.size.y, 1});
    box->set_center({picture.center.x, picture.center.y, 0});
}

void ToyCollect::HitVessel(const eng::Vector2& rayOrigin) {
    const eng::Vector2 p = MyGlobal::Instance()->Fit_InScreen(this_Coll(), rayOrigin);
    if (Vessel* taker = ChooseTaker(p)) taker->InVessel(this, {p.x, p.y, 0});
    else FlyBack();
}

bool ToyCollect::Skip(const Vessel* v, const eng::Collider2D* hitColl) {
    if (!v->enabled() || std::find(hitTitles.begin(), hitTitles.end(), v->Mytitle) == hitTitles.end()) return true;
    if (v->transform()->IsChildOf(transform())) return true;
    if (std::any_of(wasInVessels.begin(), wasInVessels.end(), [hitColl](const auto& c) { return c == hitColl; }))
        return true;
    const eng::BoxCollider* box = this_Coll();
    if (!box) return false;
    const eng::Vector3 own = box->bounds().size * kLimitFactor;
    const eng::Vector2 size = hitColl->bounds().size();
    return (v->limitWidth && size.x < own.x) || (v->limitHeight && size.y < own.y);
}

// Unlike an ordinary item's search, the receptor is not asked whether it wants the proxy: quest
// receptors are scene data and take what bears their title.
Vessel* ToyCollect::ChooseTaker(const eng::Vector2& p) {
    static std::vector<eng::RaycastHit2D> hits;
    static std::vector<Vessel*> inside, above;
    inside.clear();
    above.clear();
    eng::Physics2D::RaycastNonAlloc(p, {0, -1}, hits);
    bool passedGround = false;
    for (const eng::RaycastHit2D& hit : hits) {
        if (hit.collider->gameObject()->name() == "GroundLine") passedGround = true;
        Vessel* v = hit.collider->GetComponent<Vessel>();
        if (!v || Skip(v, hit.collider)) continue;
        if (hit.distance < kInsideDistance) inside.push_back(v);
        else if (!passedGround) above.push_back(v);
    }
    for (auto title = hitTitles.rbegin(); title != hitTitles.rend(); ++title)
        for (Vessel* v : inside)
            if (v->Mytitle == *title && v->maxCount != 0) return v;
    for (Vessel* v : above)
        if (!(v->onlyInclude && v->maxCount != 0)) return v;
    return nullptr;
}

void ToyCollect::FlyBack() {
    KillTweens();
    eng::Ref<ToyCollect> self(this);
    move_Tween = eng::DOMove(transform(), LToolsBar::Instance()->WorldPoint(), kFlyBackSeconds).OnComplete([self] {
        if (!self) return;
        LToolsBar::Instance()->PutInBar(self->lToolsEnum);
        GameObjectPool::Instance()->MyDestory(self->gameObject());
    });
}

void ToyCollect::Reflect(eng::FieldTable<ToyCollect>& t) {
    t.Inherit<Goods>();
    t.Field("lToolsEnum", &ToyCollect::lToolsEnum);
}
