#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// Lets a scene's sky, an object outside the scene object, come and go with the scene.
class SceneWeather : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> sky_Obj;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<SceneWeather>& t);
};
