#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class MyCollButton;

// A tap rocks the prop (a rocking chair): out to 15 degrees, two swings to -15 and back, home to 0.
// A tap while it is marked rocking brings it home and clears the mark; a rocking that ended by
// itself keeps the mark, so the tap after it only brings it home.
class ClicktoRock : public eng::MonoBehaviour {
public:
    static constexpr float kAngle = 15;

    bool isplay = false;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void Tapped();

    static void Reflect(eng::FieldTable<ClicktoRock>&) {}

private:
    void RotateTo(float z, float seconds, int loops, std::function<void()> then);

    eng::Tween rock_;
};
