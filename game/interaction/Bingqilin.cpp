/*
 * Lets a cone pick up a scoop when it is held over a tub. Dragging starts ScoopCheck, which
 * compares the tubs under the cone before and after a wait, and TakeScoop copies a scoop from one
 * that was there both times. Lifting the finger stops the check by its name.
 */
#include "game/interaction/Bingqilin.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "game/interaction/HitSth_Food.h"

namespace {
constexpr float kHoldSeconds = 0.5f;
constexpr const char* kCheckName = "ScoopCheck";
}  // namespace

void Bingqilin::Reflect(eng::FieldTable<Bingqilin>& t) {
    t.Inherit<Food>();
    t.Field("foodEnums", &Bingqilin::foodEnums).Field("tmpvec", &Bingqilin::tmpvec);
}

void Bingqilin::Start() {
    spriteRenderer.Reset(GetComponent<eng::SpriteRenderer>());
    Food::Start();
    MyOnTouchUp.Add(this, [this] { StopCoroutine(kCheckName); });
}

void Bingqilin::OnEnable() {
    Food::OnEnable();
    canMove = true;
    canTouch = true;
}

void Bingqilin::OnTouchDrag() {
    Food::OnTouchDrag();
    StartCoroutine(kCheckName, ScoopCheck());
}

eng::Routine Bingqilin::ScoopCheck() {
    std::vector<eng::BoxCollider*> sample;
    HitSth_Food::_HitSthOnDrag(this_Coll(), foodEnums, sample);
    // The raw pointers are turned into Refs because a tub may be destroyed during the wait.
    const std::vector<eng::Ref<eng::BoxCollider>> before(sample.begin(), sample.end());
    co_await eng::WaitForSeconds(kHoldSeconds);
    // Any child counts as a scoop already held, so a filled cone takes no second one. This is
    // tested after the wait, since a child may have arrived meanwhile.
    if (transform()->childCount() > 0) co_return;
    HitSth_Food::_HitSthOnDrag(this_Coll(), foodEnums, sample);
    std::vector<eng::Ref<eng::BoxCollider>> stayed;
    for (const auto& c : before)
        if (c && std::find(sample.begin(), sample.end(), c.get()) != sample.end()) stayed.push_back(c);
    TakeScoop(stayed);
}

void Bingqilin::TakeScoop(const std::vector<eng::Ref<eng::BoxCollider>>& stayed) {
    // One scoop however many tubs stayed under it; a tub without a scoop child gives none.
    for (const auto& tub : stayed) {
        eng::Transform* t = tub->transform();
        if (t->childCount() == 0) continue;
        eng::Instantiate(t->GetChild(0)->gameObject(), transform());
        // Index 0 is the new scoop, because ScoopCheck lets only a childless cone get here.
        transform()->GetChild(0)->set_localPosition(tmpvec);
        return;
    }
}
