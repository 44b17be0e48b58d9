/*
 * Checks a pool that lets items slide in, sink, bob and take a tint below the water line. SetUp
 * builds the pool, Box makes items of a chosen height, and Deck puts a receptor on an item so that
 * another can ride on it. Items go in through InVessel and out through GetOutVessel, and the tests
 * read their positions, tweens, material and property block in between. Tint belongs to the stay
 * in the water: it comes with entry, passes on to riders and has to be gone after leaving.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/WaterVessel.h"
#include "tests/game/support/FoodFixture.h"

namespace {

class WaterVesselTest : public FoodFixture {
protected:
    void SetUp() override {
        FoodFixture::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Pool", room->transform());
        go->transform()->set_position({0, -1, 0});
        go->AddComponent<eng::BoxCollider2D>()->set_size({10, 1});
        water = go->AddComponent<WaterVessel>();
        water->Mytitle = _MyTitleEnum::groundVessel;
        water->putInEase.reset();
        water->maskColor = eng::Color(0, 0.4f, 1, 1);
    }

    // A box of the given height, dropped from local (x, y) of the pool; returns its landing local y.
    Goods* Box(float height, const eng::Vector3& at) {
        eng::GameObject* go = eng::GameObject::Create("Box", room->transform());
        go->transform()->set_position(at);
        go->AddComponent<eng::SpriteRenderer>()->size = {1, height};
        go->AddComponent<eng::BoxCollider>()->set_size({1, height, 0.2f});
        return go->AddComponent<Goods>();
    }

    // A receptor on top of an item: what is put there rides on it.
    static Vessel* Deck(Goods* floater) {
        eng::GameObject* go = eng::GameObject::Create("Deck", floater->transform());
        go->transform()->set_localPosition({0, 0.3f, 0});
        go->AddComponent<eng::BoxCollider2D>()->set_size({1, 0.4f});
        auto* deck = go->AddComponent<Vessel>();
        deck->Mytitle = _MyTitleEnum::rock;
        return deck;
    }

    // The material and the mask flag are both required, and the flag is read back from the
    // renderer, so the check covers what is really drawn with and not just what the item stores.
    static bool Tinted(const Goods* g) {
        eng::MaterialPropertyBlock block;
        g->this_SR->GetPropertyBlock(block);
        return g->this_SR->sharedMaterial() == WaterVessel::WaterMat() && block.GetFloat("_IfMask") == 1;
    }

    static float Line(const Goods* g) {
        eng::MaterialPropertyBlock block;
        g->this_SR->GetPropertyBlock(block);
        return block.GetFloat("_MaskThreshold");
    }

    WaterVessel* water = nullptr;
};

TEST_F(WaterVesselTest, ItemsSlideInSinkByTheirOwnDepthAndOnlyShallowOnesBob) {
    struct Case {
        float height;
        float sink;
        bool bobs;
    };
    const Case cases[] = {{1, 0.6f, true}, {3, 0.8f, false}};
    float x = -3;
    for (const Case& c : cases) {
        Goods* box = Box(c.height, {x, 1, 0});
        x += 5;
        h.Step();
        // x has already moved on by 5, so this is 0.5 to the right of where the box was made: -2.5
        // for the first box and 2.5 for the second.
        const eng::Vector3 drop{x - 4.5f, 1, 0};
        // The landing height is asked for before the box goes in; the sink depth is then measured
        // down from it, 0.6 for the box of height 1 and 0.8 for that of height 3.
        const float landed = water->GetEndPosInVessel(box, drop).y;
        water->InVessel(box, drop);
        h.Advance(0.85f);
        EXPECT_NEAR(box->transform()->localPosition().y, landed - c.sink, 0.01f) << c.height;
        // The start values lie far outside the pool, so the first frame replaces both. The spread
        // over 150 frames is the full travel of the bobbing, 0.1, or 0 for a box that lies still.
        float top = -100, bottom = 100;
        for (int frame = 0; frame < 150; ++frame) {
            h.Step();
            top = std::max(top, box->transform()->localPosition().y);
            bottom = std::min(bottom, box->transform()->localPosition().y);
        }
        EXPECT_NEAR(top - bottom, c.bobs ? 0.1f : 0, 0.01f) << c.height;
    }
}

TEST_F(WaterVesselTest, BelowTheLineIsTintedUntilTheItemLeavesAndTheFirstSecondIsSilent) {
    Goods* first = Box(1, {0, 1, 0});
    Goods* later = Box(1, {2, 1, 0});
    int heard = 0;
    h.Step();
    water->InVessel(first);
    h.Advance(1.5f);
    // The listener is added 1.5 s after the first box went in, so the single call counted belongs
    // to the later one.
    water->onInWater.Add([&](Goods*) { ++heard; });
    water->InVessel(later);
    h.Advance(1);
    EXPECT_EQ(heard, 1);

    const eng::SpriteRenderer* sr = first->this_SR.get();
    EXPECT_EQ(sr->sharedMaterial(), WaterVessel::WaterMat());
    eng::MaterialPropertyBlock block;
    sr->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_IfMask"), 1);
    EXPECT_EQ(block.GetColor("_MaskColor"), eng::Color(0, 0.4f, 1, 1));
    EXPECT_EQ(block.GetFloat("_AlphaFactor"), 0.5f);
    ASSERT_TRUE(first->mpb());
    EXPECT_GT(block.GetFloat("_MaskThreshold"), -2.0f);

    water->GetOutVessel(first);
    EXPECT_EQ(sr->sharedMaterial(), WaterVessel::SpriteDefaultMat());
    EXPECT_FALSE(first->mpb());
    // A vertical tween of 1 s must not outlive the stay in the water, or it would go on moving an
    // item that has been taken out.
    EXPECT_FALSE(first->moveY_Tween.IsActive() && first->moveY_Tween.Duration() == 1);
}

TEST_F(WaterVesselTest, ADropFromTwoAboveAndOneAsideSlidesForAFifthAndFallsForAboutPointTwoEight) {
    Goods* box = Box(1, {0, 0, 0});
    h.Step();
    // Put it where the landing point lies, then lift it 2 and move it 1 aside.
    water->InVessel(box);
    h.Advance(2);
    water->GetOutVessel(box);
    box->KillTweens();
    h.Step();
    // The landing point is in the pool's local space, which is why it can be used with
    // set_localPosition once InVessel has put the box under the pool again.
    const eng::Vector3 end = water->GetEndPosInVessel(box, box->transform()->position());
    water->InVessel(box, box->transform()->position());
    box->transform()->set_localPosition(end + eng::Vector3(1, 2, 0));
    // Called directly so that the durations come from the offset just set: 1 aside gives 0.2 s,
    // and 2 above gives sqrt(2) * 0.2, about 0.283 s.
    water->HowDoInVessel(box, box->transform()->position());
    EXPECT_NEAR(box->moveX_Tween.Duration(), 0.2f, 1e-4);
    EXPECT_NEAR(box->moveY_Tween.Duration(), std::sqrt(2.0f) * 0.2f, 1e-3);
}

TEST_F(WaterVesselTest, WhatRidesOnAFloaterTakesItsTintAndLosesItWithIt) {
    Goods* raft = Box(0.6f, {0, 1, 0});
    Goods* duck = Box(0.4f, {3, 1, 0});
    Vessel* dry = Deck(Box(0.5f, {-4, 1, 0}));
    h.Step();
    water->InVessel(raft);
    h.Advance(1.5f);
    ASSERT_TRUE(raft->mpb());
    // The deck is added once the raft is tinted, so the duck's tint can only come from the raft at
    // the moment it is put on.
    Vessel* deck = Deck(raft);

    dry->InVessel(duck);
    EXPECT_FALSE(Tinted(duck)) << "a receptor out of the water tints nothing";
    dry->GetOutVessel(duck);

    deck->InVessel(duck);
    EXPECT_TRUE(Tinted(duck));
    // Rider and floater share one property block, so their water lines agree; taking the duck off
    // must drop its hold on the block without clearing the raft's tint.
    EXPECT_EQ(duck->mpb(), raft->mpb());
    EXPECT_EQ(Line(duck), Line(raft));
    deck->GetOutVessel(duck);
    EXPECT_FALSE(Tinted(duck)) << "taken off the floater it looks like itself again";
    EXPECT_FALSE(duck->mpb());
    EXPECT_TRUE(Tinted(raft));

    // The duck goes back on because this time it is the raft that leaves: the pool is never told
    // about the duck, yet the duck's tint has to go too.
    deck->InVessel(duck);
    water->GetOutVessel(raft);
    EXPECT_FALSE(Tinted(raft));
    EXPECT_FALSE(Tinted(duck)) << "the rider leaves the water with its floater";
    EXPECT_FALSE(duck->mpb());
}

}  // namespace
