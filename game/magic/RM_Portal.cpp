/*
 * Answers a tap by throwing something out: the soil relic while its state is Hide or ToUse, else
 * the next entry of the treasure pile. CreateTreasure picks the case, the throw hangs the object
 * below the portal, and Open scales both up from zero. The callbacks then hand the object to the
 * active scene and let it be dragged. Open sets canClick to false and the throw's own callback
 * gives it back, so throws do not overlap.
 */
#include "game/magic/RM_Portal.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"
#include "game/magic/PooledCopy.h"

void RM_Portal::Reflect(eng::FieldTable<RM_Portal>& t) {
    t.Inherit<MyCollButton>();
    t.Field("soil", &RM_Portal::soil).Field("treasureObjs", &RM_Portal::treasureObjs);
}

void RM_Portal::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { CreateTreasure(); });
}

void RM_Portal::CreateTreasure() {
    const LToolStatesEnum state = LToolStates::Get(LToolsEnum::Soil);
    if (soil && (state == LToolStatesEnum::Hide || state == LToolStatesEnum::ToUse)) ThrowSoil();
    else ThrowTreasure();
}

// The portal grows from nothing; `then` runs when it is fully open.
void RM_Portal::Open(std::function<void()> then) {
    canClick = false;
    transform()->set_localScale({0, 0, 1});
    eng::DOScale(transform(), 1.0f, kOpenSeconds).OnComplete(std::move(then));
}

void RM_Portal::ThrowSoil() {
    soil->SetCanDrag(false);
    soil->gameObject()->SetActive(true);
    eng::Transform* s = soil->transform();
    // Hung below the portal before Open sets the scale to zero: the soil then grows with it, and
    // its pose is not converted against a zero scale.
    s->SetParent(transform(), true);
    s->set_localPosition({0, 0, s->localPosition().z});
    eng::Ref<RM_Portal> self(this);
    Open([self] {
        if (!self || !self->soil) return;
        eng::Transform* s = self->soil->transform();
        s->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
        eng::Transform* parent = self->transform()->parent();
        // With the parent at y 1.0 the soil lands at 0.8; a portal without a parent measures from
        // its own height.
        const float floorY = (parent ? parent->position().y : self->transform()->position().y) - kSoilBelowParent;
        MyUtil::SetZ(s, floorY);
        eng::DOMoveY(s, floorY, kBounceSeconds).SetEase(eng::Ease::OutBounce).OnComplete([self] {
            if (!self) return;
            self->canClick = true;
            if (self->soil) self->soil->SetCanDrag(true);
        });
    });
}

// The pile is refilled in order and stirred from entry 3 on, so the first entries keep their
// places in every round.
void RM_Portal::RefillPile() {
    treasureObjsTemp = treasureObjs;
    // Taking an entry out and putting it back leaves the size unchanged, so the loop runs once for
    // each index from 3 on; three or fewer treasures go out in the listed order.
    for (size_t i = 3; i < treasureObjsTemp.size(); ++i) {
        std::string entry = std::move(treasureObjsTemp[i]);
        treasureObjsTemp.erase(treasureObjsTemp.begin() + static_cast<std::ptrdiff_t>(i));
        const int at = eng::Random::Range(0, static_cast<int>(treasureObjsTemp.size()));
        treasureObjsTemp.insert(treasureObjsTemp.begin() + at, std::move(entry));
    }
}

void RM_Portal::ThrowTreasure() {
    if (treasureObjsTemp.empty()) RefillPile();
    // A portal with no treasures stays tappable and throws nothing.
    if (treasureObjsTemp.empty()) return;
    // Copied, as the erase below removes the front entry. The entry is spent even if no copy can
    // be made, so the next tap tries the one after it.
    const std::string path = treasureObjsTemp.front();
    treasureObjsTemp.erase(treasureObjsTemp.begin());
    // A template has no place in the scene: its own pose is taken from the portal.
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(path);
    // The template's position serves as an offset: a portal at (3, 1, 0) and a template at (0,
    // 0.5, 0) give (3, 1.5, 0).
    const eng::Vector3 offset = prefab ? prefab->transform()->position() : eng::Vector3(0);
    const eng::Quaternion turn = prefab ? prefab->transform()->rotation() : eng::Quaternion(1, 0, 0, 0);
    eng::GameObject* made =
        PooledCopy("RM_Portal " + gameObject()->name(), path, transform()->position() + offset, turn, transform());
    if (!made) return;
    Goods* treasure = made->GetComponent<Goods>();
    if (treasure) treasure->SetCanDrag(false);
    eng::Ref<RM_Portal> self(this);
    eng::Ref<Goods> ref(treasure);
    Open([self, ref] {
        if (self) self->canClick = true;
        if (!ref) return;
        ref->transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
        ref->SetCanDrag(true);
        const eng::Vector3 at = ref->transform()->position();
        ref->DropInGroundLine({at.x, at.y});
    });
}
