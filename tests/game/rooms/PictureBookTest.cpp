#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/Character.h"
#include "game/rooms/Dragopenbook.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The bedroom's picture book: picked up it opens, often with a figure popping up; put down
// anywhere but in a doll's hand it closes.
namespace {

class PictureBookTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        ShutDoors();
        book = Get<Dragopenbook>("PictureBook/Book");
        ASSERT_NE(book, nullptr);
        floor = book->transform()->position() + eng::Vector3(0, 0.6f, 0);
        Look(book->transform()->position().x);
    }

    // Takes the book with the random source set so that its draw comes out as `draw`; the finger
    // stays down.
    void PickUp(int draw, const eng::Vector3& offGrip = {0, 0, 0}) {
        eng::Random::InitState(SeedDrawing(draw));
        h.PressWorld(0, Grip(book) + offGrip);
        h.Step(2);
    }
    void LetGoOnTheFloor() {
        Bring(Grip(book), floor);
        h.Release(0);
        h.Advance(1);
    }

    // The touch's click sound draws first (one of four clips), then the book.
    static uint32_t SeedDrawing(int draw) {
        for (uint32_t seed = 1;; ++seed) {
            eng::Random::InitState(seed);
            eng::Random::Range(1, 5);
            if (eng::Random::Range(0, Dragopenbook::kDraws) == draw) return seed;
        }
    }

    eng::Transform* Figure() const { return book->transform()->childCount() > 0 ? book->transform()->GetChild(0) : nullptr; }
    std::string Picture() const { return book->spriteRenderer->spriteName(); }

    Dragopenbook* book = nullptr;
    eng::Vector3 floor{0, 0, 0};
};

// A draw below twelve pops up that figure above the book; any other leaves the open book bare.
// Put down on the floor, the book closes and the figure goes.
TEST_F(PictureBookTest, PickedUpItOpensWithTheDrawnFigureAndClosesWhenPutDown) {
    const std::string closed = Picture();
    const struct {
        int draw;
        const char* figure;  // nullptr: none
    } cases[] = {{11, "PictureBook/figure_11"}, {0, "PictureBook/figure_0"}, {12, nullptr}, {19, nullptr}};
    for (const auto& c : cases) {
        PickUp(c.draw);
        EXPECT_EQ(Picture(), "PictureBook/open") << c.draw;
        eng::Transform* figure = Figure();
        if (c.figure) {
            ASSERT_NE(figure, nullptr) << c.draw;
            EXPECT_EQ(figure->gameObject()->GetComponent<eng::SpriteRenderer>()->spriteName(), c.figure);
            EXPECT_NEAR(figure->localPosition().y, Dragopenbook::kFigurePos.y, 1e-4f);
            EXPECT_NEAR(figure->localPosition().x, Dragopenbook::kFigurePos.x, 1e-4f);
        } else {
            EXPECT_EQ(figure, nullptr) << c.draw;
        }
        LetGoOnTheFloor();
        EXPECT_EQ(Picture(), closed) << c.draw;
        EXPECT_EQ(Figure(), nullptr) << c.draw;
    }
}

// Handed to a doll the book stays open with its figure; taken from the doll it draws no new
// figure, and put down on the floor it closes.
TEST_F(PictureBookTest, InADollsHandTheBookStaysOpen) {
    auto dolls = room->gameObject()->GetComponentsInChildren<Character>();
    ASSERT_FALSE(dolls.empty());
    Character* doll = dolls.front();
    Look(doll->transform()->position().x);
    PickUp(3);
    eng::Transform* figure = Figure();
    ASSERT_NE(figure, nullptr);
    Bring(Grip(book), doll->lArm_Hand->HitPointTf()->position());
    h.Release(0);
    h.Advance(1);
    ASSERT_NE(dynamic_cast<CharaHandVessel*>(book->parentVessel.get()), nullptr) << "the doll holds the book";
    EXPECT_EQ(Picture(), "PictureBook/open");
    EXPECT_EQ(Figure(), figure);

    // The doll stands in front of the book's right half: the child takes it by its left edge.
    PickUp(7, eng::Vector3(-0.3f, 0, 0));
    EXPECT_EQ(Figure(), figure) << "the figure showing stays; no new draw";
    floor = doll->transform()->position() + eng::Vector3(2.5f, 0.5f, 0);
    LetGoOnTheFloor();
    EXPECT_EQ(Figure(), nullptr);
    EXPECT_NE(Picture(), "PictureBook/open");
}

}  // namespace
