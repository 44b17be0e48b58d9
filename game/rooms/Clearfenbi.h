#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/kit/Paint.h"

namespace eng {
class GameObject;
}

// The painting board's eraser button: a tap wipes the whole board to transparent. `hua` (a
// picture laid over the board, say) goes away at the first tap.
class Clearfenbi : public eng::MonoBehaviour {
public:
    // The board, on the sibling named "RawImage_IgnoreUI" when the data names none.
    eng::Ref<Paint> paint;
    eng::Ref<eng::GameObject> hua;

    void Start() override;
    void OnClick();

    static void Reflect(eng::FieldTable<Clearfenbi>& t);
};
