#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

// A shield that a switch lights up (glow, then beam, then wings spreading) and puts out again in
// reverse; the switch takes no tap until the change has played.
class DG_LightShield : public eng::MonoBehaviour {
public:
    static constexpr float kOnLock = 1.5f;

    eng::Ref<MyCollButton> shieldBtn;
    eng::Ref<eng::SpriteRenderer> lightShield;
    eng::Ref<eng::Transform> lightPar;
    std::vector<eng::Ref<eng::Transform>> hintWingTfs;
    std::vector<float> wingTfsStartScaleX;
    bool isShow = false;

    void Start() override;
    void ShieldBtnClick();

    static void Reflect(eng::FieldTable<DG_LightShield>& t);

private:
    void SwitchOn();
    void SwitchOff();
};
