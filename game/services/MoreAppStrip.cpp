#include "game/services/MoreAppStrip.h"

#include <optional>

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
    // The icons are laid out once the badge has come, or without it once it has not.
    if (m_ifShowMoreAppIcon && !MoreAppItem::MoreAppSprite)
        co_await AppInfo::FetchPictureTrying(serverData->baseUrl + serverData->more, &MoreAppItem::MoreAppSprite,
                                             "The more-apps badge");
    Layout();
}
