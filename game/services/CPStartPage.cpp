/*
 * Holds the start screen's promotion back until the configuration is ready, then fills it once.
 * Start wires and hides the two buttons and either calls Fill or leaves that to OnReady. Fill
 * opens the detail page, asks for the button icons and builds the list; a button that has an icon
 * URL appears when its sprite arrives.
 */
#include "game/services/CPStartPage.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/services/CPManager.h"
#include "game/services/CPNSData.h"
#include "game/services/TazuUtils.h"

namespace CPNS {

void CPStartPage::Reflect(eng::FieldTable<CPStartPage>& t) {
    t.Field("btnHot", &CPStartPage::btnHot)
        .Field("btnFeatured", &CPStartPage::btnFeatured)
        .Field("itemTpl", &CPStartPage::itemTpl)
        .Field("itemContainer", &CPStartPage::itemContainer);
}

void CPStartPage::Start() {
    // Fill uses both buttons without testing them, so a page that lacks one stops here and never
    // fills.
    if (!btnHot || !btnFeatured) {
        eng::Debug::LogError("CPStartPage on " + gameObject()->name() + " lacks its hot or featured button");
        return;
    }
    btnHot->onClick.Add(this, [] {
        CPNSData::RaiseClick("弹窗推荐按钮点击次数");
        CPManager::Instance()->ShowRecDetail();
    });
    btnFeatured->onClick.Add(this, [] {
        CPNSData::RaiseClick("热门推荐按钮点击次数");
        TazuUtils::OpenInStore(CPNSData::config().config.rec.link);
    });
    btnHot->gameObject()->SetActive(false);
    btnFeatured->gameObject()->SetActive(false);
    Config& config = CPNSData::config();
    // A configuration that came before this page has already raised OnReady, so waiting for the
    // event would leave the page empty.
    if (config.IsReady())
        Fill();
    else
        readyListener_ = config.OnReady.Add(this, [this] { Fill(); });
}

void CPStartPage::OnDestroy() {
    // config() goes through the manager's instance, which may already be gone when this page is
    // destroyed.
    if (readyListener_ && CPManager::HasInstance()) CPNSData::config().OnReady.Remove(readyListener_);
}

void CPStartPage::Fill() {
    // A second OnReady would otherwise add the whole list again.
    if (filled_) return;
    filled_ = true;
    CPNSData::config().OnReady.Remove(readyListener_);
    readyListener_ = 0;
    CPManager::Instance()->ShowRecDetail();
    const Config::ConfigData& data = CPNSData::config().config;
    ShowWithIcon(btnFeatured.get(), data.rec.icon);
    // Without an icon of its own the hot button appears at once with the picture it already has;
    // the featured button without an icon stays hidden.
    if (data.hoticon.empty())
        btnHot->gameObject()->SetActive(true);
    else
        ShowWithIcon(btnHot.get(), data.hoticon);
    if (!itemTpl || !itemContainer) return;
    for (const Config::GameItem& game : data.startPageList)
        eng::Instantiate(itemTpl.get(), itemContainer.get())->SetInfo(game.link, game.icon, true);
}

void CPStartPage::ShowWithIcon(eng::Button* button, const std::string& iconUrl) {
    if (iconUrl.empty()) return;
    CPManager::Instance()->WhenIconReady(iconUrl, this, [button = eng::Ref<eng::Button>(button)](const std::shared_ptr<eng::Sprite>& sprite) {
        // A missing sprite leaves the button hidden.
        if (!button || !sprite) return;
        if (auto* image = button->gameObject()->GetComponent<eng::Image>()) image->set_sprite(sprite);
        button->gameObject()->SetActive(true);
    });
}

}  // namespace CPNS
