#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "game/kit/UI_Control_ScrollFlow.h"
#include "game/kit/UI_Control_ScrollFlow_Item.h"
#include "tests/game/kit/KitRoomTest.h"

// The living room's photo album, a cover-flow carousel on the wall with the big frame above it.
class PhotoAlbumTest : public KitRoomTest {
protected:
    UI_Control_ScrollFlow* flow = nullptr;
    std::vector<std::string> ended;
    std::vector<eng::Ref<UI_Control_ScrollFlow_Item>> restingItems;
    std::vector<float> restingV;

    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Keting));
        flow = Get<UI_Control_ScrollFlow>("PhotoAlbum/Pages/Flow");
        ASSERT_NE(flow, nullptr);
        h.Advance(2.5f);  // past the opening spin
        ASSERT_FALSE(flow->_anim);
        flow->MoveEnd.Add([this](UI_Control_ScrollFlow_Item* item) { ended.push_back(item->gameObject()->name()); });
        restingItems = flow->Items;
        for (const auto& item : flow->Items) restingV.push_back(item->v);
    }

    // Puts every picture back where the opening spin left it.
    void BackToRest() {
        flow->Items = restingItems;
        for (size_t i = 0; i < restingItems.size(); ++i) {
            restingItems[i]->v = restingV[i];
            restingItems[i]->Drag(0);
        }
        ended.clear();
    }

    UI_Control_ScrollFlow_Item* Photo(const std::string& name) {
        return Get<UI_Control_ScrollFlow_Item>("PhotoAlbum/Pages/Flow/Items/Photo_" + name);
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& item : flow->Items) names.push_back(item->gameObject()->name().substr(6));
        return names;
    }
    std::string Centre() const { return flow->Current ? flow->Current->gameObject()->name().substr(6) : ""; }
    std::string Framed() {
        const eng::Image* picture = Get<eng::Image>("PhotoAlbum/Pages/Frame/Picture");
        return picture && picture->sprite() ? picture->sprite()->name() : "";
    }

    // A drag by dv along the flow in one step, as the event system delivers it.
    void DragBy(float dv) {
        eng::PointerEventData data;
        data.position = {500, 300};
        flow->OnBeginDrag(data);
        data.delta = {dv * flow->Width, 0};
        data.position += data.delta;
        flow->OnDrag(data);
        flow->OnEndDrag(data);
    }
};

// The opening spin turns the album five places, ending with the first photo in the middle and in
// the frame; every photo rests on a grid place and the middle one is drawn over its neighbours.
TEST_F(PhotoAlbumTest, OpensWithTheFirstPhotoInTheMiddleAndInTheFrame) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"boat", "house", "cat", "dog", "duck", "fish", "rainbow"}));
    for (size_t i = 0; i < flow->Items.size(); ++i)
        EXPECT_NEAR(flow->Items[i]->v, 0.1f + 0.2f * static_cast<float>(i), 1e-4f) << i;
    EXPECT_EQ(Centre(), "cat");
    EXPECT_EQ(Framed(), "KitArt/photo_cat");
    UI_Control_ScrollFlow_Item* cat = Photo("cat");
    EXPECT_NEAR(cat->transform()->localPosition().x, 0, 0.01f);
    EXPECT_NEAR(cat->sv, flow->MaxScale, 1e-4f) << "full size in the middle";
    EXPECT_NEAR(cat->img->color().a, 1, 1e-4f);
    EXPECT_LT(Photo("dog")->sv, cat->sv);
    EXPECT_EQ(Photo("rainbow")->img->color().a, 0) << "past the visible band it is not shown";
    for (const char* side : {"house", "dog"})
        EXPECT_LT(Photo(side)->transform()->GetSiblingIndex(), cat->transform()->GetSiblingIndex()) << side;
}

// A release snaps to the next grid place in the drag's direction; pictures that leave one end come
// back at the other, and the first one is never moved to the front.
TEST_F(PhotoAlbumTest, ReleasesSnapInTheDragsDirectionAndWrapAtTheEnds) {
    struct Case {
        const char* name;
        float drag;
        float snap;
        std::vector<std::string> order;  // after the drag, before the snap
        const char* centre;              // once the snap has ended
    };
    const std::vector<Case> cases = {
        {"a little to the right goes one place on", 0.05f, 0.15f,
         {"rainbow", "boat", "house", "cat", "dog", "duck", "fish"}, "house"},
        {"a little to the left goes one place back", -0.05f, -0.15f,
         {"boat", "house", "cat", "dog", "duck", "fish", "rainbow"}, "dog"},
        {"exactly one place to the right still goes one more", 0.2f, 0.2f,
         {"fish", "rainbow", "boat", "house", "cat", "dog", "duck"}, "boat"},
        {"past the left end the leaving ones go behind the last", -0.25f, -0.15f,
         {"house", "cat", "dog", "duck", "fish", "rainbow", "boat"}, "duck"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackToRest();
        DragBy(c.drag);
        EXPECT_EQ(Order(), c.order);
        EXPECT_TRUE(flow->_anim);
        EXPECT_NEAR(flow->AddV, c.snap, 1e-4f);
        // 0.5 v a second.
        h.Advance(std::abs(c.snap) / UI_Control_ScrollFlow::kSnapSpeed + 0.05f);
        EXPECT_FALSE(flow->_anim);
        EXPECT_EQ(Centre(), c.centre);
        ASSERT_EQ(ended, std::vector<std::string>{"Photo_" + std::string(c.centre)});
        EXPECT_EQ(Framed(), "KitArt/photo_" + std::string(c.centre));
        for (const auto& item : flow->Items) {
            const float places = (item->v - 0.1f) / 0.2f;
            EXPECT_NEAR(places, std::round(places), 1e-3f) << item->gameObject()->name() << " rests on a place";
        }
    }
}

// A long drag to the right moves every picture at or past the far end before the first; the first
// keeps its place in the flow.
TEST_F(PhotoAlbumTest, TheFirstPictureIsNeverMovedToTheFront) {
    UI_Control_ScrollFlow_Item* first = flow->Items.front().get();
    const float v = first->v;
    DragBy(1);
    EXPECT_NEAR(first->v, v + 1, 1e-4f) << "it moved with the drag, not to the front";
    EXPECT_EQ(flow->Items.back().get(), first);
    for (size_t i = 1; i < flow->Items.size(); ++i) EXPECT_LT(flow->Items[i - 1]->v, flow->Items[i]->v);
}

// A tap on a picture at the side brings it to the middle and into the frame; a drag is no tap.
TEST_F(PhotoAlbumTest, ATapBringsAPictureToTheMiddle) {
    UI_Control_ScrollFlow_Item* dog = Photo("dog");
    const eng::Vector3 at = dog->transform()->position();
    TapAt(at);
    h.Advance(0.5f);
    EXPECT_EQ(Centre(), "dog");
    EXPECT_NEAR(dog->v, 0.5f, 1e-4f);
    EXPECT_EQ(ended, std::vector<std::string>{"Photo_dog"});
    EXPECT_EQ(Framed(), "KitArt/photo_dog");
    EXPECT_NEAR(dog->transform()->localPosition().x, 0, 0.01f);

    // A real finger drag to the left turns the album by a place or more and it settles on the grid.
    ended.clear();
    const eng::Vector3 from = dog->transform()->position();
    h.PressWorld(0, from);
    h.Step(2);
    for (int i = 1; i <= 10; ++i) {
        h.MoveWorld(0, from + eng::Vector3(-0.08f * static_cast<float>(i), 0, 0));
        h.Step();
    }
    h.Release(0);
    h.Advance(1);
    EXPECT_FALSE(flow->_anim);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NE(ended.front(), "Photo_dog") << "the drag moved another picture to the middle";
    EXPECT_EQ(Framed(), "KitArt/photo_" + Centre());
}
