/*
 * Builds the whole ad in code: a root object that survives scene loads carries the canvas, a
 * stretched picture and the close button. The view component on that root keeps the caller's
 * callback until the button is pressed. Each call of Show makes a separate ad with its own
 * callback.
 */
#include "game/services/InterstitialAdView.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/framework/AdPictures.h"

namespace {

// Above every canvas of the game, the loading screen's included.
constexpr int kAboveEverything = std::numeric_limits<short>::max();
constexpr float kClosePixels = 120, kCloseMargin = 40;

// Anchors in opposite corners with zero offsets make the rectangle follow its parent's size.
eng::RectTransform* Stretched(const char* name, eng::Transform* parent) {
    eng::RectTransform* rect = eng::GameObject::Create(name, parent, true)->rectTransform();
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_offsetMin({0, 0});
    rect->set_offsetMax({0, 0});
    return rect;
}

}  // namespace

InterstitialAdView* InterstitialAdView::Show(std::function<void()> onClose) {
    eng::GameObject* root = eng::GameObject::Create(kObjectName, nullptr, true);
    eng::World::Current().DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->sortingOrder = kAboveEverything;
    root->AddComponent<eng::GraphicRaycaster>();

    eng::RectTransform* picture = Stretched("Picture", root->transform());
    picture->gameObject()->AddComponent<eng::Image>()->set_sprite(AdPictures::Landscape());

    eng::RectTransform* close = eng::GameObject::Create(kCloseName, root->transform(), true)->rectTransform();
    // Anchor and pivot both lie in the top right corner, so the position is negative on both axes:
    // the button begins 40 units in from the top and right edges and ends 160 units in.
    close->set_anchorMin({1, 1});
    close->set_anchorMax({1, 1});
    close->set_pivot({1, 1});
    close->set_sizeDelta({kClosePixels, kClosePixels});
    close->set_anchoredPosition({-kCloseMargin, -kCloseMargin});
    close->gameObject()->AddComponent<eng::Image>()->set_sprite(AdPictures::CloseCross());

    auto* view = root->AddComponent<InterstitialAdView>();
    view->onClose_ = std::move(onClose);
    close->gameObject()->AddComponent<eng::Button>()->onClick.Add(view, [view] { view->Close(); });
    return view;
}

void InterstitialAdView::Close() {
    // The callback is moved to a local so that the call after Destroy does not rely on the member.
    // The member is then set to null explicitly, since a moved-from std::function has no specified
    // content, and a second Close finds nothing to call.
    std::function<void()> onClose = std::move(onClose_);
    onClose_ = nullptr;
    eng::Destroy(gameObject());
    if (onClose) onClose();
}
