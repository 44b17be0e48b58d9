/*
 * Feeds a doll through its mouth: CanInVessel decides by item kind, refusal list, current face and
 * distance, and PutInVessel then swallows the item and plays the eating faces. The face sequence
 * is chained through timed callbacks on the Character found by DollPart::DollOf. A mouth with no
 * doll still eats, just without a face.
 */
#include "game/dolls/CharaMouthVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/Character.h"
#include "game/dolls/DollPart.h"
#include "game/dolls/MouthEating.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/HitSth.h"

namespace {
constexpr float kChewTime = 2;
constexpr float kSmileAfterTime = 1.5f;
constexpr float kMouthReach = 0.7f;

bool Refusing(CharacterFace face) { return face == CharacterFace::shuijiao || face == CharacterFace::huazhuang; }
}  // namespace

CharaMouthVessel::CharaMouthVessel() {
    Mytitle = _MyTitleEnum::character_Mouth;
    onlyInclude = true;
}

void CharaMouthVessel::Start() {
    Vessel::Start();
    // The refusal list sits on the mouth, or on the doll it belongs to.
    if (!cantEatTitle) cantEatTitle.Reset(gameObject()->GetComponentInParent<CantEatTitle>(true));
}

bool CharaMouthVessel::CanEatFood(const FoodTitle* food) {
    if (!food) return false;
    if (cantEatTitle && cantEatTitle->Refuses(food->foodType)) return false;
    // The list is asked before the face, and a mouth that belongs to no doll skips the face test.
    const Character* doll = DollPart::DollOf(this);
    return !(doll && Refusing(doll->GetNowFace()));
}

bool CharaMouthVessel::CanInVessel(Goods* item) {
    if (!gameObject()->activeInHierarchy() || !canHitVessel) return false;
    // Food is eaten; a cup only while it is full, and it comes back empty.
    const auto* cup = dynamic_cast<const Cup*>(item);
    if (!dynamic_cast<const Food*>(item) && !(cup && !cup->isEmpty)) return false;
    if (!CanEatFood(item->GetComponent<FoodTitle>())) return false;
    const eng::Vector3 mouth = transform()->position();
    const auto& limits = HitSth::hitCharaVesselDis();
    const auto limit = limits.find(_MyTitleEnum::character_Mouth);
    // An entry in the shared distance table replaces the built-in 0.7. The comparison is strict,
    // so an item exactly at the limit passes only if the mouth point lies inside it.
    const float reach = limit != limits.end() ? limit->second : kMouthReach;
    return DollPart::PointInItem(item, mouth) || DollPart::DistanceToItem(item, mouth) < reach;
}

void CharaMouthVessel::PutInVessel(Goods* item) {
    MouthEating::Swallow(item, EffectPoint());
    EatFood(item);
    if (auto* food = dynamic_cast<Food*>(item)) food->EatFoodCall(this);
}

void CharaMouthVessel::EatFood(Goods* item) {
    MouthEating::SoundAndSmoke(item, transform());
    Character* doll = DollPart::DollOf(this);
    if (!doll || doll->GetNowFace() == CharacterFace::shuijiao) return;
    // The callbacks run later, when the doll may be gone, so they hold a Ref and test it. The
    // chewing face lasts 2 s and the smile 1.5 s, so the plain face returns about 3.5 s after the
    // bite.
    eng::Ref<Character> ref(doll);
    doll->ChangeFaceAMinites(CharacterFace::chi, kChewTime, [ref] {
        if (!ref) return;
        ref->ChangeFaceAMinites(CharacterFace::xiao, kSmileAfterTime, [ref] {
            if (ref) ref->ChangeFace(CharacterFace::moren);
        });
    });
}

void CharaMouthVessel::Reflect(eng::FieldTable<CharaMouthVessel>& t) {
    t.Inherit<CharaVessel>();
    t.Field("_effectPoint", &CharaMouthVessel::_effectPoint);
}
