/*
 * Opens the store page of one recommended app, logging the click first if an event name is set.
 * Start wires the object's own button, while BtnClick is a public way in that logs through
 * AnalyticsTool under another wording.
 */
#include "game/services/RecItem2025.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Button.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/DontDestory.h"
#include "game/services/AnalyticsTool.h"

void RecItem2025::Reflect(eng::FieldTable<RecItem2025>& t) {
    t.Field("appleId", &RecItem2025::appleId)
        .Field("packageName", &RecItem2025::packageName)
        .Field("eventName", &RecItem2025::eventName);
}

void RecItem2025::Start() {
    auto* button = GetComponent<eng::Button>();
    if (!button) return;
    // The names are read at click time, so changes after Start still count.
    button->onClick.Add(this, [this] {
        if (!eventName.empty()) MyFlurry::LogEvent("弹窗" + eventName + "点击次数");
        DontDestory::OpenMarket_BkgName(packageName);
    });
}

void RecItem2025::BtnClick() {
    if (!eventName.empty()) AnalyticsTool::LogEvent("推荐" + eventName + "点击次数");
    DontDestory::OpenMarket_BkgName(packageName);
}
