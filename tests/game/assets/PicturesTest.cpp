/*
 * Draws sprites and a UI image by their shipped names and judges the frame by its colours: how
 * many there are and which one is most common. The fixture runs the engine harness with offscreen
 * pixels; Sprite places a named sprite at the origin, and LookAtCentre steps a frame and sums up
 * its middle. A real picture has many colours, a labelled box few, and the tests set their limits
 * on either side of that gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

// Shipped sprite names drawn for real, headless: each is its colour picture, not a labelled box.
namespace {

using eng::Color;

// 400 x 200 pixels, a camera seeing 10 units high: 20 pixels a unit, black behind.
class PicturesTest : public ::testing::Test {
protected:
    // Static because the constructor calls it to build h, before the fixture itself is complete.
    static eng::testing::HarnessOptions Options() {
        eng::testing::HarnessOptions o;
        o.offscreenPixels = true;
        o.width = 400;
        o.height = 200;
        return o;
    }

    PicturesTest() : h(Options()) {
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform()->set_position({0, 0, -10});
        camera = cam->AddComponent<eng::Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::Black();
    }

    // Checked here and not in the constructor, where ASSERT cannot be used; a fatal failure in
    // SetUp also keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(h.engine().render().ok()) << h.engine().render().error(); }

    // The size is in world units: 6 gives 120 pixels, just filling the square that LookAtCentre
    // samples.
    eng::SpriteRenderer* Sprite(const std::string& name, float size) {
        auto* sr = eng::GameObject::Create(name)->AddComponent<eng::SpriteRenderer>();
        sr->set_spriteName(name);
        sr->size = {size, size};
        return sr;
    }

    // What a 120 x 120 pixel square in the middle of the frame holds: how many colours (3 bits
    // a channel) and the most common one that is not the black background.
    struct Look {
        int colours = 0;
        Color dominant;
    };
    // Steps a frame first, so objects made just before the call are in the picture.
    Look LookAtCentre() {
        h.Step();
        eng::Texture2D frame(1, 1);
        EXPECT_TRUE(h.engine().render().ReadScreen(frame));
        std::map<int, int> bins;
        std::map<int, Color> sample;
        for (int y = 40; y < 160; ++y)
            for (int x = 140; x < 260; ++x) {
                const Color c = frame.GetPixel(x, y);
                // The factor 7.99 keeps a full channel at 7 where 8 would spill into the next
                // one's bits. For example (1, 0.5, 0) gives 7 * 64 + 3 * 8 + 0 = 472.
                const int bin = static_cast<int>(c.r * 7.99f) * 64 + static_cast<int>(c.g * 7.99f) * 8 + static_cast<int>(c.b * 7.99f);
                ++bins[bin];
                // Keeps the last pixel seen in each bin, a colour really drawn and not an average,
                // so it may differ from others in the bin by up to about 0.125 a channel.
                sample[bin] = c;
            }
        Look look;
        look.colours = static_cast<int>(bins.size());
        int best = 0;
        // Bin 0 holds everything with all channels below about 0.125, so very dark parts of a
        // picture are passed over along with the background. It still counts towards colours. On a
        // tie the lower bin wins.
        for (const auto& [bin, count] : bins)
            if (bin != 0 && count > best) best = count, look.dominant = sample[bin];
        return look;
    }

    eng::testing::Harness h;
    eng::Camera* camera = nullptr;
};

bool Near(const Color& a, const Color& b, float tolerance) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

TEST_F(PicturesTest, ShippedSpritesDrawAsManyColouredPicturesInTheirOwnColours) {
    struct Case {
        const char* name;
        Color dominant;  // within 0.2 a channel
    } cases[] = {
        {"CharacterArt/huli/head", {0.95f, 0.55f, 0.15f}},  // the fox's orange
        {"FoodArt/Apple", {0.85f, 0.15f, 0.15f}},           // red
        {"RoomArt/BedRoom/bed", {0.0f, 0.0f, 0.0f}},        // (colours only: a bed has no one colour)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SpriteRenderer* sr = Sprite(c.name, 6);
        ASSERT_NE(sr->sprite()->picture(), nullptr);
        const Look look = LookAtCentre();
        // A labelled box is one fill, its outline and text blended into it: a handful of bins.
        EXPECT_GT(look.colours, 30);
        // An all zero colour in the table means that the dominant colour is not checked.
        if (c.dominant.r + c.dominant.g + c.dominant.b > 0) {
            EXPECT_TRUE(Near(look.dominant, c.dominant, 0.2f))
                << look.dominant.r << " " << look.dominant.g << " " << look.dominant.b;
        }
        // The sprite has to be gone before the next case, which is drawn in the same place and
        // would be mixed with it.
        eng::Destroy(sr->gameObject());
        h.Step();
    }
}

TEST_F(PicturesTest, ARoomCardShowsThePictureOfItsRoomOnTheRoomsWallColour) {
    auto* canvasObject = eng::GameObject::Create("Canvas", nullptr, true);
    canvasObject->AddComponent<eng::Canvas>()->renderMode = eng::RenderMode::ScreenSpaceOverlay;
    auto* card = eng::GameObject::Create("SceneSpr", canvasObject->transform(), true);
    // At 120 x 120 in the middle of the canvas the card fills the sampled square.
    card->rectTransform()->set_sizeDelta({120, 120});
    auto* image = card->AddComponent<eng::Image>();
    image->set_spriteName("Cards/BedRoom");
    ASSERT_NE(image->sprite()->picture(), nullptr);
    const Look look = LookAtCentre();
    EXPECT_GT(look.colours, 30);
    // About (0.81, 0.89, 0.97). The tolerance below, 0.06, is far tighter than the 0.2 used for
    // the sprites, since a wall is one flat colour.
    const Color wall{0xcf / 255.0f, 0xe3 / 255.0f, 0xf7 / 255.0f};
    EXPECT_TRUE(Near(look.dominant, wall, 0.06f)) << look.dominant.r << " " << look.dominant.g << " " << look.dominant.b;
}

TEST_F(PicturesTest, PicturesAndLabelledBoxesInARowDrawInOneBatch) {
    // One name has no picture and falls back to a labelled box; it sits between the others so that
    // a switch of texture there would split the batch.
    for (const char* name : {"FoodArt/Apple", "FoodArt/Banana", "no/such_picture", "RoomArt/BedRoom/bed"}) Sprite(name, 1);
    h.Step();
    EXPECT_EQ(h.engine().render().lastBatchCount(), 1);
}

TEST_F(PicturesTest, WithoutTheEmojiFontPlaceholdersKeepTheirLabelledBoxesAndOneLogLine) {
    // Must come before the sprites are made, as their pictures are looked up by name from then on.
    eng::PictureCache::UseFont("/nonexistent/NotoColorEmoji.ttf");
    eng::SpriteRenderer* apple = Sprite("FoodArt/Apple", 6);
    // x 8 is 160 pixels right of the centre, outside the sampled square. This second sprite is
    // there to show that the log line is not repeated.
    Sprite("FoodArt/Banana", 1)->transform()->set_position({8, 0, 0});
    EXPECT_EQ(apple->sprite()->picture(), nullptr);
    EXPECT_EQ(h.log().Count("install fonts-noto-color-emoji"), 1);
    const Look look = LookAtCentre();
    EXPECT_LT(look.colours, 20);
}

}  // namespace
