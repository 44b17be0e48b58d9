/*
 * Drives toggles, sliders, reparented rects and colour tweens through the shared UI fixture,
 * checking the state they leave instead of pixels. Down, Held and Up feed a pointer in screen
 * pixels, where (400, 300) is the centre that the widgets are placed around. Callbacks record into
 * local variables, so a test can tell a change that was announced from one that was silent.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

using namespace eng;
using namespace eng::uitest;

namespace {

using WidgetTest = UiFixture;

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    RectTransform* box = MakeImage("Toggle", nullptr, {0, 0}, {50, 50});
    auto* check = MakeImage("Check", box, {0, 0}, {20, 20})->gameObject()->GetComponent<Image>();
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> changes;
    toggle->onValueChanged.Add([&](bool on) { changes.push_back(on); });

    Down({400, 300});
    Up({400, 300});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(check->tint().a, 0) << "hidden while off";
    // The click has already reported false, so this adds true. The silent change on the next line
    // must add nothing, which leaves two entries.
    toggle->set_isOn(true);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
}

TEST_F(WidgetTest, SliderTakesItsValueFromWhereItIsPressedAndDragged) {
    // A 200 wide track at the centre, 0..10 in whole numbers; the fill stretches to the value.
    RectTransform* track = MakeImage("Slider", nullptr, {0, 0}, {200, 20});
    RectTransform* fillArea = MakeRect("FillArea", track, {0, 0}, {0, 0});
    // Anchors at the corners with no extra size make the area match the track, so the fill's
    // anchors are fractions of the track's width.
    fillArea->set_anchorMin({0, 0});
    fillArea->set_anchorMax({1, 1});
    RectTransform* fill = MakeRect("Fill", fillArea, {0, 0}, {0, 0});
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Starts outside the slider's 0 to 10, so a callback that never ran cannot pass for a value.
    float reported = -1;
    slider->onValueChanged.Add([&](float v) { reported = v; });

    // The track runs from x 300 to 500, so 352 is 52 / 200 = 0.26, or 2.6 of 10, rounded to 3.
    Down({400 - 100 + 52, 300});  // 26% along
    EXPECT_EQ(slider->value(), 3);
    EXPECT_EQ(reported, 3);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    // 103 / 200 of the way is 5.15, rounded to 5.
    Held({400 + 3, 300});  // a drag starts at once, with no threshold
    EXPECT_EQ(slider->value(), 5);
    Held({900, 300});
    EXPECT_EQ(slider->value(), 10) << "clamped at the end";

    slider->direction = SliderDirection::RightToLeft;
    slider->set_value(2);
    // Reversed, the fill hangs from the right end: a value of 2 covers 1 - 0.2 = 0.8 up to 1.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
}

TEST_F(WidgetTest, SpriteInATrayRowKeepsItsPlaceWhenTakenIntoTheWorld) {
    canvas->UpdateCanvas(true);
    RectTransform* row = MakeRect("ScrollRange", canvasObject->transform(), {100, -50}, {300, 100});
    GameObject* doll = GameObject::Create("Doll", row, true);
    doll->AddComponent<SpriteRenderer>();
    doll->rectTransform()->set_anchoredPosition({20, 0});
    const Vector3 before = doll->transform()->position();

    doll->transform()->SetParent(nullptr);
    EXPECT_EQ(doll->transform()->position(), before);
    doll->transform()->set_position({10, 10, 0});  // dragged in the world
    doll->transform()->SetParent(row);
    EXPECT_EQ(doll->transform()->position(), Vector3(10, 10, 0));
    // Reparenting keeps the world position and works out the anchored one anew, here (-490, -240).
    EXPECT_EQ(doll->rectTransform()->anchoredPosition(), Vector2(10 - 500, 10 - 250)) << "row centre at (500, 250)";
}

TEST_F(WidgetTest, GraphicColourTweensRunOnTheFrameClockAndDieWithTheGraphic) {
    auto* image = MakeImage("Image", nullptr, {0, 0}, {10, 10})->gameObject()->GetComponent<Image>();
    DOColor(image, {0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    DOFade(image, 0, 1).SetEase(Ease::Linear);
    // 30 frames are half of the one second tweens, and the tolerance of 0.02 allows for about one
    // frame more or less.
    for (int i = 0; i < 30; ++i) world.Step();
    EXPECT_NEAR(image->color().r, 0.5f, 0.02f);
    // The colour tween's target has alpha 1; had it written alpha as well, the fade would be
    // undone.
    EXPECT_NEAR(image->color().a, 0.5f, 0.02f) << "the fade runs beside the colour tween";
    DestroyImmediate(image->gameObject());
    world.Step();  // the tweens go quietly
    EXPECT_FALSE(DOColor(static_cast<Graphic*>(nullptr), {0, 0, 1, 1}, 1).IsActive()) << "no graphic, no tween";
    EXPECT_FALSE(DOFade(static_cast<Graphic*>(nullptr), 0, 1).IsActive());
}

}  // namespace
