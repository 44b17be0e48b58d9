/*
 * Swaps an eye's sprite between open and closed in an endless coroutine started on each enable.
 * The open picture comes from the renderer itself and the closed one from scene data.
 */
#include "game/kit/EyeBlink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"

void EyeBlink::OnEnable() {
    if (!eye_SR) eye_SR.Reset(GetComponent<eng::SpriteRenderer>());
    // Captured once: a later enable may find the closed sprite still on the renderer, which must
    // not be taken for the open one.
    if (!isInited && eye_SR) {
        openEye_Spr = eye_SR->sprite();
        isInited = true;
    }
    Show(openEye_Spr);
    StartCoroutine(BlinkLoop());
}

eng::Routine EyeBlink::BlinkLoop() {
    for (;;) {
        if (eng::Random::Range(0, 4) != 0) co_await eng::WaitForSeconds(eng::Random::Range(2.0f, 4.0f));
        Show(closeEye_Spr.sprite);
        co_await eng::WaitForSeconds(kClosedTime);
        Show(openEye_Spr);
        co_await eng::WaitForSeconds(kClosedTime);
    }
}

void EyeBlink::Reflect(eng::FieldTable<EyeBlink>& t) {
    t.Field("eye_SR", &EyeBlink::eye_SR).Field("closeEye_Spr", &EyeBlink::closeEye_Spr);
}
