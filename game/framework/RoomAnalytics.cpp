/*
 * Logs a room change as an exit event and the end of timing for the room left, then an enter event
 * and the start of timing for the next. RoomTitle decides which scenes count: null skips that
 * half, so Main_Start to Garden logs only the enter pair.
 */
#include "game/framework/RoomAnalytics.h"

#include <string>

#include "game/framework/MyFlurry.h"

namespace {

// The event names carry the room's title: "<title>场景进入", "<title>场景退出", "<title>场景时长".
const char* RoomTitle(SceneNameType scene) {
    switch (scene) {
        case SceneNameType::BedRoom: return "卧室";
        case SceneNameType::Cheku: return "车库";
        case SceneNameType::GameRoom: return "派对屋";
        case SceneNameType::Keting: return "客厅";
        case SceneNameType::Canting: return "餐厅";
        case SceneNameType::Yongchi: return "露天泳池";
        case SceneNameType::Garden: return "花园";
        default: return nullptr;
    }
}

}  // namespace

void RoomAnalytics::LogSwitch(SceneNameType previous, SceneNameType next) {
    if (const char* left = RoomTitle(previous)) {
        MyFlurry::LogEvent(std::string(left) + "场景退出");
        // The name must equal the one given to StartTime on entry; both are built from the same
        // title.
        MyFlurry::EndTime(std::string(left) + "场景时长");
    }
    if (const char* entered = RoomTitle(next)) {
        MyFlurry::LogEvent(std::string(entered) + "场景进入");
        MyFlurry::StartTime(std::string(entered) + "场景时长");
    }
}
