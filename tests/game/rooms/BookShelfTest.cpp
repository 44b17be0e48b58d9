#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/Character.h"
#include "game/rooms/BookToy.h"
#include "game/rooms/CustomTitleTarget.h"
#include "tests/game/kit/KitRoomTest.h"
#include "tests/game/support/PropPlay.h"

// The bedroom's book shelf: a story book that opens in a doll's hand, and the shelf that
// tells when its own book comes and goes.
namespace {

class BookShelfTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::BedRoom));
        ShutDoors();
        shelf = Get<Vessel>("BookShelf");
        book = Get<BookToy>("BookShelf/StoryBook");
        ASSERT_TRUE(shelf && book);
        picture = book->GetComponent<eng::SpriteRenderer>();
        closedSize = book->this_Coll()->size();
        Look(shelf->transform()->position().x);
        h.Step(2);
        ASSERT_EQ(book->parentVessel.get(), shelf) << "the book starts on its shelf";
        Get<CustomTitleTarget>("BookShelf")->isTitleIn.Add([this](bool in) { reports.push_back(in); });
    }

    // The doll that stands in the room.
    Character* Doll() const { return room->gameObject()->GetComponentInChildren<Character>(); }

    bool Open() const { return picture->spriteName() == book->openBookSpr.name; }

    Vessel* shelf = nullptr;
    BookToy* book = nullptr;
    eng::SpriteRenderer* picture = nullptr;
    eng::Vector3 closedSize{0, 0, 0};
    std::vector<bool> reports;
};

// Taken off the shelf and laid back on it, the book stays closed; the shelf reports it out and in.
TEST_F(BookShelfTest, ABookLaidOnTheShelfStaysClosedAndTheShelfReportsIt) {
    Carry(Grip(book), Above(shelf));
    h.Advance(0.5f);
    EXPECT_EQ(book->parentVessel.get(), shelf);
    EXPECT_FALSE(Open());
    EXPECT_EQ(reports, (std::vector<bool>{false, true}));

    // An item without the shelf's tag comes and goes unreported.
    Goods* teddy = Get<Goods>("ToyCorner/Teddy");
    ASSERT_TRUE(teddy);
    Look(teddy->transform()->position().x);
    Carry(Grip(teddy), Above(shelf));
    h.Advance(0.5f);
    ASSERT_EQ(teddy->parentVessel.get(), shelf);
    EXPECT_EQ(reports.size(), 2u);
}

// In a doll's hand the book opens and its touch box grows to the open picture; taken from the
// hand and laid on the shelf it closes with the box it had.
TEST_F(BookShelfTest, InADollsHandTheBookOpensAndItsTouchBoxFitsTheOpenPicture) {
    Character* doll = Doll();
    ASSERT_TRUE(doll);
    CharaHandVessel* hand = doll->lArm_Hand.get();
    ASSERT_TRUE(hand);
    Carry(Grip(book), hand->HitPointTf()->position());
    h.Advance(0.5f);
    ASSERT_TRUE(dynamic_cast<CharaHandVessel*>(book->parentVessel.get())) << "the doll holds it";
    EXPECT_TRUE(Open());
    const eng::Vector3 size = book->this_Coll()->size();
    EXPECT_NEAR(size.x, book->openBookSize.x, 0.02f);
    EXPECT_NEAR(size.y, book->openBookSize.y, 0.02f);
    EXPECT_NEAR(size.z, 1, 1e-4f);

    Carry(Grip(book), Above(shelf));
    h.Advance(0.5f);
    EXPECT_EQ(book->parentVessel.get(), shelf);
    EXPECT_FALSE(Open());
    EXPECT_NEAR(book->this_Coll()->size().x, closedSize.x, 1e-4f);
    EXPECT_NEAR(book->this_Coll()->size().y, closedSize.y, 1e-4f);
    EXPECT_NEAR(book->this_Coll()->center().x, 0, 1e-4f);
    EXPECT_NEAR(picture->drawnSize().x, closedSize.x, 1e-4f) << "drawn closed again";
}

}  // namespace
