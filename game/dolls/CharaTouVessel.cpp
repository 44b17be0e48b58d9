/*
 * Dresses a doll's head, keeping two lists in step: hatGoodss holds the worn items and
 * wearTouShiType their kinds. A drop runs through InVessel, where PutInSthList takes the item in
 * and pushes off what shares a kind with it, and HowDoInVessel then places the item and records
 * its kinds. The removal event leads to PutSthOutHead, which takes the kinds out again. New kinds
 * must be recorded after the pushed pieces have left, or their removal could erase the newcomer's
 * entries.
 */
#include "game/dolls/CharaTouVessel.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/Character.h"
#include "game/dolls/DollPart.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyTitle.h"
#include "game/interaction/TouShi.h"

namespace {
constexpr float kWearTime = 0.2f;
constexpr float kHeadReach = 0.9f;
constexpr float kPushedAside = 1.5f;

const TouShi* AsHeadwear(Goods* item) { return dynamic_cast<TouShi*>(item); }

bool Lists(const TouShi* piece, TouShiType kind) {
    return std::find(piece->touShiTypes.begin(), piece->touShiTypes.end(), kind) != piece->touShiTypes.end();
}
}  // namespace

CharaTouVessel::CharaTouVessel() {
    Mytitle = _MyTitleEnum::characters_Tou;
    maxCount = 1;
    onlyInclude = true;
}

eng::Transform* CharaTouVessel::HitPointTf() {
    // The found child is cached. While there is none, the search runs again on each call and the
    // head itself serves as hit point.
    if (!hitHeadTf_) hitHeadTf_.Reset(FindHelper::FindChild(transform(), "HitTouPoint"));
    return hitHeadTf_ ? hitHeadTf_.get() : transform();
}

bool CharaTouVessel::Wears(TouShiType kind) const {
    return std::find(wearTouShiType.begin(), wearTouShiType.end(), kind) != wearTouShiType.end();
}

void CharaTouVessel::Start() {
    Vessel::Start();
    if (!glassesPoint) glassesPoint.Reset(transform()->Find("GlassesPos"));
    onChildAdded.Add(this, [](Goods* g) {
        if (auto* piece = dynamic_cast<TouShi*>(g)) piece->EnableColl(true);
    });
    onChildRemoved.Add(this, [this](Goods* g) { PutSthOutHead(g); });
    eng::Ref<CharaTouVessel> self(this);
    // Items already under the head go through PutInVessel at the end of the frame, so they get the
    // same bookkeeping as dropped ones. The Ref covers a head destroyed before then.
    StartCoroutine(DelayToInvoke::DelayToInvokeDoEndFrame([self] {
        if (!self) return;
        for (Goods* g : self->gameObject()->GetComponentsInChildren<Goods>()) self->PutInVessel(g);
    }));
}

bool CharaTouVessel::CanInVessel(Goods* item) {
    if (!canHitVessel) return false;
    const eng::Vector3 head = HitPointTf()->position();
    const bool near = (gameObject()->activeInHierarchy() &&
                       (DollPart::PointInItem(item, transform()->position()) || DollPart::DistanceToItem(item, head) < kHeadReach)) ||
                      (glassesPoint && DollPart::PointInItem(item, glassesPoint->position()));
    if (!near) return false;
    // With canOverride a worn piece may be replaced, so kinds do not matter. Without it each kind
    // of the item must be free: a head wearing glasses still takes a hat, but no second pair of
    // glasses, and a plain item needs the hat place.
    if (canOverride) return true;
    const TouShi* piece = AsHeadwear(item);
    if (!piece) return !Wears(TouShiType::hat);
    return std::none_of(piece->touShiTypes.begin(), piece->touShiTypes.end(), [this](TouShiType k) { return Wears(k); });
}

void CharaTouVessel::PutInVessel(Goods* item) { Vessel::InVessel(item); }

void CharaTouVessel::InVessel(Goods* item, const eng::Vector3& dropPos) {
    const eng::Transform* doll = transform()->parent();
    // Pushed pieces land at the doll's own height, not the head's, 1.5 to the side. A head without
    // a parent uses its own height.
    const float y = doll ? doll->position().y : transform()->position().y;
    for (Goods* pushed : PutInSthList(item)) {
        pushed->hitSth()->LastTfReInVessel(pushed, DollPart::Beside(pushed->transform(), kPushedAside, y));
        onVesselFull.Invoke(pushed->transform());
    }
    HowDoInVessel(item, dropPos);
}

// The newcomer joins hatGoodss before the search, which is why takeFirst has to skip it. The first
// match is the oldest one worn, as new items are appended.
std::vector<Goods*> CharaTouVessel::PutInSthList(Goods* item) {
    ++itemCount;
    hatGoodss.emplace_back(item);
    item->transform()->SetParent(transform(), true);
    std::vector<Goods*> pushed;
    const auto takeFirst = [this, item, &pushed](const auto& matches) {
        for (auto it = hatGoodss.begin(); it != hatGoodss.end(); ++it)
            if (*it && it->get() != item && matches(it->get())) {
                pushed.push_back(it->get());
                // Erasing at once keeps a piece that shares two kinds with the newcomer, say hat
                // and glasses, from being pushed twice. The return must follow, since the erase
                // invalidates the iterator.
                hatGoodss.erase(it);
                return;
            }
    };
    if (const TouShi* piece = AsHeadwear(item)) {
        for (TouShiType k : piece->touShiTypes)
            if (Wears(k))
                takeFirst([k](Goods* g) {
                    const TouShi* worn = AsHeadwear(g);
                    // A worn item that is no headwear has no kind list and gives way only to a
                    // hat.
                    return worn ? Lists(worn, k) : k == TouShiType::hat;
                });
    } else if (Wears(TouShiType::hat)) {
        takeFirst([](Goods* g) {
            const TouShi* worn = AsHeadwear(g);
            return !worn || Lists(worn, TouShiType::hat);
        });
    }
    // Letting go waits until the search is over, so that removal handlers do not change hatGoodss
    // while takeFirst walks it.
    for (Goods* g : pushed) GetOutVessel(g);
    item->parentVessel.Reset(this);
    item->onInVessel.Invoke(this);
    onChildAdded.Invoke(item);
    return pushed;
}

void CharaTouVessel::Wear(Goods* item, const eng::Vector3& at, int sortingOrder, eng::Transform* parent) {
    item->set_ThisSortingOrder(sortingOrder);
    // The target is local to the parent, so the item must be under that parent before the move
    // starts.
    if (parent != transform()) item->transform()->SetParent(parent, true);
    item->move_Tween = eng::DOLocalMove(item->transform(), at, kWearTime);
}

void CharaTouVessel::HowDoInVessel(Goods* item, const eng::Vector3&) {
    // A sleeping doll is not woken by being dressed.
    if (Character* doll = DollPart::DollOf(this); doll && doll->GetNowFace() != CharacterFace::shuijiao)
        DollPart::SmileBriefly(doll);
    item->transform()->SetParent(transform(), true);
    // A move still running from the drag or an earlier placing would pull against the new one.
    item->move_Tween.Kill();
    item->parentVessel.Reset(this);
    eng::Transform* hit = HitPointTf();
    const eng::Vector3 hitLocal = hit == transform() ? eng::Vector3{0, 0, 0} : hit->localPosition();
    const eng::Vector3 glasses = glassesPoint ? glassesPoint->localPosition() : eng::Vector3{0, 0, 0};
    if (const TouShi* piece = AsHeadwear(item)) {
        const eng::Transform* p = item->transform()->Find("Point");
        const eng::Vector3 pl = p ? p->localPosition() : eng::Vector3{0, 0, 0};
        const bool glassesTitle = std::find(item->hitTitles.begin(), item->hitTitles.end(), _MyTitleEnum::Glasses) != item->hitTitles.end();
        // The first matching branch wins for a piece of several kinds. A hat that carries the
        // Glasses title is sent to the glasses place by the next branch.
        if (Lists(piece, TouShiType::hat) && !glassesTitle) {
            if (p) Wear(item, -pl - hitLocal + eng::Vector3(0, 0, -0.03f), 30, hit);
        } else if (Lists(piece, TouShiType::hat) || Lists(piece, TouShiType::glasses)) {
            // Subtracting "Point" brings that point, not the item's origin, onto the glasses
            // place. With the place at (0, 0.3, 0) and "Point" at (0.1, 0, 0) the item goes to
            // (-0.1, 0.3, -0.04).
            Wear(item, glasses - pl + eng::Vector3(0, 0, -0.04f), 40, transform());
        } else if (Lists(piece, TouShiType::eyeMask)) {
            // Sorting order and depth step together: face mask 28 at -0.01, eye mask 29 at -0.02,
            // hat 30 at -0.03, glasses 40 at -0.04. Change both when moving a layer.
            Wear(item, glasses - pl + eng::Vector3(0, 0, -0.02f), 29, transform());
        } else if (Lists(piece, TouShiType::faceMask)) {
            Wear(item, glasses - pl + eng::Vector3(0, 0, -0.01f), 28, transform());
        }
        // Kinds are appended with no duplicate check, and PutSthOutHead removes one copy of each,
        // so each placing must be matched by one removal.
        wearTouShiType.insert(wearTouShiType.end(), piece->touShiTypes.begin(), piece->touShiTypes.end());
    } else {
        Wear(item, -hitLocal + eng::Vector3(0, 0, -0.01f), 30, hit);
        wearTouShiType.push_back(TouShiType::hat);
    }
    item->rotateTween.Kill();
    item->rotateTween = eng::DOLocalRotate(item->transform(), {0, 0, 0}, kWearTime);
}

void CharaTouVessel::PutSthOutHead(Goods* item) {
    if (!item) return;
    // For a piece pushed off by PutInSthList this finds nothing, as it has already left the list.
    // Empty refs are swept out along the way.
    std::erase_if(hatGoodss, [item](const eng::Ref<Goods>& g) { return !g || g.get() == item; });
    const auto dropOne = [this](TouShiType k) {
        // Only one copy goes: with two "hat" entries, removing one item leaves the other's entry
        // standing.
        if (auto it = std::find(wearTouShiType.begin(), wearTouShiType.end(), k); it != wearTouShiType.end())
            wearTouShiType.erase(it);
    };
    auto* piece = dynamic_cast<TouShi*>(item);
    if (piece)
        for (TouShiType k : piece->touShiTypes) dropOne(k);
    else
        dropOne(TouShiType::hat);
    const eng::Transform* doll = transform()->parent();
    if (const MyTitle* holder = doll ? doll->gameObject()->GetComponentInParent<MyTitle>() : nullptr;
        holder && holder->maxCount > 0 && holder->itemCount >= holder->maxCount)
        for (eng::Collider2D* c : holder->gameObject()->GetComponents<eng::Collider2D>()) item->wasInVessels.emplace_back(c);
    if (piece) piece->EnableColl(false);
}

void CharaTouVessel::Reflect(eng::FieldTable<CharaTouVessel>& t) { t.Inherit<CharaVessel>(); }
