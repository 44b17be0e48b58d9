#include "game/interaction/BannerAdView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/AdPictures.h"

namespace {

// Over the rooms, which the narrowed camera keeps out of its band anyway, but under every canvas
// of the game, so that Back and the other buttons along the top stay in sight and in reach.
constexpr int kUnderTheGameUi = -1;
constexpr const char* kStripName = "Strip";

}  // namespace

BannerAdView* BannerAdView::Create() {
    eng::GameObject* root = eng::GameObject::Create(kObjectName, nullptr, true);
    eng::World::Current().DontDestroyOnLoad(root);
    root->AddComponent<eng::Canvas>()->sortingOrder = kUnderTheGameUi;
    eng::RectTransform* strip = eng::GameObject::Create(kStripName, root->transform(), true)->rectTransform();
    strip->set_anchorMin({0, 1});
    strip->set_anchorMax({1, 1});
    strip->set_pivot({0.5f, 1});
    strip->gameObject()->AddComponent<eng::Image>()->set_sprite(AdPictures::BannerStrip());
    auto* view = root->AddComponent<BannerAdView>();
    root->SetActive(false);
    return view;
}

void BannerAdView::Place(float heightPixels) {
    eng::Transform* strip = transform()->Find(kStripName);
    auto* rect = strip ? strip->gameObject()->rectTransform() : nullptr;
    if (!rect) return;
    rect->set_sizeDelta({0, heightPixels});
    rect->set_anchoredPosition({0, 0});
}
