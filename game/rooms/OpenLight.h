#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/SoundType.h"
#include "game/interaction/MyCollButton.h"

// A lamp that switches its light picture (its first child) on a tap. A lamp that starts off
// darkens its scene one step, one that starts on lightens it one step. It carries its collider
// in scene data.
class OpenLight : public MyCollButton {
public:
    SoundType playSound = SoundType::light;
    eng::Ref<eng::SpriteRenderer> light_SR;

    void Start() override;
    void Switch();

    bool isOn() const;

    static void Reflect(eng::FieldTable<OpenLight>& t);
};
