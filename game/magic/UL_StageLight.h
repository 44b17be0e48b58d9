#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"

// A stage lamp of the lab: each tap changes its look and turns its light cone to that look's
// colour, while the cone flickers softly on its own.
class UL_StageLight : public MyCollButton {
public:
    static constexpr float kColorSeconds = 1;
    static constexpr float kFlickerAlpha = 0.3f;

    std::vector<eng::SpriteField> sprs;
    // The cone colour of each look, in the same order.
    std::vector<eng::Color> lightColors;
    int nowIndex = 0;
    eng::Ref<eng::SpriteRenderer> SR;
    // The cone: the first sprite renderer below the lamp.
    eng::Ref<eng::SpriteRenderer> lightSSR;
    eng::Tween colorTween;
    eng::Tween fadeTween;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void SwitchLight();

    static void Reflect(eng::FieldTable<UL_StageLight>& t);

private:
    void ShowLook();
};
