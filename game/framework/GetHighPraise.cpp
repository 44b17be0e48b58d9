/*
 * Decides from two saved counters whether to start the in-app review, and opens store pages
 * through OutboundLink.
 */
#include "game/framework/GetHighPraise.h"

#include "engine/core/Debug.h"
#include "game/framework/InAppReview.h"
#include "game/framework/MyConst.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/OutboundLink.h"

void GetHighPraise::HighPraise() {
    SaveReadInfo* save = SaveReadInfo::Instance();
    MyDataInfo& data = save->DataInfo();
    if (data.OpenGameTimes == 2 && data.GetInRoom == 1) {
        data.OpenGameTimes = 1;
        data.GetInRoom = 0;
        save->CreateJson();
    } else if (data.OpenGameTimes != 2 || data.GetInRoom < 3) {
        eng::Debug::LogError("HighPraise");
        InAppReview::Instance()->Review();
    } else {
        ++data.OpenGameTimes;
        save->CreateJson();
    }
}

void GetHighPraise::OpenAppStore(Paltform platform) {
    switch (platform) {
        case Paltform::android:
            OutboundLink::Open(std::string("market://details?id=") + MyConst::kPackageId + "&showAllReviews=true");
            break;
        case Paltform::ios:
            OutboundLink::Open("https://apps.apple.com/app/id" + MyConst::MyGameId().platformID + "?action=write-review");
            break;
    }
}

void GetHighPraise::OpenHighPraise() { OpenAppStore(Paltform::android); }
