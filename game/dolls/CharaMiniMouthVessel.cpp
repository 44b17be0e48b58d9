/*
 * Lets a mini figure eat Food that overlaps its mouth and is not on its refusal list. CanInVessel
 * is the gate; PutInVessel repeats only the Food check, so the position and refusal rules hold
 * only when CanInVessel was asked first. Swallowing comes before the sound and smoke, and the
 * food's own EatFoodCall comes last.
 */
#include "game/dolls/CharaMiniMouthVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/DollPart.h"
#include "game/dolls/MouthEating.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodTitle.h"

CharaMiniMouthVessel::CharaMiniMouthVessel() {
    Mytitle = _MyTitleEnum::character_Mouth;
    onlyInclude = true;
}

void CharaMiniMouthVessel::Start() {
    Vessel::Start();
    if (!cantEatTitle) cantEatTitle.Reset(GetComponent<CantEatTitle>());
}

bool CharaMiniMouthVessel::CanEatFood(Food* food) {
    const FoodTitle* title = food->foodTitle();
    // Food without a title is turned down. With no refusal list, titled food of any type is
    // accepted.
    return title && !(cantEatTitle && cantEatTitle->Refuses(title->foodType));
}

bool CharaMiniMouthVessel::CanInVessel(Goods* item) {
    if (!gameObject()->activeInHierarchy() || !canHitVessel) return false;
    auto* food = dynamic_cast<Food*>(item);
    return food && DollPart::PointInItem(item, transform()->position()) && CanEatFood(food);
}

void CharaMiniMouthVessel::PutInVessel(Goods* item) {
    auto* food = dynamic_cast<Food*>(item);
    if (!food) return;
    MouthEating::Swallow(food, EffectPoint());
    EatFood(food);
    food->EatFoodCall(this);
}

void CharaMiniMouthVessel::EatFood(Goods* item) { MouthEating::SoundAndSmoke(item, transform()); }

void CharaMiniMouthVessel::Reflect(eng::FieldTable<CharaMiniMouthVessel>& t) {
    t.Inherit<CharaVessel>();
    t.Field("_effectPoint", &CharaMiniMouthVessel::_effectPoint);
}
