#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace TazuEffect {

// The special-show effect: a halo that grows and spins behind an object that grows into view.
// Pooled, so every enable replays the reveal from zero and every disable resets it.
class ShowSpecial : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> showObj;
    bool isInit = false;
    eng::Ref<eng::Transform> guang_Tf;
    eng::Tween scaleTween;
    eng::Tween rotateTween;

    void Init();
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<ShowSpecial>& t);
};

}  // namespace TazuEffect
