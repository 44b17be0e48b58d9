#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/framework/MonoSingleton.h"

// The house view's singleton; its camera field is scene data that nothing reads.
class SelectRoom : public MonoSingleton<SelectRoom> {
public:
    eng::Ref<eng::Camera> bgCam;

    static void Reflect(eng::FieldTable<SelectRoom>& t);
};
