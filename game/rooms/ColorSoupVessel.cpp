/*
 * Dissolves each item added to the pot: Dissolve locks the food, shrinks it away and raises its
 * OnInTrash, while TakeColour tints the soup and steam if the food has a colour. Both start
 * together and share the sinking times, so the soup changes as the food goes down.
 */
#include "game/rooms/ColorSoupVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Goods.h"

namespace {
// Opaque black is how a food says it has no colour.
bool HasColour(const eng::Color& c) { return c != eng::Color::Black(); }
}  // namespace

ColorSoupVessel::ColorSoupVessel() { Mytitle = _MyTitleEnum::food; }

void ColorSoupVessel::Start() {
    Vessel::Start();
    if (soup_SR) soup_SR->color = soupColor;
    onChildAdded.Add(this, [this](Goods* item) { Dissolve(item); });
}

void ColorSoupVessel::Dissolve(Goods* item) {
    if (!item) return;
    // Locked at once, so that the food can't be dragged out again before it starts to shrink.
    item->SetCanDrag(false);
    // Food without a title or colour still sinks but leaves the soup as it is.
    if (const FoodTitle* title = item->GetComponent<FoodTitle>(); title && HasColour(title->foodColor))
        TakeColour(title->foodColor);
    item->scaleTween.Kill();
    eng::Ref<Goods> food(item);
    // Shrinks from 0.3 s to 1.3 s after the drop; the event follows only if the food still exists.
    item->scaleTween = eng::DOScale(item->transform(), 0.0f, kSinkSeconds).SetDelay(kSinkAfter).OnComplete([food] {
        if (food) food->OnInTrash.Invoke();
    });
}

void ColorSoupVessel::TakeColour(const eng::Color& colour) {
    soupColor = colour;
    // On the shared host, so the steam still takes the colour when the room is left meanwhile.
    if (hotSmokePart) CoroutineUtils::StartCoroutine_z(Steam(hotSmokePart, colour));
    if (soup_SR) eng::DOColor(soup_SR.get(), colour, kSinkSeconds).SetDelay(kSinkAfter);
}

// Both parameters are taken by value because the coroutine goes on after its caller has returned;
// a reference could dangle after the wait.
eng::Routine ColorSoupVessel::Steam(eng::Ref<eng::ParticleSystem> steam, eng::Color colour) {
    co_await eng::WaitForSeconds(kSteamAfter);
    if (!steam) co_return;
    steam->startColor = colour;
    steam->Play();
}

void ColorSoupVessel::Reflect(eng::FieldTable<ColorSoupVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("hotSmokePart", &ColorSoupVessel::hotSmokePart)
        .Field("soup_SR", &ColorSoupVessel::soup_SR)
        .Field("soupColor", &ColorSoupVessel::soupColor);
}
