/*
 * Runs the steak recipe as one straight chain: Start shows the meat, each step's completion shows
 * the next, and cai hands over to the recipe's ending. No board change comes between the steps.
 * The pouring and plate areas are worked out from the steak place's colliders at each call.
 */
#include "game/quest/CF_CookSteakCtrl.h"

#include "engine/core/FieldTable.h"
#include "game/quest/CF_Recipe.h"
#include "game/quest/CF_S_Berry.h"
#include "game/quest/CF_S_Cai.h"
#include "game/quest/CF_S_Fire.h"
#include "game/quest/CF_S_Meat.h"
#include "game/quest/CF_S_Spice.h"
#include "game/quest/CF_S_Zhua.h"
#include "game/quest/CF_Step.h"

void CF_CookSteakCtrl::Reflect(eng::FieldTable<CF_CookSteakCtrl>& t) {
    t.Field("steakPlace", &CF_CookSteakCtrl::steakPlace)
        .Field("meat", &CF_CookSteakCtrl::meat)
        .Field("berry", &CF_CookSteakCtrl::berry)
        .Field("spice", &CF_CookSteakCtrl::spice)
        .Field("zhua", &CF_CookSteakCtrl::zhua)
        .Field("fire", &CF_CookSteakCtrl::fire)
        .Field("cai", &CF_CookSteakCtrl::cai)
        .Field("allFinPar", &CF_CookSteakCtrl::allFinPar)
        .Field("stepStarPar", &CF_CookSteakCtrl::stepStarPar);
}

void CF_CookSteakCtrl::Start() {
    using CF_Step::Show;
    using CF_Step::WhenDone;
    // The order is meat, berry, spice, zhua, fire, cai. Each hook names just its successor, so a
    // new step needs the hook before it changed and one of its own added.
    Show(meat.get());
    WhenDone(meat, this, [this] { Show(berry.get()); });
    WhenDone(berry, this, [this] { Show(spice.get()); });
    WhenDone(spice, this, [this] { Show(zhua.get()); });
    WhenDone(zhua, this, [this] { Show(fire.get()); });
    WhenDone(fire, this, [this] { Show(cai.get()); });
    WhenDone(cai, this, [this] { CF_Recipe::End(this, allFinPar.get(), CookFoodTypes::FoodType::steak); });
}

void CF_CookSteakCtrl::PlayStepEffect() { CF_Recipe::PlayStars(stepStarPar.get()); }

// Without a steak place, AreaOf gets an empty collider reference, and the result is whatever it
// gives for that.
eng::Bounds2D CF_CookSteakCtrl::DropArea() const {
    return CF_Step::AreaOf(steakPlace ? steakPlace->dropColl : eng::Ref<eng::BoxCollider2D>{});
}

eng::Bounds2D CF_CookSteakCtrl::BoardArea() const {
    return CF_Step::AreaOf(steakPlace ? steakPlace->coll2D : eng::Ref<eng::BoxCollider2D>{});
}
