/*
 * Runs the detail panel from opening to closing. Show activates the page and slides content up,
 * while OnEnable fits the panel to the screen. Start wires the buttons and fills icons and list
 * once from the configuration, so the configuration has to be parsed before the page first starts.
 * Links of the two game buttons are read at the tap, while list entries get theirs when they are
 * made.
 */
#include "game/services/CPDetail.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/services/CPManager.h"
#include "game/services/CPNSData.h"
#include "game/services/TazuUtils.h"

namespace CPNS {

void CPDetail::Reflect(eng::FieldTable<CPDetail>& t) {
    t.Field("btnClose", &CPDetail::btnClose)
        .Field("itemTpl", &CPDetail::itemTpl)
        .Field("listContainer", &CPDetail::listContainer)
        .Field("newGameItem", &CPDetail::newGameItem)
        .Field("featuredGameItem", &CPDetail::featuredGameItem)
        .Field("content", &CPDetail::content);
}

void CPDetail::Show() {
    gameObject()->SetActive(true);
    if (!content) return;
    // Hidden for the length of the slide; OnComplete brings it back. A page without content
    // returns above and leaves the button as it is.
    if (btnClose) btnClose->gameObject()->SetActive(false);
    eng::Vector3 at = content->localPosition();
    // Starts half a screen height below the origin: a height of 1080 gives y = -540, from where
    // the panel rises to kRestY.
    at.y = -0.5f * static_cast<float>(eng::Screen::height());
    content->set_localPosition(at);
    // A second Show can come while the panel still moves; ending the old slide keeps two tweens
    // from driving the same y.
    slide_.Kill();
    slide_ = eng::DOLocalMoveY(content.get(), kRestY, kSlideSeconds).OnComplete([this] {
        if (btnClose) btnClose->gameObject()->SetActive(true);
    });
}

void CPDetail::OnEnable() { FitToScreen(); }

// A 4:3 screen keeps a tenth free above and below the panel; 16:9 and wider screens a twentieth.
void CPDetail::FitToScreen() {
    // A height of zero would make the division below meaningless.
    if (!content || eng::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    // t runs from 0 at an aspect of 1.33 to 1 at 1.77 and is clamped outside. An aspect of 1.55
    // gives 0.5 and anchors of 0.075 and 0.925.
    const float t = std::clamp((aspect - 1.33f) / 0.44f, 0.0f, 1.0f);
    content->set_anchorMin({0.5f, 0.1f - 0.05f * t});
    content->set_anchorMax({0.5f, 0.9f + 0.05f * t});
}

void CPDetail::Start() {
    if (btnClose) btnClose->onClick.Add(this, [this] { gameObject()->SetActive(false); });
    if (newGameItem) newGameItem->onClick.Add(this, [] {
            CPNSData::RaiseClick("更新位置的点击次数");
            TazuUtils::OpenInStore(CPNSData::config().config.newGame.link);
        });
    if (featuredGameItem) featuredGameItem->onClick.Add(this, [] {
            CPNSData::RaiseClick("热门推荐的点击次数");
            TazuUtils::OpenInStore(CPNSData::config().config.feature.link);
        });
    const Config::ConfigData& data = CPNSData::config().config;
    ShowIconOn(newGameItem.get(), data.newGame.icon);
    ShowIconOn(featuredGameItem.get(), data.feature.icon);
    if (!itemTpl || !listContainer) return;
    for (const Config::GameItem& game : data.detailList) {
        auto* entry = eng::Instantiate(itemTpl.get(), listContainer.get());
        entry->SetInfo(game.link, game.icon, false);
    }
}

// The icon goes on the button's first child, not on the button itself. An empty URL stops here, so
// it never becomes a key in the manager's icon map.
void CPDetail::ShowIconOn(eng::Button* button, const std::string& iconUrl) {
    if (!button || iconUrl.empty() || button->transform()->childCount() == 0) return;
    auto* image = button->transform()->GetChild(0)->gameObject()->GetComponent<eng::Image>();
    // The sprite may arrive much later, so the image is held by a Ref and tested again then.
    CPManager::Instance()->WhenIconReady(iconUrl, this, [image = eng::Ref<eng::Image>(image)](const std::shared_ptr<eng::Sprite>& sprite) {
        if (image && sprite) image->set_sprite(sprite);
    });
}

}  // namespace CPNS
