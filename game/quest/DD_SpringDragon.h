#pragma once
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/quest/DD_SpringWaterVessel.h"

// The stone dragon that feeds the den's spring. Its colour (eyes, water picture, the pool's tint
// and the colour parts of its skeleton) switches as a whole; it lasts while the game runs.
class DD_SpringDragon : public eng::MonoBehaviour {
public:
    ENG_NESTED_ENUM(WaterColor, int, blue, pink, green, yellow, purple, rainbow)

    eng::Ref<eng::Armature> UAC;
    eng::Ref<eng::SpriteRenderer> eyeSR, waterSR;
    eng::Ref<DD_SpringWaterVessel> waterVessel;
    // Indexed by WaterColor.
    std::vector<eng::Color> waterColors;
    std::vector<eng::SpriteField> eyeSprs, waterSprs;

    void ChangeSpringColor(WaterColor c);

    static void Reflect(eng::FieldTable<DD_SpringDragon>& t);

private:
    bool HasColour(size_t c) const;
};
