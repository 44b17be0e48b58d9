/*
 * Builds a modal alert entirely from code, with no prefab. Show creates a root canvas, a dimming
 * image, a panel with two labels and one button per caption, then attaches the view that holds the
 * callback. Each button passes its own index to Press, which destroys the whole tree and then runs
 * the callback. The caller's function therefore runs at most once.
 */
#include "game/services/StandInAlertView.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AdPictures.h"

namespace {

// Over everything, full-screen ads included, as a native dialog is.
constexpr int kOverEverything = std::numeric_limits<short>::max();
// Positions are offsets from the panel's centre, which reaches 280 up and down. The title covers
// 155 to 245, the message -80 to 140 and the buttons -240 to -120, so the three bands do not
// overlap.
const eng::Vector2 kPanel{1000, 560}, kButton{360, 120};
constexpr float kButtonGap = 60;
const eng::Color kDim{0, 0, 0, 0.5f}, kPanelColour{0.97f, 0.97f, 0.97f, 1}, kButtonColour{0.26f, 0.52f, 0.96f, 1},
    kInk{0.13f, 0.13f, 0.16f, 1};

// Anchoring both corners to the parent's centre makes sizeDelta the actual size and the position
// an offset from that centre.
eng::RectTransform* Box(const std::string& name, eng::Transform* parent, eng::Vector2 size, eng::Vector2 at) {
    eng::RectTransform* rect = eng::GameObject::Create(name, parent, true)->rectTransform();
    rect->set_anchorMin({0.5f, 0.5f});
    rect->set_anchorMax({0.5f, 0.5f});
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
}

eng::Text* Label(const char* name, eng::Transform* parent, const std::string& text, int size, eng::Vector2 box,
                 eng::Vector2 at, const eng::Color& colour) {
    auto* label = Box(name, parent, box, at)->gameObject()->AddComponent<eng::Text>();
    label->set_text(text);
    label->set_fontSize(size);
    label->set_alignment(eng::TextAnchor::MiddleCenter);
    label->set_color(colour);
    // Text must not catch touches, or a caption would take the one meant for the button beneath
    // it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

StandInAlertView* StandInAlertView::Show(const std::string& title, const std::string& message,
                                         const std::vector<std::string>& buttons,
                                         std::function<void(int index)> onPressed) {
    eng::GameObject* root = eng::GameObject::Create(kObjectName, nullptr, true);
    // Keeps the alert, and the answer its caller waits for, through a scene change.
    eng::World::Current().DontDestroyOnLoad(root);
    root->AddComponent<eng::Canvas>()->sortingOrder = kOverEverything;
    root->AddComponent<eng::GraphicRaycaster>();
    eng::RectTransform* dim = root->rectTransform();
    dim->set_anchorMin({0, 0});
    dim->set_anchorMax({1, 1});
    // Stretched over the whole canvas, this image also catches touches beside the panel, so they
    // do not reach the game below.
    root->AddComponent<eng::Image>()->set_color(kDim);

    eng::Transform* panel = Box("Panel", root->transform(), kPanel, {0, 0});
    panel->gameObject()->AddComponent<eng::Image>()->set_sprite(AdPictures::RoundedBox(kPanelColour));
    Label("Title", panel, title, 56, {kPanel.x - 80, 90}, {0, 200}, kInk);
    Label("Message", panel, message, 38, {kPanel.x - 100, 220}, {0, 30}, kInk)->set_lineSpacing(1.1f);

    auto* view = root->AddComponent<StandInAlertView>();
    view->onPressed_ = std::move(onPressed);
    const float count = static_cast<float>(buttons.size());
    // The row is centred on the panel. Two buttons make 2 * 360 + 60 = 780 wide, which puts their
    // centres at -390 + 180 = -210 and at 210; a single button lands on 0.
    const float rowWidth = count * kButton.x + (count - 1) * kButtonGap;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const float x = -rowWidth / 2 + kButton.x / 2 + static_cast<float>(i) * (kButton.x + kButtonGap);
        eng::RectTransform* button = Box("Button" + std::to_string(i), panel, kButton, {x, -180});
        button->gameObject()->AddComponent<eng::Image>()->set_sprite(AdPictures::RoundedBox(kButtonColour));
        Label("Label", button, buttons[i], 44, kButton, {0, 0}, eng::Color::White());
        const int index = static_cast<int>(i);
        button->gameObject()->AddComponent<eng::Button>()->onClick.Add(view, [view, index] { view->Press(index); });
    }
    return view;
}

void StandInAlertView::Press(int index) {
    // The callback is moved to a local first, since the view that owns it is about to be
    // destroyed. A moved-from std::function has no specified content, so the member is cleared
    // explicitly; a second press then finds nothing to call. Destroying before calling lets the
    // callback put up a new alert of its own.
    std::function<void(int)> onPressed = std::move(onPressed_);
    onPressed_ = nullptr;
    eng::Destroy(gameObject());
    if (onPressed) onPressed(index);
}
