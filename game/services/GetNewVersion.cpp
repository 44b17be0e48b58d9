/*
 * Tells the player about a new version and opens the store page on request.
 */
#include "game/services/GetNewVersion.h"

#include "game/framework/MyConst.h"
#include "game/framework/OutboundLink.h"
#include "game/interaction/DontDestory.h"
#include "game/services/MyAlert.h"

void GetNewVersion::RemindUpdate() {
    // Set before the dialog appears, so an answer finds it in place; only index 1 opens the store.
    MyAlert::CallBack = [](int index) {
        if (index == 1) OutboundLink::Open("https://apps.apple.com/app/id" + MyConst::MyGameId().platformID);
    };
    if (DontDestory::Iszh()) MyAlert::ShowAlertDialog({"新版本发布啦", "新功能，快去体验吧!", "稍后", "去更新"});
    else MyAlert::ShowAlertDialog({"New Version Available", "A new version is available.Please update now.", "Later", "Update"});
}
