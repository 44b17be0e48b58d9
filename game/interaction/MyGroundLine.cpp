/*
 * Brings a released item to rest by tweens. DropDown moves the item under the active scene, ends
 * its running tweens, finds the ground height with a downward ray and then picks a bouncing fall
 * or a small hop. The tweens are kept on the item, so the next drop can end them.
 */
#include "game/interaction/MyGroundLine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"

namespace {
constexpr float kFallAbove = 0.5f;
constexpr float kHopHeight = 0.5f;
}

float MyGroundLine::PointFromGround(const eng::Vector3& p) const {
    // The buffer is static so that repeated casts reuse its storage.
    static std::vector<eng::RaycastHit2D> hits;
    eng::Physics2D::RaycastNonAlloc({p.x, p.y}, {0, -1}, hits);
    for (const eng::RaycastHit2D& hit : hits)
        if (hit.collider->gameObject()->name() == "GroundLine") return hit.point.y;
    return p.y;
}

void MyGroundLine::DropDown(Goods* dropGoods) { DropDown(dropGoods, dropGoods->transform()->position()); }

void MyGroundLine::DropDown(Goods* goods, const eng::Vector3& p) {
    eng::Transform* t = goods->transform();
    MyGlobal* global = MyGlobal::Instance();
    t->SetParent(global->ActiveScene_Tf());
    goods->set_ThisSortingOrder(0);
    goods->rotateTween.Kill();
    goods->rotateTween = eng::DORotate(t, {0, 0, 0}, 0.5f);
    goods->moveY_Tween.Kill();
    goods->moveX_Tween.Kill();
    // Without a lower bound, minus infinity lets the ground height win the max below.
    const float bottom = global->rightDownRange ? global->rightDownRange->position().y
                                                : -std::numeric_limits<float>::infinity();
    const float yGround = std::max(PointFromGround(p), bottom);
    goods->moveX_Tween = eng::DOMoveX(t, p.x, 0.2f);
    const float y = t->position().y;
    if (y > yGround + kFallAbove) {
        MyUtil::SetZ(t, yGround);
        // The time grows with the root of the height, as in free fall: a drop of 4 units takes
        // sqrt(4) * 0.5 = 1 s.
        const float d = std::sqrt(y - yGround) * 0.5f;
        goods->moveY_Tween = eng::DOMoveY(t, yGround, d).SetEase(eng::Ease::OutBounce);
        goods->FallDown(d * 0.3f);
        return;
    }
    // With the ground at -1, a drop at -0.8 settles on -1, while one at -2.5 stays at -2.5.
    const float rest = std::min(p.y, yGround);
    MyUtil::SetZ(t, rest);
    // The item may be gone by the time the hop ends, so the completion tests the reference before
    // starting the descent.
    eng::Ref<Goods> self(goods);
    goods->moveY_Tween = eng::DOMoveY(t, p.y + kHopHeight, 0.2f).SetEase(eng::Ease::InOutSine).OnComplete([self, rest] {
        if (self) self->moveY_Tween = eng::DOMoveY(self->transform(), rest, 0.15f).SetEase(eng::Ease::InCubic);
    });
}
