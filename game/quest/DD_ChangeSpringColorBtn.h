#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"
#include "game/quest/DD_SpringDragon.h"

// A coloured stone by the spring: a tap gives the spring its colour.
class DD_ChangeSpringColorBtn : public MyCollButton {
public:
    eng::Ref<DD_SpringDragon> springDragon;
    DD_SpringDragon::WaterColor waterColor = DD_SpringDragon::WaterColor::blue;

    void Start() override;

    static void Reflect(eng::FieldTable<DD_ChangeSpringColorBtn>& t);

private:
    eng::Ref<eng::SpriteRenderer> SR;
};
