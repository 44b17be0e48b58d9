/*
 * Hands the shared fire step the pie's sprites from both sides of the baking: the cooked ones to
 * work on, and the raw ones to switch off. Both are looked up on the controller's pie board at
 * call time, so a missing board gives an empty list and nothing to hide.
 */
#include "game/quest/CF_A_Fire.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/quest/CF_CookApplePieCtrl.h"

namespace {
eng::SpriteRenderer* SpriteOf(const eng::Ref<eng::GameObject>& go) {
    return go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
}
}  // namespace

void CF_A_Fire::Reflect(eng::FieldTable<CF_A_Fire>& t) { t.Inherit<CF_FireStep>(); }

std::vector<eng::SpriteRenderer*> CF_A_Fire::BakedSprites() const {
    std::vector<eng::SpriteRenderer*> out;
    if (const CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get())
        for (const auto* go : {&pie->mian1_shu, &pie->mian2_shu, &pie->liao})
            if (eng::SpriteRenderer* sr = SpriteOf(*go)) out.push_back(sr);
    return out;
}

// Only the renderers go off; the raw crust's objects stay active.
void CF_A_Fire::Baked() {
    if (const CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get())
        for (const auto* go : {&pie->mian1_sheng, &pie->mian2_sheng})
            if (eng::SpriteRenderer* sr = SpriteOf(*go)) sr->set_enabled(false);
}
