#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/time/Routine.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/StandInReviewManager.h"

class SdkWorker;

// Asks the store for its in-app review dialog. Whether the dialog actually shows is the store's
// decision; the game only logs how the request and the launch went.
class InAppReview : public MonoSingleton<InAppReview> {
public:
    void Review();

    void Init() override;
    void OnDestroy() override;
    static void Reflect(eng::FieldTable<InAppReview>&) {}

private:
    // The manager's answer to the step the routine waits on.
    struct Answer {
        std::optional<StandInReviewManager::ReviewInfo> info;
        std::string error;
    };

    eng::Routine ReviewRoutine();

    std::shared_ptr<SdkWorker> sdk_;
    std::shared_ptr<StandInReviewManager> reviewManager_;
    std::optional<Answer> answer_;
};
