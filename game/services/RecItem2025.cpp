#include "game/services/RecItem2025.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/DontDestory.h"
#include "game/services/AnalyticsTool.h"

void RecItem2025::Reflect(eng::FieldTable<RecItem2025>& t) {
    t.Field("eventName", &RecItem2025::eventName).Field("packageName", &RecItem2025::packageName);
}

void RecItem2025::BtnClick() {
    if (!eventName.empty()) AnalyticsTool::LogEvent("推荐" + eventName + "点击次数");
    DontDestory::OpenMarket_BkgName(packageName);
}
