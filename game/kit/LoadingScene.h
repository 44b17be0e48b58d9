#pragma once
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

// A loading screen for any engine scene: it loads scenename::SceneName in the background and shows
// a count that climbs by one a frame toward the load's progress; the new scene takes over only
// once the count has reached 100.
class LoadingScene : public eng::MonoBehaviour {
public:
    // The load reports this much when all but the switch itself is done.
    static constexpr float kLoadedProgress = 0.9f;

    std::shared_ptr<eng::AsyncOperation> async;
    int nowProcess = 0;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Slider> processBar;

    void Start() override;
    void Update() override;

    static void Reflect(eng::FieldTable<LoadingScene>& t);
};
