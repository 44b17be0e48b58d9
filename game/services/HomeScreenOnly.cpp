/*
 * Decides whether the panel is visible from two inputs: the last scene loaded and the state of the
 * more-apps list. A listener on each input ends in Refresh, which reads the current state anew, so
 * the two events may come in either order.
 */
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
    // Only the start screen asks for the list; a scene entered without it has no apps to show.
    if (MozuFMK::PromoIconManager* moreApps = MozuFMK::PromoIconManager::Existing(); moreApps && needsMoreApps)
        moreApps->OnReady.Add(this, [this] { Refresh(); });
}

void HomeScreenOnly::Refresh() {
    if (!panel) return;
    const MozuFMK::PromoIconManager* moreApps = MozuFMK::PromoIconManager::Existing();
    // Without needsMoreApps the list plays no part; with it, a missing manager or an empty list
    // hides the panel.
    const bool haveApps = !needsMoreApps || (moreApps && !moreApps->GetMoreApps().empty());
    panel->SetActive(onHome_ && haveApps);
}
