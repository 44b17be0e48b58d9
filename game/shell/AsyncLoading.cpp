/*
 * Loads "Main" in the background while a counter climbs by at most one per frame, then allows the
 * scene to activate.
 */
#include "game/shell/AsyncLoading.h"

#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"

namespace {

constexpr float kHeldBack = 0.9f;
constexpr int kFullCount = 100;

}  // namespace

void AsyncLoading::OnEnable() { ShowNextPanel(); }

void AsyncLoading::Start() { StartCoroutine(LoadMain()); }

eng::Routine AsyncLoading::LoadMain() {
    co_await eng::NextFrame();
    operation_ = eng::World::Current().LoadSceneAsync("Main", eng::LoadSceneMode::Additive);
    // Holds activation back until the counter is full, even if loading finishes early.
    operation_->allowSceneActivation = false;
    counter_ = 0;
    while (operation_->progress < kHeldBack) {
        // At progress 0.5 the target is 50, and the counter waits there.
        const int target = static_cast<int>(operation_->progress * 100);
        if (counter_ < target) ++counter_;
        co_await eng::NextFrame();
    }
    // A quick load that leaves the counter at 30 still takes 70 more frames.
    while (counter_ < kFullCount) {
        ++counter_;
        co_await eng::NextFrame();
    }
    operation_->allowSceneActivation = true;
}

void AsyncLoading::Reflect(eng::FieldTable<AsyncLoading>& t) { t.Inherit<LoadingTips>(); }
