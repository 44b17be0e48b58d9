#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class ClickCreat;

// The cotton-candy stand: a candy spun on the spinner and a stick taken from the holder are joined
// as soon as both wait; the candy flies onto the stick, which becomes a food. The spinner's box
// collider is shut when a candy has landed, so the next candy waits for the next stick.
class SugarManager : public eng::MonoBehaviour {
public:
    static constexpr float kFlySeconds = 1;

    eng::Ref<ClickCreat> tang;
    eng::Ref<eng::GameObject> cottoncandy;
    eng::Ref<eng::GameObject> rod;
    int index = 0;
    eng::Vector3 distancd{0, 0.5f, 0};

    // Joins a waiting candy and a waiting stick; nothing unless both wait.
    void Opinion();

    static void Reflect(eng::FieldTable<SugarManager>& t);
};
