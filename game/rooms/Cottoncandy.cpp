#include "game/rooms/Cottoncandy.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/HitSth_Food.h"

void Cottoncandy::Start() {
    spriteRenderer.Reset(GetComponent<eng::SpriteRenderer>());
    Food::Start();
    // However the stick is let go (the finger lifted, a doll taking it), the dipping ends.
    MyOnTouchUp.Add(this, [this] { dips_.clear(); });
    // Made in the holder, the stick was never put into the stand: nothing holds it yet, and it
    // drops off the holder onto the stand's counter below it, or the floor.
    parentVessel.Reset();
    wasInVessels.clear();
    HitVessel();
}

void Cottoncandy::OnEnable() {
    Food::OnEnable();
    canMove = true;
    canTouch = true;
}

void Cottoncandy::OnTouchDrag() {
    Food::OnTouchDrag();
    if (!coated_) FollowDips();
}

void Cottoncandy::FollowDips() {
    HitSth_Food::_HitSthOnDrag(this_Coll(), foodEnums, sample_);
    std::erase_if(dips_, [this](const Dip& d) {
        return !d.chocolate || std::find(sample_.begin(), sample_.end(), d.chocolate.get()) == sample_.end();
    });
    const float now = eng::Time::time();
    for (eng::BoxCollider* chocolate : sample_)
        if (std::none_of(dips_.begin(), dips_.end(), [chocolate](const Dip& d) { return d.chocolate.get() == chocolate; }))
            dips_.push_back({eng::Ref<eng::BoxCollider>(chocolate), now});
    for (const Dip& d : dips_)
        if (now - d.since >= kDipSeconds) return Coat();
}

void Cottoncandy::Coat() {
    dips_.clear();
    if (transform()->childCount() == 0) return;
    coated_ = true;
    if (spriteRenderer && index >= 0 && index < static_cast<int>(sprites.size()))
        spriteRenderer->set_sprite(sprites[static_cast<size_t>(index)].sprite, sprites[static_cast<size_t>(index)].name);
    eng::DestroyImmediate(transform()->GetChild(0)->gameObject());
}

void Cottoncandy::Reflect(eng::FieldTable<Cottoncandy>& t) {
    t.Inherit<Food>();
    t.Field("sprites", &Cottoncandy::sprites).Field("foodEnums", &Cottoncandy::foodEnums);
}
