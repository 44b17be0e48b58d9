#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_FireStep.h"

// The oven fire of the apple pie: the baked crust and filling fade in over the raw crust.
class CF_A_Fire : public CF_FireStep {
public:
    static void Reflect(eng::FieldTable<CF_A_Fire>& t);

private:
    std::vector<eng::SpriteRenderer*> BakedSprites() const override;
    void Baked() override;
};
