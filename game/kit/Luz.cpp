/*
 * Start remembers the picture the renderer shows first, then a coroutine alternates it with the
 * target until the flag is set or the renderer is gone.
 */
#include "game/kit/Luz.h"

#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"

void Luz::Start() {
    spriteRenderer.Reset(GetComponent<eng::SpriteRenderer>());
    if (!spriteRenderer) return;
    my = spriteRenderer->sprite();
    StartCoroutine(Flicker());
}

eng::Routine Luz::Flicker() {
    co_await eng::NextFrame();
    while (!isactive) {
        co_await eng::WaitForSeconds(time);
        // The renderer can disappear during the wait, so it is checked again before use.
        if (!spriteRenderer) co_return;
        spriteRenderer->set_sprite(spriteRenderer->sprite() == my ? target.sprite : my);
    }
}

void Luz::Reflect(eng::FieldTable<Luz>& t) { t.Field("target", &Luz::target).Field("time", &Luz::time); }
