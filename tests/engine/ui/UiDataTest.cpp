/*
 * Loads a menu from scene JSON and uses it as a player would, to show that registered component
 * types, fields and references arrive in working widgets. The fixture supplies the world, the
 * screen and the input, and the constructor registers the UI components before the loader has to
 * look up their names. The test then checks loaded values, clicks the button through injected
 * touches, and finally copies the menu to see what a copy retains.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"

using namespace eng;

namespace {

// A scene file's UI: every registered field and reference kind the widgets use.
const char* kScene = R"({
  "name": "Menu",
  "roots": [
    { "name": "EventSystem", "components": [ { "type": "EventSystem", "pixelDragThreshold": 12 } ] },
    { "name": "Menu",
      "rectTransform": {},
      "components": [
        { "type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 3 },
        { "type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [400, 300],
          "matchWidthOrHeight": 1 },
        { "type": "GraphicRaycaster" } ],
      "children": [
        { "name": "Play", "rectTransform": { "anchoredPosition": [0, 0], "sizeDelta": [100, 40] },
          "components": [ { "type": "Image", "color": [1, 0, 0] }, { "type": "Button", "interactable": true } ],
          "children": [
            { "name": "Label", "rectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
              "components": [ { "type": "Text", "text": "Play", "fontSize": 18, "alignment": "MiddleCenter",
                                "raycastTarget": false } ] } ] },
        { "name": "Scroll", "rectTransform": { "anchoredPosition": [0, -100], "sizeDelta": [200, 60] },
          "components": [
            { "type": "Image" }, { "type": "RectMask2D" },
            { "type": "ScrollRect", "content": "@Menu/Scroll/Row", "vertical": false, "movementType": "Clamped",
              "decelerationRate": 0.2 } ],
          "children": [
            { "name": "Row", "rectTransform": { "sizeDelta": [400, 60] },
              "components": [ { "type": "HorizontalLayoutGroup", "spacing": 4, "padding": { "left": 2 },
                                "childControlWidth": false } ] } ] } ] } ] })";

class UiDataTest : public uitest::UiFixture {
protected:
    UiDataTest() { RegisterUiComponents(ComponentRegistry::Instance()); }
};

// The steps build on each other: the click needs the loaded hierarchy and one world step for the
// canvas scale, and the copy is made from the same root.
TEST_F(UiDataTest, SceneDataBuildsWorkingWidgets) {
    StrictLoading strict;
    // Created before the load so that errors logged while building are counted; a successful
    // return alone would not show them.
    LogCapture log;
    EngineScene* scene = world.CreateScene("Menu");
    // Asserts rather than expects, because the lines below dereference the objects the scene
    // should have created.
    ASSERT_TRUE(SceneLoader::BuildScene(Json::parse(kScene), "Menu.json", *scene)) << log.entries().size();
    EXPECT_EQ(log.ErrorCount(), 0);

    GameObject* root = GameObject::Find("Menu");
    ASSERT_NE(root, nullptr);
    auto* menuCanvas = root->GetComponent<Canvas>();
    EXPECT_EQ(menuCanvas->sortingOrder, 3);
    auto* scroll = GameObject::Find("Menu/Scroll")->GetComponent<ScrollRect>();
    // The ScrollRect names its content by path, and Row is listed after it as a child in the data,
    // so the reference can only be resolved once that child exists.
    EXPECT_EQ(scroll->content.get(), GameObject::Find("Menu/Scroll/Row")->rectTransform());
    EXPECT_EQ(scroll->movementType, MovementType::Clamped);
    // The scene gives padding as an object with just its left side, so this checks a field nested
    // one level down.
    EXPECT_EQ(GameObject::Find("Menu/Scroll/Row")->GetComponent<HorizontalLayoutGroup>()->padding.left, 2);
    auto* label = GameObject::Find("Menu/Play/Label")->GetComponent<Text>();
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    EXPECT_FALSE(label->raycastTarget);

    // Height matched: 600 / 300 doubles everything; the button stands at the screen's centre.
    auto* button = GameObject::Find("Menu/Play")->GetComponent<Button>();
    int clicks = 0;
    // The handler captures the local counter by reference, so it must not be called after this
    // test returns; the steps that raise clicks all lie within it.
    button->onClick.Add([&] { ++clicks; });
    // The scale is read only after a step; the touch below also relies on it.
    world.Step();
    EXPECT_FLOAT_EQ(menuCanvas->scaleFactor, 2);
    // At scale 2 the button reaches 100 pixels either side of the centre, so 90 hits it; unscaled
    // it would reach only 50. The label stretched over the button is no raycast target, which
    // leaves the hit to the button's own image.
    input->InjectDown(1, {400 + 90, 300});  // 45 canvas units right: inside the 100 wide button
    world.Step();
    // Press and release fall in separate steps at the same point, so they make one click and no
    // drag.
    input->InjectUp(1);
    world.Step();
    EXPECT_EQ(clicks, 1);
    // The fixture has created an event system of its own, so this also expects the current one to
    // carry the scene's threshold.
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold, 12);

    // A copy keeps the serialised fields.
    GameObject* copy = Instantiate(root);
    EXPECT_EQ(copy->GetComponent<Canvas>()->sortingOrder, 3);
    EXPECT_EQ(copy->GetComponent<CanvasScaler>()->matchWidthOrHeight, 1);
    // Both sides are looked up from the copy's own transform. A reference still pointing at the
    // original's Row would differ, even though the two have equal fields.
    EXPECT_EQ(copy->transform()->Find("Scroll")->gameObject()->GetComponent<ScrollRect>()->content.get(),
              copy->transform()->Find("Scroll/Row")) << "the reference points into the copy";
}

}  // namespace
