/*
 * Decides what a dragged or released item meets and how it settles there. The drag methods look
 * for hands, mouths and receptors near the carried item, while HitCharaVessel hands a released one
 * to a doll. For a receptor, _HitRock works out x from the surface span, then y at that x, turns
 * the point into local coordinates and passes it to StartLanding, which plays the motion on the
 * item's tween handles. SortingGoods derives the draw order from the landing height. The doll,
 * part and hit lists are members refilled by each search, so their content lasts until the next.
 */
#include "game/interaction/HitSth.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/CharaVessel.h"
#include "game/interaction/ICharaMouseVessel.h"
#include "game/interaction/IChara.h"
#include "game/interaction/ICharaVesselPar.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyConst.h"
#include "game/framework/MyHelper.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/Vessel.h"
#include "game/framework/Effect.h"

namespace {
constexpr float kFallAbove = 0.5f;
constexpr float kHopHeight = 0.5f;
constexpr float kPopHeight = 0.6f;
constexpr float kSeatDrop = 0.6f;  // a doll sits down into a chair
constexpr float kEdgeInset = 0.01f;

// How many children outline the surface; data asking for more than there are gets what there is.
int PointCount(const MyTitle* receptor) {
    return std::clamp(receptor->pointCount, 0, receptor->transform()->childCount());
}

std::vector<eng::Vector3> SurfacePoints(const MyTitle* receptor, int count) {
    std::vector<eng::Vector3> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) points.push_back(receptor->transform()->GetChild(i)->position());
    return points;
}

// Height at x of the line through a and b; a vertical pair gives a's height.
float LineY(const eng::Vector3& a, const eng::Vector3& b, float x) {
    if (b.x == a.x) return a.y;
    return a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y);
}

bool Lists(const std::vector<_MyTitleEnum>& titles, _MyTitleEnum title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

// The bounds may cross here, which std::clamp does not allow: for a surface from 0 to 2 and a half
// width of 1, lo is 1.01 and hi is 1, and the result is one of the two.
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool IsDollTitle(_MyTitleEnum t) {
    return t == _MyTitleEnum::characters_hand || t == _MyTitleEnum::characters_Tou ||
           t == _MyTitleEnum::characters_Wing || t == _MyTitleEnum::character_Mouth;
}
}  // namespace

const std::map<_MyTitleEnum, float>& HitSth::hitCharaVesselDis() {
    static const std::map<_MyTitleEnum, float> table{{_MyTitleEnum::characters_Tou, 0.9f},
                                                     {_MyTitleEnum::character_Mouth, 0.7f},
                                                     {_MyTitleEnum::characters_body, 0.7f}};
    return table;
}

// Offers the item to the dolls, lowest z first; for each doll the item's titles are tried in their
// listed order, then the parts under that title. A doll earlier in z therefore wins with its last
// title over a later doll with its first. The title check only logs and does not stop the search.
bool HitSth::HitCharaVessel(Goods* item) {
    if (!std::all_of(item->hitCharaTitles.begin(), item->hitCharaTitles.end(), IsDollTitle))
        eng::Debug::LogError("charaVesselTypes 含有除小人容器外其他容器");
    // The owners on active objects, the same set a scene-wide search would find. A part that takes
    // the item ends the pass at once, so a nested release cannot disturb the list being walked.
    dolls_.clear();
    for (ICharaVesselPar* owner : ICharaVesselPar::All()) {
        const auto* c = dynamic_cast<const eng::Component*>(owner);
        if (c && c->gameObject()->activeInHierarchy()) dolls_.push_back(owner);
    }
    std::stable_sort(dolls_.begin(), dolls_.end(), [](ICharaVesselPar* a, ICharaVesselPar* b) {
        return a->This_Tran()->position().z < b->This_Tran()->position().z;
    });
    for (ICharaVesselPar* doll : dolls_) {
        const CharaVesselDic& parts = doll->ChildCharaVesselDic();
        for (_MyTitleEnum title : item->hitCharaTitles) {
            auto it = parts.find(title);
            if (it == parts.end()) continue;
            for (const eng::Ref<CharaVessel>& part : it->second) {
                if (!part || !part->CanInVessel(item)) continue;
                part->PutInVessel(item);
                return true;
            }
        }
    }
    return false;
}

// Returns the shared hoverParts_ buffer, sorted by rising z. The next call overwrites it, so
// nothing inside a caller's walk over the list may call this again.
const std::vector<CharaVessel*>& HitSth::HoverParts(_MyTitleEnum title) {
    partsByDepth_.clear();
    for (const eng::Ref<CharaVessel>& ref : CharaVessel::Registered(title)) {
        CharaVessel* part = ref.get();
        if (part->isActiveAndEnabled() && part->canHitVessel)
            partsByDepth_.emplace_back(part->transform()->position().z, part);
    }
    std::stable_sort(partsByDepth_.begin(), partsByDepth_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    hoverParts_.clear();
    for (const auto& [z, part] : partsByDepth_) hoverParts_.push_back(part);
    return hoverParts_;
}

void HitSth::_HitHand_OnDrag(Goods* item, eng::Ref<eng::Transform>& hand) {
    hand.Reset();
    if (!item || !Lists(item->hitCharaTitles, _MyTitleEnum::characters_hand)) return;
    for (CharaVessel* part : HoverParts(_MyTitleEnum::characters_hand)) {
        if (!part->HoverToHold(CharaVessel::PointInItem(item, part->HitPointTf()->position()))) continue;
        hand.Reset(part->transform());
        return;
    }
}

bool HitSth::_HitMouth_OnDrag(FoodTitle* food, ICharaMouseVessel*& mouth) {
    mouth = nullptr;
    Goods* item = food ? food->FoodGoods() : nullptr;
    if (!item) return false;
    for (CharaVessel* part : HoverParts(_MyTitleEnum::character_Mouth)) {
        if (!CharaVessel::PointInItem(item, part->HitPointTf()->position()) || !part->CanInVessel(item)) continue;
        if (auto* m = dynamic_cast<ICharaMouseVessel*>(part)) {
            mouth = m;
            return true;
        }
    }
    return false;
}

void HitSth::_HitHand(eng::Transform* arm, eng::GameObject* stuff) {
    Goods* goods = arm && stuff ? stuff->GetComponent<Goods>() : nullptr;
    if (!goods || !Lists(goods->hitCharaTitles, _MyTitleEnum::characters_hand)) return;
    if (CharaVessel* part = arm->gameObject()->GetComponent<CharaVessel>())
        part->TakeOnArm(goods, stuff->transform()->position());
}

void HitSth::_HitVessel_OnDrag(eng::BoxCollider* coll, _MyTitleEnum title) {
    if (!coll) return;
    const eng::Vector3 p = coll->transform()->position();
    eng::Physics2D::RaycastNonAlloc({p.x, p.y}, {0, -1}, hoverHits_);
    // There is no break: each receptor with this title along the ray is told, not just the first.
    for (const eng::RaycastHit2D& hit : hoverHits_) {
        Vessel* v = hit.collider->GetComponent<Vessel>();
        if (v && v->Mytitle == title) v->HitSth_Drag();
    }
}

void HitSth::LastTfReInVessel(Goods* item, const eng::Vector2& dropPos) {
    eng::Transform* t = item->transform();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    item->set_ThisSortingOrder(0);
    item->rotateTween.Kill();
    item->rotateTween = eng::DORotate(t, {0, 0, 0}, 0.2f);
    // Comes last, since the landing may set parent, sorting order and motion for the new place.
    // wasInVessels is not cleared, so receptors listed there stay out of the search.
    item->HitVessel(dropPos);
}

void HitSth::RebuildAnim_JustScale(Goods* item, CallBack<> done) {
    eng::Transform* t = item->transform();
    eng::Vector3 local = t->localPosition();
    // The item jumps up at once and stays raised after growing; RebuildAnim lowers it again, other
    // callers have to bring it down themselves.
    t->set_localPosition({local.x, local.y + kPopHeight, local.z});
    item->scaleTween.Kill();
    item->scaleTween = eng::DOScale(t, item->startScale, 0.5f).OnComplete([done] {
        if (done) done();
    });
}

void HitSth::RebuildAnim(Goods* item, CallBack<> done) {
    eng::Ref<Goods> self(item);
    RebuildAnim_JustScale(item, [self, done] {
        if (!self) return;
        eng::Transform* t = self->transform();
        self->moveY_Tween.Kill();
        // Relative to the current height: an item at local y 1 was lifted to 1.6 and ends at 1
        // again. If the item is gone by the end of the growing, done is not called.
        self->moveY_Tween = eng::DOLocalMoveY(t, t->localPosition().y - kPopHeight, 0.3f)
                                .SetEase(eng::Ease::OutBounce)
                                .OnComplete([done] {
                                    if (done) done();
                                });
    });
}

void HitSth::CreateFoodEffect(const eng::GameObject* effectTemplate, const eng::Vector3& pos, const eng::Color& colour) {
    if (!effectTemplate) return;
    eng::GameObject* fx =
        GameObjectPool::Instance()->CreateObject(effectTemplate, pos, MyGlobal::Instance()->ActiveScene_Tf());
    if (!fx) return;
    eng::ParticleSystem* particles = fx->GetComponentInChildren<eng::ParticleSystem>();
    if (!particles) return;
    // A pooled effect is used again, so its own start colour is kept and put back on collection;
    // otherwise the next user would inherit this tint.
    const eng::Color before = particles->startColor;
    particles->startColor = colour;
    if (Effect* effect = fx->GetComponent<Effect>()) {
        eng::Ref<eng::ParticleSystem> ref(particles);
        effect->onCollect.Add([ref, before] {
            if (ref) ref->startColor = before;
        });
    }
}

// Gives the left and right limits of the surface for this drop; count must be at least 2. Two
// points may come in either order, limitInVessel uses the full width of the outline, and other
// outlines take their limits at the outline point nearest to the drop.
HitSth::Span HitSth::SurfaceSpan(const eng::Vector3& dropPos, const MyTitle* receptor, int count) const {
    const std::vector<eng::Vector3> points = SurfacePoints(receptor, count);
    if (count == 2) return {std::min(points[0].x, points[1].x), std::max(points[0].x, points[1].x)};
    Span span{points[0].x, points[0].x};
    if (receptor->getXType == InVesselXType::limitInVessel) {
        for (const eng::Vector3& p : points) span = {std::min(span.min, p.x), std::max(span.max, p.x)};
        return span;
    }
    std::vector<eng::Vector2> outline(points.begin(), points.end());
    const eng::Vector2 nearest = MyHelper::pintoToPolygonMinDist(eng::Vector2(dropPos), outline);
    MyHelper::FindMinMaxX(nearest, outline, span.min, span.max);
    return span;
}

float HitSth::LandingX(Goods* item, const eng::Vector3& dropPos, Vessel* vessel, int count) const {
    if (count == 0) return vessel->transform()->position().x;
    if (count == 1) return vessel->transform()->GetChild(0)->position().x;
    const Span s = SurfaceSpan(dropPos, vessel, count);
    if (!vessel->ObjInVessel) return Clamp(dropPos.x, s.min + kEdgeInset, s.max);
    if (item->GetComponent<IChara>()) {
        const eng::RectTransform* rect = item->gameObject()->rectTransform();
        const float w = rect ? rect->rect().width * 0.5f : 0.0f;
        if (s.max - s.min < w) {
            eng::Collider2D* coll = vessel->this_Coll();
            return coll ? coll->bounds().center().x : (s.min + s.max) * 0.5f;
        }
        return Clamp(dropPos.x, s.min + kEdgeInset + w, s.max - w);
    }
    // A just-released item is still at its carried size.
    const eng::BoxCollider* box = item->this_Coll();
    const float w = box ? box->bounds().extents().x / MyConst::dragScale : 0.0f;
    // With a half width of 1, a surface from 0 to 4 allows x from 1.01 to 3, so a drop at 3.6
    // lands at 3; a surface from 0 to 1.5 is too narrow and gives its middle, 0.75.
    if (s.max - s.min < 2 * w) return (s.min + s.max) * 0.5f;
    return Clamp(dropPos.x, s.min + kEdgeInset + w, s.max - w);
}

// Needs the final x from LandingX, because a sloping surface has a different height at each x.
// With three or more points GreaterThan2Point fills in y, and its return value is not needed.
float HitSth::LandingY(float x, const eng::Vector3& dropPos, Vessel* vessel, int count) const {
    if (count == 0) return vessel->transform()->position().y;
    if (count == 1) return vessel->transform()->GetChild(0)->position().y;
    if (count == 2)
        return LineY(vessel->transform()->GetChild(0)->position(), vessel->transform()->GetChild(1)->position(), x);
    float y = dropPos.y;
    GreaterThan2Point({x, dropPos.y, dropPos.z}, vessel, y);
    return y;
}

// The item must already be a child of the receptor: the end point is in the receptor's space, the
// item's local z is kept, and the tweens move local positions.
void HitSth::_HitRock(Goods* inGoods, const eng::Vector3& dropPos, Vessel* myVessel, eng::Vector3& endLocalPos) {
    const int count = PointCount(myVessel);
    const float x = LandingX(inGoods, dropPos, myVessel, count);
    const float y = LandingY(x, dropPos, myVessel, count);
    eng::Transform* t = inGoods->transform();
    endLocalPos = myVessel->transform()->InverseTransformPoint({x, y, t->position().z});
    endLocalPos.z = t->localPosition().z;
    // Only the end point is lowered; y still names the seat's surface, by which StartLanding picks
    // fall or hop.
    if (myVessel->Mytitle == _MyTitleEnum::chair && inGoods->GetComponent<IChara>()) endLocalPos.y -= kSeatDrop;
    StartLanding(inGoods, myVessel, endLocalPos, y);
}

void HitSth::StartLanding(Goods* item, Vessel* vessel, const eng::Vector3& end, float landingY) {
    // Without an ease nothing moves, running tweens are not stopped, and onChildAddedFin is not
    // raised from here.
    if (!vessel->putInEase) return;
    eng::Transform* t = item->transform();
    eng::Ref<Goods> goods(item);
    eng::Ref<Vessel> receptor(vessel);
    auto finished = [goods, receptor] {
        if (goods && receptor) receptor->onChildAddedFin.Invoke(goods.get());
    };
    item->moveY_Tween.Kill();
    item->moveX_Tween.Kill();
    // Other eases move in one straight line; only OutBounce splits x and y, so that the height can
    // fall or hop by itself.
    if (*vessel->putInEase != eng::Ease::OutBounce) {
        item->move_Tween.Kill();
        item->move_Tween = eng::DOLocalMove(t, end, 0.2f).SetEase(*vessel->putInEase).OnComplete(finished);
        return;
    }
    const float y = t->position().y;
    if (y > landingY + kFallAbove) {
        // The time grows with the root of the height, as in a free fall: 4 units take 1 second,
        // and OnFallDown follows after 0.3. OutBounce first touches its end at about 0.36 of its
        // time, so the signal comes close to that.
        const float d = std::sqrt(y - landingY) * 0.5f;
        item->moveY_Tween = eng::DOLocalMoveY(t, end.y, d).SetEase(eng::Ease::OutBounce).OnComplete(finished);
        item->FallDown(d * 0.3f);
    } else {
        const float endY = end.y;
        item->moveY_Tween = eng::DOLocalMoveY(t, end.y + kHopHeight, 0.2f)
                                .SetEase(eng::Ease::InOutSine)
                                .OnComplete([goods, endY, finished] {
                                    if (!goods) return;
                                    // Stored in the same handle, so a pick-up during the second
                                    // half of the hop can kill it as well.
                                    goods->moveY_Tween = eng::DOLocalMoveY(goods->transform(), endY, 0.15f)
                                                             .SetEase(eng::Ease::InCubic)
                                                             .OnComplete(finished);
                                });
    }
    item->moveX_Tween = eng::DOLocalMoveX(t, end.x, 0.2f);
}

// Returns true with the height reported by IsInPolygon when that sets isUp; otherwise false, with
// the higher of p.y and the outline's height at p.x. Without outline points yGround is p.y.
bool HitSth::GreaterThan2Point(const eng::Vector3& p, const MyTitle* receptor, float& yGround) const {
    const int count = PointCount(receptor);
    if (count == 0) {
        yGround = p.y;
        return false;
    }
    const std::vector<eng::Vector3> points = SurfacePoints(receptor, count);
    bool isUp = false;
    eng::Vector3 hit = p;
    MyHelper::IsInPolygon(p, points, isUp, hit);
    if (isUp) {
        yGround = hit.y;
        return true;
    }
    for (int i = 1; i < count; ++i) {
        // Takes the first segment ending at or right of p.x, so the points have to run from left
        // to right. With (0, 1) and (4, 3), p = (1, 0) gives 1.5 and p = (1, 2) keeps 2.
        if (points[static_cast<size_t>(i)].x >= p.x) {
            yGround = std::max(p.y, LineY(points[static_cast<size_t>(i - 1)], points[static_cast<size_t>(i)], p.x));
            return false;
        }
    }
    // Outlines authored without a later point: rest on the last point, never below the drop.
    yGround = std::max(p.y, points.back().y);
    return false;
}

void HitSth::SortingGoods(Vessel* myVessel, const eng::Vector3& endLocalPos, ISortingOrder* order,
                          eng::Transform* itemTf) {
    eng::Transform* vt = myVessel->transform();
    // With no SortingGroup on the receptor or above it, the item is ordered by world z: a lower
    // landing point gets a smaller z.
    if (!myVessel->gameObject()->GetComponentInParent<eng::SortingGroup>(true)) {
        eng::Vector3 p = itemTf->position();
        itemTf->set_position({p.x, p.y, vt->position().y + endLocalPos.y});
        return;
    }
    // Lower items get the higher order: y = -0.5 gives 1050, y = 0.25 gives 975. The cast cuts off
    // fractions, so heights less than 0.01 apart can share an order.
    order->set_ThisSortingOrder(1000 + static_cast<int>(endLocalPos.y * -100.0f));
    const float child0Z = vt->childCount() > 0 ? vt->GetChild(0)->localPosition().z : 0.0f;
    eng::Vector3 local = itemTf->localPosition();
    switch (myVessel->zBaseType) {
        case InVesselZBaseType::baseThisZ: local.z = endLocalPos.y / 30; break;
        case InVesselZBaseType::baseChild0Z: local.z = endLocalPos.y / 30 + child0Z; break;
        case InVesselZBaseType::child0Z: local.z = child0Z; break;
        case InVesselZBaseType::posY: {
            eng::Vector3 p = itemTf->position();
            itemTf->set_position({p.x, p.y, vt->position().y + endLocalPos.y});
            // Has to return here: local was read before this change, and writing it back below
            // would undo the new z.
            return;
        }
    }
    itemTf->set_localPosition(local);
}
