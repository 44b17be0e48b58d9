/*
 * Answers both review steps through the shared SdkWorker instead of calling done directly.
 */
#include "game/framework/StandInReviewManager.h"

#include "game/framework/SdkWorker.h"

void StandInReviewManager::RequestReviewFlow(CallBack<std::optional<ReviewInfo>, const std::string&> done) {
    // The error text is copied when the request is made, so changing requestError later does not
    // alter a pending answer.
    sdk_->Report([error = requestError, done = std::move(done)] {
        if (error.empty()) done(ReviewInfo{}, "");
        else done(std::nullopt, error);
    });
}

void StandInReviewManager::LaunchReviewFlow(const ReviewInfo&, CallBack<const std::string&> done) {
    sdk_->Report([error = launchError, done = std::move(done)] { done(error); });
}
