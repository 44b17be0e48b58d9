/*
 * Keeps a hanger showing its outfit while each touch takes a new garment from it. Start connects
 * the slot's callbacks to the sprite, so dressing the hanger changes its picture. MouseDown spawns
 * a garment at the hanger's place and leaves it to TakeFrom to move the finger over.
 */
#include "game/dolls/WardrobeClothes.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/ClothesFigure.h"
#include "game/dolls/SetClothes.h"
#include "game/dolls/UndressedClothes.h"
#include "game/framework/CoroutineUtils.h"

void WardrobeClothes::Awake() {
    setclothes.Reset(GetComponent<SetClothes>());
    clothes_SR.Reset(GetComponent<eng::SpriteRenderer>());
}

void WardrobeClothes::Start() {
    MyOnTouchDown.Add(this, [this] { MouseDown(); });
    if (!setclothes) return;
    setclothes->forHitPoint.Reset(transform()->Find("Body/HitBodyPoint"));
    setclothes->undressClothes = [this] {
        if (clothes_SR) clothes_SR->set_sprite(nullptr);
    };
    setclothes->changeClothes = [this](const std::string& name) {
        if (clothes_SR) clothes_SR->set_sprite(ClothesFigure::ClothesSprite(name + "_jia"));
        // Also runs for the initial outfit below, so a listener set before Start hears of it.
        if (onChangeClose) onChangeClose(name);
    };
    if (!setclothes->clothesName.empty()) setclothes->changeClothes(setclothes->clothesName);
}

// The garment's own release drops it; the hanger's touch-up is not forwarded, so the hand-over
// itself never drops the garment the finger goes on carrying.
void WardrobeClothes::MouseDown() {
    // The slot's name is only read here and never cleared, which is why the next touch finds the
    // outfit again.
    if (!setclothes || setclothes->clothesName.empty()) return;
    UndressedClothes* garment = UndressedClothes::Spawn(setclothes->clothesName, transform()->position());
    if (!garment) return;
    undressClothes.Reset(garment);
    // No onReady is needed: the garment already lies at the hanger and the hanger stays dressed.
    CoroutineUtils::StartCoroutine_z(UndressedClothes::TakeFrom(eng::Ref<TouchItem>(this), undressClothes, nullptr));
}

void WardrobeClothes::Reflect(eng::FieldTable<WardrobeClothes>& t) { t.Inherit<TouchItem>(); }
