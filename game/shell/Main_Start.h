#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

// The start button of the Main_Start view: it greys while pressed and leads back.
class Main_Start : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> startBtn;
    eng::Ref<eng::SpriteRenderer> startSR;

    void Start() override;
    void PlayStartAnim();

    static void Reflect(eng::FieldTable<Main_Start>& t);
};
