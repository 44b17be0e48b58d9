/*
 * Fastens an item to a doll's back and re-drops whatever it displaces. PutInVessel goes through
 * InWing, which handles the displaced item first and then calls Attach; HowDoInVessel goes to
 * Attach directly. Attach parents, sorts and moves the item, so both ways end in the same pose.
 */
#include "game/dolls/CharaWingVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/DollPart.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"

namespace {
constexpr float kAttachTime = 0.2f;
constexpr int kWornSorting = 30;
constexpr float kPushedAside = 0.5f;
constexpr float kPushedAbove = 0.1f;
}  // namespace

CharaWingVessel::CharaWingVessel() {
    Mytitle = _MyTitleEnum::characters_Wing;
    maxCount = 1;
    howDoWenSetFull = SetFull::useGroundLine;
    onlyInclude = true;
}

void CharaWingVessel::Start() {
    Vessel::Start();
    eng::Ref<CharaWingVessel> self(this);
    StartCoroutine(DelayToInvoke::DelayToInvokeDoEndFrame([self] {
        // The coroutine's callback runs later, so the Ref is tested before the back's children are
        // put on.
        if (!self) return;
        for (Goods* g : self->gameObject()->GetComponentsInChildren<Goods>()) self->PutInVessel(g);
    }));
}

bool CharaWingVessel::CanInVessel(Goods* item) {
    return gameObject()->activeInHierarchy() && canHitVessel && DollPart::PointInItem(item, transform()->position());
}

void CharaWingVessel::InWing(Goods* item) {
    // PutInSth hands back the item that had to make room, or null when there was none.
    if (Goods* pushed = Vessel::PutInSth(item)) {
        // Let go under the room already; it is re-dropped just beside the doll.
        const eng::Transform* doll = transform()->parent();
        // A doll standing at y 2 gets the old wings dropped at y 2.1, 0.5 to the side.
        const float y = (doll ? doll->position().y : transform()->position().y) + kPushedAbove;
        pushed->hitSth()->LastTfReInVessel(pushed, DollPart::Beside(pushed->transform(), kPushedAside, y));
    }
    Attach(item);
}

void CharaWingVessel::HowDoInVessel(Goods* item, const eng::Vector3&) { Attach(item); }

void CharaWingVessel::Attach(Goods* item) {
    eng::Transform* t = item->transform();
    if (t->parent() != transform()) t->SetParent(transform(), true);
    item->set_ThisSortingOrder(kWornSorting);
    item->parentVessel.Reset(this);
    item->move_Tween.Kill();
    const eng::Transform* point = t->Find("Point");
    // Negating "Point" lays it on the back's origin: a point at (0.2, 0.5, 0) sends the wings to
    // (-0.2, -0.5, 0). Without one the wings' own origin goes there.
    const eng::Vector3 at = point ? -point->localPosition() : eng::Vector3{0, 0, 0};
    item->move_Tween = eng::DOLocalMove(t, at, kAttachTime);
}

void CharaWingVessel::Reflect(eng::FieldTable<CharaWingVessel>& t) { t.Inherit<CharaVessel>(); }
