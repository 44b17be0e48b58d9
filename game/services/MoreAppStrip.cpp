#include "game/services/MoreAppStrip.h"

#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/Screen.h"
#include "engine/time/Waits.h"
#include "game/services/MoreAppItem.h"
#include "game/services/PromoServer.h"

void MoreAppStrip::Reflect(eng::FieldTable<MoreAppStrip>& t) { t.Field("m_ifShowMoreAppIcon", &MoreAppStrip::m_ifShowMoreAppIcon); }

bool MoreAppStrip::IsPadScreen(int width, int height) {
    return height > 0 && static_cast<float>(width) / static_cast<float>(height) < 1.5f;
}

void MoreAppStrip::Start() { StartCoroutine(FirstFrame()); }

eng::Routine MoreAppStrip::FirstFrame() {
    // The desktop reports no device model: the screen's shape alone tells a tablet.
    ifPad = IsPadScreen(eng::Screen::width(), eng::Screen::height());
    CACHE = PromoServer::TwelveHourTime();
    PLATFORM = PromoServer::kPlatform;
    auto list = std::make_shared<std::optional<std::optional<AppInfo::ServerData>>>();
    AppInfo::Fetch([list](std::optional<AppInfo::ServerData> data) { *list = std::move(data); });
    co_await eng::WaitUntil([arrived = list.get()] { return arrived->has_value(); });
    if (!**list) co_return;
    serverData = std::make_shared<const AppInfo::ServerData>(std::move(***list));
    for (int tries = 1; m_ifShowMoreAppIcon && !MoreAppItem::MoreAppSprite; ++tries) {
        auto badge = std::make_shared<std::optional<std::shared_ptr<eng::Sprite>>>();
        AppInfo::FetchPicture(serverData->baseUrl + serverData->more,
                              [badge](std::shared_ptr<eng::Sprite> sprite) { *badge = std::move(sprite); });
        co_await eng::WaitUntil([arrived = badge.get()] { return arrived->has_value(); });
        MoreAppItem::MoreAppSprite = **badge;
        if (MoreAppItem::MoreAppSprite) break;
        if (tries == MoreAppItem::kPictureTries) {
            eng::Debug::LogWarning("The more-apps badge did not come; the icons show without it");
            break;
        }
        co_await eng::WaitForSeconds(MoreAppItem::kRetrySeconds);
    }
    Layout();
}
