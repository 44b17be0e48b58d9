#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

// An endless scrolling strip: it slides left by `speed` every frame and, once at or past
// `Untilposx`, jumps right by `Addx` (the strip repeats its picture, so the jump does not show).
class LunBoUI : public eng::MonoBehaviour {
public:
    float Untilposx = 0;
    float Addx = 0;
    float speed = 1;
    eng::Ref<eng::RectTransform> rectTransform;

    void Awake() override;
    void Update() override;

    static void Reflect(eng::FieldTable<LunBoUI>& t);
};
