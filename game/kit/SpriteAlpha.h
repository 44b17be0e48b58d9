#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A glowing picture: `Logo`'s alpha swings between 0.3 and 1 at `Speed` per second, turning at
// each end.
class SpriteAlpha : public eng::MonoBehaviour {
public:
    static constexpr float kLow = 0.3f;
    static constexpr float kHigh = 1;

    eng::Ref<eng::Image> Logo;
    float alpha = 1;
    float Speed = 0.8f;
    bool change = false;

    void Update() override;

    static void Reflect(eng::FieldTable<SpriteAlpha>& t);
};
