#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

// A jar of the ground base that breaks when tapped and lets out a random gem, which stays on the
// shelf the jar stood on or drops to the floor.
class GB_SmashJar : public MyCollButton {
public:
    static constexpr const char* kGemPoint = "Point";

    // The broken jar, hidden until the jar breaks; its direct child "Point" is where the gem comes out.
    eng::Ref<eng::GameObject> breakeObj;
    // Gem template resources, one drawn at random.
    std::vector<std::string> gems;

    void Start() override;
    void Smash();

    static void Reflect(eng::FieldTable<GB_SmashJar>& t);

private:
    eng::GameObject* MakeGem();
};
