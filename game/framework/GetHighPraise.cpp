#include "game/framework/GetHighPraise.h"

#include "engine/core/Debug.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/OutboundLink.h"

namespace {

constexpr const char* kOwnPackage = "com.playhouse.pretendplay";

}  // namespace

void GetHighPraise::HighPraise() {
    SaveReadInfo* save = SaveReadInfo::Instance();
    MyDataInfo& data = save->DataInfo();
    if (data.OpenGameTimes == 2 && data.GetInRoom == 1) {
        data.OpenGameTimes = 1;
        data.GetInRoom = 0;
        save->CreateJson();
    } else if (data.OpenGameTimes != 2 || data.GetInRoom < 3) {
        eng::Debug::LogError("HighPraise");
        RequestReview();
    } else {
        ++data.OpenGameTimes;
        save->CreateJson();
    }
}

void GetHighPraise::OpenHighPraise() {
    OutboundLink::Open(std::string("market://details?id=") + kOwnPackage + "&showAllReviews=true");
}

void GetHighPraise::RequestReview() { eng::Debug::Log("In-app review requested"); }
