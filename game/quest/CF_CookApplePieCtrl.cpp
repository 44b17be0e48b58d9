/*
 * Runs the pie recipe as a chain of callbacks, in which each step's completion shows the next. Two
 * links are board changes instead: after kneading, ToAppleBoard brings in the apples and then
 * shows the knife; after cutting, BackToPie reverses that and shows the bowl. Steps reach this
 * object through its instance to get the boards and the pouring area.
 */
#include "game/quest/CF_CookApplePieCtrl.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/SceneProperty.h"
#include "game/quest/CF_A_Butter.h"
#include "game/quest/CF_A_Cherry.h"
#include "game/quest/CF_A_CutHand.h"
#include "game/quest/CF_A_Fire.h"
#include "game/quest/CF_A_Flour.h"
#include "game/quest/CF_A_PutApple.h"
#include "game/quest/CF_A_Sugar.h"
#include "game/quest/CF_A_Zhua.h"
#include "game/quest/CF_Recipe.h"
#include "game/quest/CF_Step.h"

void CF_CookApplePieCtrl::Reflect(eng::FieldTable<CF_CookApplePieCtrl>& t) {
    t.Field("piePlace", &CF_CookApplePieCtrl::piePlace)
        .Field("applePlace", &CF_CookApplePieCtrl::applePlace)
        .Field("applePieces", &CF_CookApplePieCtrl::applePieces)
        .Field("allFinPar", &CF_CookApplePieCtrl::allFinPar)
        .Field("stepStarPar", &CF_CookApplePieCtrl::stepStarPar)
        .Field("flour", &CF_CookApplePieCtrl::flour)
        .Field("sugar", &CF_CookApplePieCtrl::sugar)
        .Field("butter", &CF_CookApplePieCtrl::butter)
        .Field("zhua", &CF_CookApplePieCtrl::zhua)
        .Field("cutHand", &CF_CookApplePieCtrl::cutHand)
        .Field("putApple", &CF_CookApplePieCtrl::putApple)
        .Field("fire", &CF_CookApplePieCtrl::fire)
        .Field("cherry", &CF_CookApplePieCtrl::cherry);
}

void CF_CookApplePieCtrl::Start() {
    using CF_Step::Show;
    using CF_Step::WhenDone;
    // The whole order lives in these hooks, so moving or adding a step means relinking both of its
    // neighbours.
    Show(flour.get());
    WhenDone(flour, this, [this] { Show(sugar.get()); });
    WhenDone(sugar, this, [this] { Show(butter.get()); });
    WhenDone(butter, this, [this] { Show(zhua.get()); });
    WhenDone(zhua, this, [this] { ToAppleBoard(); });
    WhenDone(cutHand, this, [this] { BackToPie(); });
    WhenDone(putApple, this, [this] { Show(fire.get()); });
    WhenDone(fire, this, [this] { Show(cherry.get()); });
    WhenDone(cherry, this, [this] { CF_Recipe::End(this, allFinPar.get(), CookFoodTypes::FoodType::applePie); });
}

void CF_CookApplePieCtrl::PlayStepEffect() { CF_Recipe::PlayStars(stepStarPar.get()); }

// A missing board is passed on as an empty collider reference, so nothing is dereferenced here.
eng::Bounds2D CF_CookApplePieCtrl::DropArea() const {
    return CF_Step::AreaOf(piePlace ? piePlace->dropColl : eng::Ref<eng::BoxCollider2D>{});
}

eng::Bounds2D CF_CookApplePieCtrl::BoardArea() const {
    return CF_Step::AreaOf(piePlace ? piePlace->coll2D : eng::Ref<eng::BoxCollider2D>{});
}

// The boards change places with the game's default ease, as every unset move does.
void CF_CookApplePieCtrl::ToAppleBoard() {
    // With either board missing the chain stops here, since the knife is shown only when the slide
    // ends.
    if (!piePlace || !applePlace) return;
    const float w = SceneProperty::Instance()->HalfScreenWidth_World();
    eng::DOMoveX(piePlace->transform(), -w - kBoardMargin, kBoardSeconds);
    eng::Transform* board = applePlace->transform();
    // This has to be read before the board is set aside, as it is where the slide ends. With a
    // half width of 9 the apple board starts at x 14 and comes in to boardX, while the pie board
    // leaves for -14.
    const float boardX = board->position().x;
    MyUtil::SetX(board, w + kBoardMargin);
    board->gameObject()->SetActive(true);
    eng::DOMoveX(board, boardX, kBoardSeconds).OnComplete([this] {
        piePlace->gameObject()->SetActive(false);
        CF_Step::Show(cutHand.get());
    });
}

void CF_CookApplePieCtrl::BackToPie() {
    if (!piePlace || !applePlace) return;
    const float w = SceneProperty::Instance()->HalfScreenWidth_World();
    piePlace->gameObject()->SetActive(true);
    // The pie board returns to a fixed world x of 0, not to a remembered place.
    eng::DOMoveX(piePlace->transform(), 0, kBoardSeconds);
    // Moving the parent leaves the bowl's local position alone, which the bowl takes as its rest
    // place. The move lasts 0.8 seconds, so it is over before the 1-second board slide ends and
    // the bowl is shown.
    if (putApple) eng::DOMoveX(putApple->transform()->parent(), 4.5f, 0.8f);
    eng::DOMoveX(applePlace->transform(), w + kBoardMargin, kBoardSeconds).OnComplete([this] {
        applePlace->gameObject()->SetActive(false);
        CF_Step::Show(putApple.get());
    });
}
