#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

// A statue of the ruins that floats gently up and down, at its own height and pace, while shown.
class RM_StatueFloat : public eng::MonoBehaviour {
public:
    // The lowest and highest rise, and the shortest and longest half-period in seconds.
    eng::Vector2 floatRange{0.6f, 1.2f};
    eng::Vector2 durationRange{1, 2};
    eng::Tween floatTween;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<RM_StatueFloat>& t);
};
