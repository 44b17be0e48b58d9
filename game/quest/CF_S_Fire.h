#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "game/quest/CF_FireStep.h"

// The grill fire of the steak: the cooked meat fades in and the raw meat goes.
class CF_S_Fire : public CF_FireStep {
public:
    static void Reflect(eng::FieldTable<CF_S_Fire>& t);

private:
    std::vector<eng::SpriteRenderer*> BakedSprites() const override;
    void Baked() override;
};
