#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/render/SpriteField.h"
#include "game/interaction/Toys.h"

// The icing bag: let go above plain cakes, it decorates every one straight below the drop point
// (each cake once: a decorated cake is renamed and no longer matches).
class Huawen : public Toys {
public:
    static constexpr const char* kPlainCake = "dangao";
    static constexpr const char* kDecoratedCake = "dangao1";

    eng::SpriteField target;

    void HitVessel(const eng::Vector2& rayOrigin) override;

    static void Reflect(eng::FieldTable<Huawen>& t);

private:
    void Decorate(eng::GameObject* cake);
};
