#pragma once
#include <memory>

#include "engine/core/World.h"
#include "engine/time/Routine.h"
#include "game/shell/LoadingTips.h"

// The loading screen of the engine scene "Loading": it loads "Main" next to itself and lets it
// take over once the load is at 90 % and a frame counter has climbed to 100.
class AsyncLoading : public LoadingTips {
public:
    void OnEnable() override;
    void Start() override;

    // How far the frame counter has climbed (0 to 100).
    int counter() const { return counter_; }
    // The background load of "Main"; null until the routine's first frame has passed.
    const std::shared_ptr<eng::AsyncOperation>& operation() const { return operation_; }

    static void Reflect(eng::FieldTable<AsyncLoading>& t);

private:
    eng::Routine LoadMain();

    std::shared_ptr<eng::AsyncOperation> operation_;
    int counter_ = 0;
};
