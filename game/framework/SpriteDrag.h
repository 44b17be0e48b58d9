#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class SpriteRenderer;
}

namespace Util {

// A sprite dragged with the mouse: pressed inside its box it follows the pointer, plus offset, at z 0.
class SpriteDrag : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<SpriteDrag>& t);

    bool isDrag = false;
    eng::Vector2 offset{0, 0};

    void Start() override;
    void Update() override;

private:
    eng::Ref<eng::SpriteRenderer> SR;
};

}  // namespace Util
