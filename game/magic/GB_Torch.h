#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interaction/Toys.h"

// A torch of the ground base: held to a fire (its pour add-on reports the fire under its tip), it
// lights and stays lit.
class GB_Torch : public Toys {
public:
    static constexpr const char* kFlame = "fire";

    // The flame, found below the torch at set-up.
    eng::Ref<eng::GameObject> fireObj;

    void Start() override;

    static void Reflect(eng::FieldTable<GB_Torch>& t);
};
