/*
 * Runs the store review as two steps in one coroutine: request the review info, then launch the
 * dialog with it. Each step's callback fills answer_, which the routine polls once a frame. Init
 * must have set up the manager first, otherwise Review does nothing.
 */
#include "game/framework/InAppReview.h"

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Waits.h"
#include "game/framework/SdkWorker.h"
#include "game/framework/StandInReviewManager.h"

void InAppReview::Init() {
    // Init can run again whenever the singleton is resolved, so an existing manager is kept.
    if (reviewManager_) return;
    eng::World::Current().DontDestroyOnLoad(gameObject());
    if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("InAppReview")) {
        sdk_ = std::make_shared<SdkWorker>(*queue);
        reviewManager_ = std::make_shared<StandInReviewManager>(sdk_);
    }
}

void InAppReview::OnDestroy() {
    reviewManager_.reset();
    sdk_.reset();
}

void InAppReview::Review() {
    if (reviewManager_) StartCoroutine(ReviewRoutine());
}

eng::Routine InAppReview::ReviewRoutine() {
    answer_.reset();
    reviewManager_->RequestReviewFlow([self = eng::Ref<InAppReview>(this)](
                                          std::optional<StandInReviewManager::ReviewInfo> info, const std::string& error) {
        // The weak reference lets an answer that arrives after this component's destruction be
        // dropped.
        if (self) self->answer_ = Answer{info, error};
    });
    while (!answer_) co_await eng::NextFrame();
    if (!answer_->info) {
        eng::Debug::LogError(answer_->error);
        co_return;
    }
    const StandInReviewManager::ReviewInfo info = *answer_->info;
    // Cleared before launching, or the next wait would end at once on the old answer; info was
    // copied out first.
    answer_.reset();
    reviewManager_->LaunchReviewFlow(info, [self = eng::Ref<InAppReview>(this)](const std::string& error) {
        if (self) self->answer_ = Answer{std::nullopt, error};
    });
    while (!answer_) co_await eng::NextFrame();
    if (!answer_->error.empty()) eng::Debug::LogError(answer_->error);
    else eng::Debug::Log("InAppReview Success");
}
