#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/framework/CallBack.h"

class SdkWorker;

// The desktop's stand-in for the store's in-app review manager. Like the store's, it decides on
// its own whether a review dialog appears (on the desktop: never) and answers both steps later,
// through the SDK's worker. Tests script an error for either step.
class StandInReviewManager {
public:
    // The store's review information, handed from the request to the launch.
    struct ReviewInfo {};
    // Error code names; empty: the step succeeds.
    static inline std::string requestError;
    static inline std::string launchError;

    explicit StandInReviewManager(std::shared_ptr<SdkWorker> sdk) : sdk_(std::move(sdk)) {}

    // done gets the review information, or nothing and the error code's name.
    void RequestReviewFlow(CallBack<std::optional<ReviewInfo>, const std::string&> done);
    // done gets the error code's name, empty when the flow ran.
    void LaunchReviewFlow(const ReviewInfo& info, CallBack<const std::string&> done);

private:
    std::shared_ptr<SdkWorker> sdk_;
};
