#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/Toys.h"
#include "game/rooms/TakePicture.h"
#include "tests/game/kit/KitRoomTest.h"

// The party room's photo booth: the shutter flashes and sends photos to the wall's free hooks.
namespace {

class PhotoBoothTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::GameRoom));
        ShutDoors();
        shutter = Get<TakePicture>("PhotoBooth/Shutter");
        wall = Prop("PhotoBooth/PhotoWall");
        ASSERT_TRUE(shutter && wall);
        Look(shutter->transform()->position().x);
    }

    Toys* PhotoOn(const std::string& slot) const {
        eng::Transform* s = wall->Find(slot);
        return s && s->childCount() > 1 ? s->GetChild(1)->gameObject()->GetComponent<Toys>() : nullptr;
    }
    float Flash() const { return shutter->transform()->Find("FlashLight_Small")->GetComponent<eng::SpriteRenderer>()->color.a; }

    TakePicture* shutter = nullptr;
    eng::Transform* wall = nullptr;
};

// One release: the flash goes up in 0.1 s; once it has faded a photo of the booth's render size
// flies to the first hook and hangs there, movable, a second later. A release meanwhile takes none.
TEST_F(PhotoBoothTest, AShotFlashesAndHangsOnePhotoOnTheFirstFreeHook) {
    TapAt(shutter->transform()->position());
    EXPECT_FALSE(shutter->canClick);
    h.Advance(0.07f);
    EXPECT_GT(Flash(), 0.9f) << "the flash is up";
    h.Advance(0.33f);
    TapAt(shutter->transform()->position());
    h.Advance(0.8f);
    Toys* photo = PhotoOn("Slot0");
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(shutter->canClick);
    EXPECT_EQ(PhotoOn("Slot1"), nullptr) << "the release during the shot took no picture";
    const auto& sprite = photo->transform()->Find("Photo")->GetComponent<eng::SpriteRenderer>()->sprite();
    ASSERT_TRUE(sprite && sprite->texture());
    EXPECT_EQ(sprite->texture()->width(), static_cast<int>(shutter->renderTextureSize.x));
    EXPECT_EQ(sprite->texture()->height(), static_cast<int>(shutter->renderTextureSize.y));
    EXPECT_FALSE(photo->canMove) << "still flying";

    h.Advance(1.1f);
    EXPECT_TRUE(photo->canMove);
    EXPECT_TRUE(photo->canTouch);
    EXPECT_EQ(photo->parentVessel.get(), wall->Find("Slot0")->GetComponent<HangVessel>());
}

// The photos fill the hooks in order, passing over the slot kept empty; with every hook taken a
// shot still flashes but makes no photo, and the shutter is ready again once the flash is down.
TEST_F(PhotoBoothTest, PhotosFillTheHooksInOrderAndAFullWallTakesNone) {
    for (int shot = 0; shot < 4; ++shot) {
        TapAt(shutter->transform()->position());
        h.Advance(2.5f);
    }
    EXPECT_NE(PhotoOn("Slot0"), nullptr);
    EXPECT_NE(PhotoOn("Slot1"), nullptr);
    EXPECT_NE(PhotoOn("Slot2"), nullptr);
    EXPECT_EQ(PhotoOn(TakePicture::kUnusedSlot), nullptr);
    EXPECT_EQ(shutter->FreeSlot(), nullptr);
    EXPECT_TRUE(shutter->canClick);
}

}  // namespace
