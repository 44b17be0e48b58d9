#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/interaction/MyCollButton.h"

// A chain of lights (fairy lights) that a tap switches on or off one after another, spacing
// seconds apart; the chain takes no tap until the last light has switched. It carries its
// collider in scene data.
class OpenLightOrder : public MyCollButton {
public:
    bool isLighting = true;
    float spacing = 0.2f;
    std::vector<eng::Ref<eng::GameObject>> lightObjs;

    void Start() override;
    void Switch();

    static void Reflect(eng::FieldTable<OpenLightOrder>& t);

private:
    // On the shared host, so that a chain switched off mid-way still re-arms when it comes back.
    static eng::Routine SwitchLights(eng::Ref<OpenLightOrder> self, bool on, float spacing);
};
