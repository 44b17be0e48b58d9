#include "game/services/HomeScreenOnly.h"

#include "engine/core/FieldTable.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SceneNameType.h"
#include "game/services/PromoIconManager.h"

void HomeScreenOnly::Reflect(eng::FieldTable<HomeScreenOnly>& t) {
    t.Field("panel", &HomeScreenOnly::panel).Field("needsMoreApps", &HomeScreenOnly::needsMoreApps);
}

void HomeScreenOnly::Start() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) {
        onHome_ = scene == SceneNameType::SelectRoom;
        Refresh();
    });
    if (needsMoreApps) MozuFMK::PromoIconManager::Instance()->OnReady.Add(this, [this] { Refresh(); });
}

void HomeScreenOnly::Refresh() {
    if (!panel) return;
    const bool haveApps = !needsMoreApps || !MozuFMK::PromoIconManager::Instance()->GetMoreApps().empty();
    panel->SetActive(onHome_ && haveApps);
}
