#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Toys.h"

// A wand made in the designer, come back as a toy: small beside the dolls whatever scale it was
// built at.
class WandToys : public Toys {
public:
    static constexpr eng::Vector3 kRestingScale{0.4f, 0.4f, 1};

    void InitAll() override;

    static void Reflect(eng::FieldTable<WandToys>& t);
};
