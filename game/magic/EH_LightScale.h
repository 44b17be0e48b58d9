#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// A light that pulses while shown; its pace, drawn once, stays the same for the light's life.
class EH_LightScale : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Transform> _lightTf;
    float endLightScale = 3;
    eng::Tween scaleTween;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<EH_LightScale>& t) { t.Field("endLightScale", &EH_LightScale::endLightScale); }

private:
    // The descendant "light", looked up on first use.
    eng::Transform* LightTf();
};
