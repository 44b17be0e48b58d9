/*
 * Turns an outfit name into a loose, folded garment that can be carried, dropped or put on. Spawn
 * takes an object from the pool and names its outfit; TakeFrom waits until it is initialised and
 * then passes the finger from the giver to it. On release, ToHitAllVessel asks FindTarget for a
 * slot in reach. If there is one, the outfit worn there comes out as another garment, the slot
 * takes the new name and the released garment is switched off; otherwise it lands like other
 * goods.
 */
#include "game/dolls/UndressedClothes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/Character.h"
#include "game/dolls/ClothesFigure.h"
#include "game/dolls/DollPart.h"
#include "game/dolls/SetClothes.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyTitle.h"
#include "game/interaction/TouchFrame.h"

UndressedClothes::UndressedClothes() {
    using T = _MyTitleEnum;
    canMove = true;
    hitTitles = {T::ground, T::groundVessel, T::rock, T::chair, T::shelf};
}

UndressedClothes* UndressedClothes::Spawn(const std::string& outfit, const eng::Vector3& pos) {
    const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>(kTemplate);
    if (!tpl) return nullptr;
    eng::GameObject* go = GameObjectPool::Instance()->CreateObject(kPoolKey, tpl, pos, eng::Quaternion(1, 0, 0, 0),
                                                                   MyGlobal::Instance()->ActiveScene_Tf());
    auto* garment = go ? go->GetComponent<UndressedClothes>() : nullptr;
    // A pooled object may still carry the outfit of its last use, so the name is set on every
    // spawn. The caller can get the garment before isInit is true.
    if (garment) garment->SetClothes(outfit);
    return garment;
}

eng::Routine UndressedClothes::TakeFrom(eng::Ref<TouchItem> giver, eng::Ref<UndressedClothes> garment,
                                        CallBack<> onReady) {
    // A destroyed garment also ends the wait, otherwise the routine would poll for ever; the check
    // after the wait then leaves without calling onReady.
    auto ready = [garment] { return !garment || garment->isInit; };
    co_await eng::WaitUntil(ready);
    if (!garment || !giver) co_return;
    if (onReady) onReady();
    const int finger = giver->FingerID;
    // The garment joins the finger before the giver leaves it. If the finger is up (a negative id)
    // or the garment is not accepted, the giver stays registered and the garment drops where it
    // is.
    if (finger >= 0 && TouchFrame::Instance()->AddTouchItem_Down(garment.get(), finger)) {
        TouchFrame::Instance()->RemoveTouchItem_Up(giver.get());
        co_return;
    }
    garment->HitVessel();
}

void UndressedClothes::Awake() {
    Goods::Awake();
    clothesSR.Reset(GetComponent<eng::SpriteRenderer>());
}

void UndressedClothes::InitAll() {
    Goods::InitAll();
    startScale = transform()->localScale();
    // Applies the name again, which also gives a garment its picture when the name came from its
    // field table and not from Spawn.
    SetClothes(clothesName);
}

void UndressedClothes::SetClothes(const std::string& name) {
    clothesName = name;
    if (!clothesSR) return;
    // An empty name or a missing picture clears the sprite, so nothing is drawn, but the touch box
    // keeps its previous size.
    std::shared_ptr<eng::Sprite> folded = name.empty() ? nullptr : ClothesFigure::ClothesSprite(name + "_hold");
    clothesSR->set_sprite(folded);
    eng::BoxCollider* box = this_Coll();
    if (!folded || !box) {
        eng::Debug::LogWarning("garment " + gameObject()->name() + ": no picture \"" + name + "_hold\"; its touch box stays");
        return;
    }
    // A placeholder has no bounds of its own: it is drawn at the renderer's size.
    const eng::Bounds b = folded->isPlaceholder() ? eng::Bounds({0, 0, 0}, eng::Vector3(clothesSR->size, 0)) : folded->bounds();
    box->set_center(b.center);
    // Width and height follow the picture; the depth stays as it was.
    box->set_size({b.size.x, b.size.y, box->size().z});
}

void UndressedClothes::OnDisable() {
    // The object may be reused, so a scale left half-way by a tween must not become the next
    // garment's size.
    transform()->set_localScale(startScale);
    KillTweens();
}

SetClothes* UndressedClothes::FindTarget() {
    std::vector<::SetClothes*> slots = eng::FindObjectsOfType<::SetClothes>();
    // Smallest z first: the first slot in reach wins, not the nearest. A slot at z -2 and 0.6 away
    // is taken before one at z 0 and 0.1 away.
    std::sort(slots.begin(), slots.end(), [](const ::SetClothes* a, const ::SetClothes* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    const eng::BoxCollider* box = this_Coll();
    const eng::Vector3 c = box ? box->bounds().center : transform()->position();
    for (::SetClothes* slot : slots) {
        if (slot->gameObject()->name() == clothesName || !slot->canUse || !slot->forHitPoint) continue;
        const eng::Vector3 p = slot->forHitPoint->position();
        // Distance is measured in x and y only, from the centre of the touch box, and exactly 0.7
        // is already out of reach.
        if (glm::length(eng::Vector2(p.x - c.x, p.y - c.y)) < kDressReach) return slot;
    }
    return nullptr;
}

void UndressedClothes::DropOldOutfit(::SetClothes* target) {
    eng::Transform* at = target->transform();
    UndressedClothes* old = Spawn(target->clothesName, at->position());
    // Without a template the old outfit just vanishes and the dressing goes on.
    if (!old) return;
    // Not back onto the full seat of a seated doll.
    if (auto* holder = at->gameObject()->GetComponentInParent<MyTitle>(); holder && holder->maxCount > 0 &&
                                                                        holder->itemCount >= holder->maxCount)
        for (eng::Collider2D* c : holder->gameObject()->GetComponents<eng::Collider2D>()) old->wasInVessels.emplace_back(c);
    old->hitSth()->LastTfReInVessel(old, DollPart::Beside(old->transform(), 1, at->position().y));
}

void UndressedClothes::OnTouchDrag() {
    // The hand search comes first because hand_Tf decides the rest: while a hand is set, the trash
    // is not tried.
    hitSth()->_HitHand_OnDrag(this, hand_Tf);
    if (!hand_Tf && canInTrash) hitSth()->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

void UndressedClothes::ToHitAllVessel() {
    ::SetClothes* target = FindTarget();
    if (!target) {
        Goods::ToHitAllVessel();
        return;
    }
    // Must run before ChangeClothes, since the old outfit's name is read from the slot.
    if (!target->clothesName.empty()) DropOldOutfit(target);
    target->ChangeClothes(clothesName);
    // The dressing slot has played the sound for a doll already.
    DollPart::SmileBriefly(target->GetComponent<Character>());
    transform()->set_position({0, 15, 0});
    // Switching off runs OnDisable, which restores the scale and kills the tweens.
    gameObject()->SetActive(false);
}

void UndressedClothes::Reflect(eng::FieldTable<UndressedClothes>& t) {
    t.Inherit<Goods>();
    t.Field("clothesName", &UndressedClothes::clothesName);
}
