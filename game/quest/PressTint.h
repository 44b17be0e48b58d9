#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

// A button that greys while a finger holds it and turns white again when it lets go.
inline void TintWhilePressed(MyCollButton& button, eng::SpriteRenderer* sr) {
    if (!sr) return;
    eng::Ref<eng::SpriteRenderer> ref(sr);
    button.OnPressDown.Add(&button, [ref] {
        if (ref) ref->color = eng::Color(0.7f, 0.7f, 0.7f, 1);
    });
    button.OnPressUp.Add(&button, [ref] {
        if (ref) ref->color = eng::Color::White();
    });
}
