#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

// A tap target that drops a coin effect where it was tapped (or at its drop point). It carries
// its collider in the data.
class ClickCreateDropCoin : public MyCollButton {
public:
    std::string effect;  // the coin effect template, a prefab path
    eng::Ref<eng::Transform> createPoint;

    void Start() override;
    void DropCoin();

    static void Reflect(eng::FieldTable<ClickCreateDropCoin>& t);

private:
    const eng::GameObject* effectTemplate_ = nullptr;
};
