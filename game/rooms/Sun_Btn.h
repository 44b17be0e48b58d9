#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/interaction/MyCollButton.h"

// The sun (or moon) disc of a day-and-night window. A tap switches the time of day unless a wall
// around the window lies under the tap, where the disc peeks out from behind it. It carries its
// collider in scene data.
class Sun_Btn : public MyCollButton {
public:
    std::vector<eng::Ref<eng::Collider2D>> wallcoll2D;
    eng::Event<> onClickSun;

    void Start() override;
    void MouseClick();

    static void Reflect(eng::FieldTable<Sun_Btn>& t);

private:
    bool IsWall(const eng::Collider2D* hit) const;

    std::vector<eng::RaycastHit2D> hits_;
};
