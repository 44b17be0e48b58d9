#pragma once
#include <memory>

#include "engine/data/ResourceRequest.h"
#include "game/framework/SceneNameType.h"

// Brings a scene object into MyGlobal's table: at once when it is registered already, else from
// the packed resource "SceneObjs/<scene>" in the background. A resource that is missing, or whose
// root is not named after the scene, fails with a log line.
class SceneObjectLoad : public std::enable_shared_from_this<SceneObjectLoad> {
public:
    explicit SceneObjectLoad(SceneNameType scene) : scene_(scene) {}

    // Starts the load; the background part keeps this alive until it is done.
    void Begin();
    bool ready() const { return ready_; }
    bool failed() const { return failed_; }
    bool settled() const { return ready_ || failed_; }

private:
    void Finish();

    SceneNameType scene_;
    std::shared_ptr<eng::ResourceRequest> request_;
    bool ready_ = false;
    bool failed_ = false;
};
