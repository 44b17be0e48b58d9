/*
 * Tracks whether a cup is full and shows the matching drink, which is a direct child whose name
 * starts with "water_". isEmpty and the visible children change together through SetFull and
 * SetEmpty. Dragging tests the mouth first, then hands, then the trash.
 */
#include "game/interaction/Cup.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/ICharaMouseVessel.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/HitSth.h"

namespace {
constexpr std::string_view kDrinkPrefix = "water_";

std::string DrinkChild(std::string_view waterName) {
    // Accepts names with or without the prefix: "milk" and "water_milk" both give "water_milk".
    return waterName.starts_with(kDrinkPrefix) ? std::string(waterName) : std::string(kDrinkPrefix) + std::string(waterName);
}

eng::Transform* DirectChild(const eng::Transform* t, std::string_view name) {
    for (eng::Transform* c : t->children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
}  // namespace

void Cup::Reflect(eng::FieldTable<Cup>& t) {
    t.Inherit<Goods>();
    t.Field("isEmpty", &Cup::isEmpty);
}

FoodTitle* Cup::foodTitle() {
    if (!foodTitle_) foodTitle_.Reset(GetComponent<FoodTitle>());
    return foodTitle_.get();
}

void Cup::Start() {
    Goods::Start();
    eng::Transform* t = transform();
    // The starting place, parent, scale and sorting order are recorded before any play can change
    // them.
    startPosL = t->localPosition();
    startParent.Reset(t->parent());
    startScale = t->localScale();
    startSortingOrder = ThisSortingOrder();
    if (isEmpty) SetEmpty();
}

void Cup::OnTouchDrag() { ToHitVesselOnDrag(); }

// A full cup held to a mouth is drunk at once, before any release.
void Cup::ToHitVesselOnDrag() {
    ICharaMouseVessel* mouth = nullptr;
    if (!isEmpty && hitSth()->_HitMouth_OnDrag(foodTitle(), mouth)) {
        // The cup is emptied before EatFood runs, so the mouth receives a cup already marked empty
        // and the next drag step cannot drink it again.
        isEmpty = true;
        SetEmpty();
        mouth->EatFood(this);
    }
    hitSth()->_HitHand_OnDrag(this, hand_Tf);
    // The trash is tested only while there is no hand target and the cup may be thrown away.
    if (!hand_Tf && canInTrash) hitSth()->_HitVessel_OnDrag(this_Coll(), _MyTitleEnum::trash);
}

bool Cup::CanAddWater(std::string_view waterName) const { return DirectChild(transform(), DrinkChild(waterName)); }

void Cup::ChangeCupState(const std::string& waterName) {
    isEmpty = false;
    SetFull(waterName);
}

void Cup::ChangeCupState(bool empty) {
    // Passing false changes only the flag; no drink is shown, since none is named.
    isEmpty = empty;
    if (empty) SetEmpty();
}

void Cup::SetFull(const std::string& waterName) {
    if (eng::Transform* drink = DirectChild(transform(), DrinkChild(waterName))) drink->gameObject()->SetActive(true);
}

void Cup::SetEmpty() {
    // Other children, such as decorations, keep their state because only prefixed names are
    // hidden.
    for (eng::Transform* c : transform()->children())
        if (c->gameObject()->name().starts_with(kDrinkPrefix)) c->gameObject()->SetActive(false);
}

void Cup::RebuildReset() {
    Goods::RebuildReset();
    isEmpty = true;
    SetEmpty();
}
