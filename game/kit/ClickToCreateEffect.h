#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/interaction/MyCollButton.h"

// A tap makes an effect from its template (a prefab path) at createPoint, or where the finger
// tapped. The effect must put itself away (an Effect on the template does); nothing here returns
// it to the pool. The object needs a collider of its own.
class ClickToCreateEffect : public MyCollButton {
public:
    std::string effect;
    eng::Ref<eng::Transform> createPoint;

    void Start() override;

    static void Reflect(eng::FieldTable<ClickToCreateEffect>& t);

private:
    void CreateEffect();
};
