#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "game/framework/SceneNameType.h"

// Base of everything that leads back: None goes to the top of the back stack, any other scene
// drops the top of the stack and goes there.
class BackScene : public eng::MonoBehaviour {
public:
    SceneNameType backSceneName = SceneNameType::None;

    virtual void GoBack();

    static void Reflect(eng::FieldTable<BackScene>& t);
};
