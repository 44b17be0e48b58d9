#pragma once
#include <functional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/framework/MonoSingleton.h"

// The main camera and half the screen size in world units, for everyone.
class SceneProperty : public MonoSingleton<SceneProperty> {
public:
    float halfScreenWidth_World = 0;
    float halfScreenHeight_World = 0;
    std::function<eng::Camera*()> SetMainCam_Func;

    eng::Camera* MainCam();
    void set_MainCam(eng::Camera* cam) { mainCam_.Reset(cam); }
    // Computed once, the first time they are asked for.
    float HalfScreenWidth_World();
    float HalfScreenHeight_World();

    static void Reflect(eng::FieldTable<SceneProperty>&) {}

private:
    eng::Ref<eng::Camera> mainCam_;
};
