#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/MyCollButton.h"

// The effect stone of the ruins: each tap starts another copy of its effect beside it, hidden again
// a few seconds later; leaving the place hides them all at once.
class RM_TaiBtn : public MyCollButton {
public:
    // One running copy and its pending hide.
    struct EffectDetails {
        eng::Ref<eng::GameObject> obj;
        eng::RoutineHandle coro;
        static void Reflect(eng::FieldTable<EffectDetails>&) {}
    };

    eng::Ref<eng::GameObject> parObj;
    float delayHide = 6;
    eng::Ref<eng::SpriteRenderer> SR;
    std::vector<EffectDetails> createdEffects;

    void Start() override;
    void OnDisable() override;
    void MouseDown();
    void MouseUp();
    void MouseClick();

    static void Reflect(eng::FieldTable<RM_TaiBtn>& t);

private:
    void Forget(const eng::GameObject* copy);
};
