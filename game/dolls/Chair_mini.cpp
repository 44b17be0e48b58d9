/*
 * Seats an item in a mini-play zone, reusing Chair's leg poses. HowDoInVessel asks the item's hit
 * logic for a landing point, lowers it for figures, then either bounces the item in or slides it
 * there. The choice hangs on putInEase, which the constructor clears, so a seat slides unless an
 * ease is set afterwards.
 */
#include "game/dolls/Chair_mini.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/Chair.h"
#include "game/dolls/Chara_mini.h"
#include "game/interaction/IChara.h"
#include "game/interaction/HitSth.h"

namespace {
constexpr float kHopHeight = 0.5f;
constexpr float kSideMoveTime = 0.2f;
}  // namespace

Chair_mini::Chair_mini() {
    Mytitle = _MyTitleEnum::chair_mini;
    onlyInclude = true;
    pointCount = 1;
    maxCount = 1;
    putInEase.reset();
}

void Chair_mini::Start() {
    MiniPlayVessel::Start();
    onChildAdded.Add(this, [](Goods* g) { Chair::CharacterSitDown(g, true); });
    onChildRemoved.Add(this, [](Goods* g) { Chair::CharacterSitDown(g, false); });
}

void Chair_mini::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 landing{0, 0, 0};
    // With no landing ease set on this seat this places nothing; the motion is ours.
    const auto ease = putInEase;
    putInEase.reset();
    inGoods->hitSth()->_HitRock(inGoods, dropPos, this, landing);
    // The ease must be back before the OutBounce test below, or the bounce branch could never run.
    putInEase = ease;
    // Sorting uses the landing point before it is lowered, so charaMoveDownY does not affect the
    // order.
    HitSth::SortingGoods(this, landing, inGoods);
    // A figure landing at y 0 sits at -0.28 by default; other items stay at the point.
    if (inGoods->GetComponent<Chara_mini>() || inGoods->GetComponent<IChara>()) landing.y -= charaMoveDownY;
    eng::Transform* t = inGoods->transform();
    if (putInEase == eng::Ease::OutBounce) {
        Bounce(inGoods, landing);
        // Sideways motion has its own tween, so x can finish in 0.2 s while y follows the bounce.
        inGoods->moveX_Tween.Kill();
        inGoods->moveX_Tween = eng::DOLocalMoveX(t, landing.x, kSideMoveTime);
        return;
    }
    inGoods->move_Tween.Kill();
    inGoods->move_Tween = eng::DOLocalMove(t, landing, kSideMoveTime).SetEase(eng::Ease::OutQuad);
}

// A fall from high above, else a small hop; both in the seat's own frame (the item is its child).
void Chair_mini::Bounce(Goods* item, const eng::Vector3& landing) {
    eng::Transform* t = item->transform();
    const float y = t->localPosition().y;
    item->moveY_Tween.Kill();
    if (y > landing.y + kHopHeight) {
        // The time grows with the square root of the drop: from 4 units up it is 2 * 0.5 = 1 s,
        // and FallDown gets 0.3 s. A drop of exactly 0.5 takes the hop instead.
        const float d = std::sqrt(y - landing.y) * 0.5f;
        item->moveY_Tween = eng::DOLocalMoveY(t, landing.y, d).SetEase(eng::Ease::OutBounce);
        item->FallDown(d * 0.3f);
        return;
    }
    eng::Ref<Goods> ref(item);
    const float downTo = landing.y;
    item->moveY_Tween = eng::DOLocalMoveY(t, landing.y + kHopHeight, 0.2f)
                            .SetEase(eng::Ease::InOutSine)
                            .OnComplete([ref, downTo] {
                                // The item may be gone after the rise. The second half is stored
                                // in moveY_Tween as well, so a later Kill still stops it.
                                if (ref)
                                    ref->moveY_Tween = eng::DOLocalMoveY(ref->transform(), downTo, 0.15f)
                                                           .SetEase(eng::Ease::InCubic);
                            });
}

void Chair_mini::Reflect(eng::FieldTable<Chair_mini>& t) {
    t.Inherit<MiniPlayVessel>();
    t.Field("charaMoveDownY", &Chair_mini::charaMoveDownY);
}
