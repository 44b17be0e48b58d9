/*
 * Checks how pieces worn on a doll's head change between their held and worn states, and how far a
 * hanging toy drops below its hook. Each headwear test builds an inactive piece with Piece, fills
 * in its fields, wakes it with Wake and then drives it through EnableColl, where true means worn
 * and false means held. The outcome is read from the piece's renderers, colliders and child
 * objects. The toy test shares only the room and the harness with the others and reads its result
 * from the hook's child.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/Hangtoy.h"
#include "game/interaction/TouShi.h"
#include "game/interaction/TouShi_MianMo.h"
#include "game/interaction/TouShi_WithBackHair.h"
#include "game/interaction/Toy_CustomOriginPoint.h"
#include "tests/game/support/FoodFixture.h"

namespace {

class TouShiTest : public FoodFixture {
protected:
    // A headwear piece with its held and worn colliders and sprites, made inactive so that its
    // fields are set before it wakes.
    template <class T>
    T* Piece(eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create("Piece", parent ? parent : room->transform());
        go->SetActive(false);
        go->AddComponent<eng::SpriteRenderer>()->size = {1, 1};
        go->AddComponent<eng::BoxCollider>()->set_size({1, 1, 0.2f});
        go->AddComponent<eng::BoxCollider>()->set_size({0.5f, 0.5f, 0.2f});
        eng::GameObject* head = eng::GameObject::Create("Head", go->transform());
        head->AddComponent<eng::SpriteRenderer>()->size = {1, 1};
        // The component is added last, so the renderers, both colliders and the Head child exist
        // by the time it wakes.
        return go->AddComponent<T>();
    }
    // Activation wakes the piece with whatever its fields hold then, so tests set backHair,
    // maskHold or canRebuild before calling this.
    void Wake(Goods* g) {
        g->gameObject()->SetActive(true);
        h.Step();
    }
    // Both renderers are tested, here and in HeldLook, so a piece that shows the two looks at
    // once, or neither, passes as neither.
    static bool Worn(TouShi* t) { return t->head_SR->enabled() && !t->hold_SR->enabled(); }
    static bool HeldLook(TouShi* t) { return !t->head_SR->enabled() && t->hold_SR->enabled(); }
    Vessel* HeadOfADoll() {
        eng::GameObject* head = eng::GameObject::Create("TouVessel", room->transform());
        Vessel* v = head->AddComponent<Vessel>();
        v->Mytitle = _MyTitleEnum::characters_Tou;
        return v;
    }
};

TEST_F(TouShiTest, HeadwearSwitchesLooksAndCollidersBetweenHeldAndWorn) {
    TouShi* hat = Piece<TouShi>();
    Wake(hat);
    EXPECT_TRUE(HeldLook(hat));
    EXPECT_TRUE(hat->this_Coll()->enabled());
    EXPECT_FALSE(hat->tou_Coll->enabled());
    hat->EnableColl(true);
    EXPECT_TRUE(Worn(hat));
    EXPECT_FALSE(hat->this_Coll()->enabled());
    EXPECT_TRUE(hat->tou_Coll->enabled());
    hat->EnableColl(false);
    EXPECT_TRUE(HeldLook(hat));
    // The hat is in its held state here, so this_Coll is the collider that has to go off while
    // tou_Coll stays off.
    hat->SetCanDrag(false);
    EXPECT_FALSE(hat->this_Coll()->enabled() || hat->tou_Coll->enabled());

    // Authored on a head, a piece starts in its worn look.
    TouShi* onHead = Piece<TouShi>(HeadOfADoll()->transform());
    Wake(onHead);
    EXPECT_TRUE(Worn(onHead));
}

TEST_F(TouShiTest, AWigShowsItsBackPartOnlyWhileWorn) {
    TouShi_WithBackHair* wig = Piece<TouShi_WithBackHair>();
    wig->gameObject()->AddComponent<eng::SortingGroup>();
    eng::GameObject* back = eng::GameObject::Create("Back", wig->transform());
    wig->backHair.Reset(back);
    Wake(wig);
    // Both states are reached through EnableColl, so the checks do not rest on what waking happens
    // to set.
    wig->EnableColl(false);
    EXPECT_FALSE(back->activeSelf());
    EXPECT_TRUE(wig->SortingGroup()->enabled());
    wig->EnableColl(true);
    EXPECT_TRUE(back->activeSelf());
    EXPECT_FALSE(wig->SortingGroup()->enabled());
}

TEST_F(TouShiTest, AFaceMaskStaysThreeSecondsFadesInOneAndComesBackTouchable) {
    TouShi_MianMo* mask = Piece<TouShi_MianMo>();
    mask->canRebuild = true;
    eng::GameObject* face = eng::GameObject::Create("MaskInFace", mask->transform());
    face->AddComponent<eng::SpriteRenderer>();
    face->SetActive(false);
    eng::GameObject* hold = eng::GameObject::Create("Hold", mask->transform());
    mask->maskHold.Reset(hold);
    Wake(mask);
    // Taken after waking and before the move to the head: this is the place the mask has to return
    // to.
    const eng::Vector3 start = mask->transform()->localPosition();

    mask->transform()->SetParent(HeadOfADoll()->transform());
    mask->EnableColl(true);
    EXPECT_FALSE(mask->this_Coll()->enabled());
    h.Step();
    EXPECT_TRUE(face->activeSelf());
    EXPECT_FALSE(hold->activeSelf());
    // Time runs from EnableColl(true). With 3 s of full mask and a fade of 1 s, 3.5 s falls about
    // halfway through the fade, hence the wide bounds on alpha.
    h.Advance(3.5f);
    EXPECT_GT(mask->maskInFaceSR->color.a, 0.05f);
    EXPECT_LT(mask->maskInFaceSR->color.a, 0.95f);
    h.Advance(2.5f);
    EXPECT_EQ(mask->transform()->parent(), room->transform());
    EXPECT_TRUE(hold->activeSelf());
    EXPECT_FALSE(face->activeSelf());
    // The alpha must be back at 1 although the face sprite is hidden, or the next wearing would
    // begin with an invisible mask.
    EXPECT_EQ(mask->maskInFaceSR->color.a, 1);
    EXPECT_TRUE(mask->this_Coll()->enabled());
    EXPECT_NEAR(mask->transform()->localPosition().x, start.x, 1e-4);
}

TEST_F(TouShiTest, AToyHangsFourFifthsOfItsHeightBelowTheHook) {
    eng::GameObject* hook = eng::GameObject::Create("Hook", room->transform());
    hook->AddComponent<eng::BoxCollider2D>()->set_size({0.5f, 0.5f});
    eng::GameObject::Create("Point", hook->transform());
    HangVessel* vessel = hook->AddComponent<HangVessel>();
    vessel->pointCount = 1;
    eng::GameObject* go = eng::GameObject::Create("Toy", room->transform());
    eng::SpriteRenderer* sr = go->AddComponent<eng::SpriteRenderer>();
    sr->set_spriteName("Toys/hangtoy");  // a placeholder of the given size
    sr->size = {1, 2};
    go->AddComponent<eng::BoxCollider>()->set_size({0.5f, 0.5f, 0.2f});
    Hangtoy* toy = go->AddComponent<Hangtoy>();
    h.Step();
    EXPECT_EQ(vessel->Mytitle, _MyTitleEnum::hangtoys);
    // The sprite is 2 high and four fifths of that is 1.6, so the hook's Point child must end at
    // local y -1.6.
    vessel->InVessel(toy, {0, 1, 0});
    EXPECT_NEAR(hook->transform()->GetChild(0)->localPosition().y, -1.6f, 1e-4);
}

}  // namespace
