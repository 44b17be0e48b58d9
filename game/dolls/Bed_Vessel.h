#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Vessel.h"

class Goods;
class MyCollButton;
class OpenCloseShelf;

// A bed for one doll: the doll lies at the bed's first child and sleeps (face, effect, its body
// parts refuse items, the linked cupboard shut) until it is taken out. A tap toggles the blanket.
class Bed_Vessel : public Vessel {
public:
    eng::Ref<eng::Transform> quilt;
    eng::Vector3 openScale{1, 1, 1};
    bool isOpened = false;
    eng::Ref<MyCollButton> myCollButton;
    eng::Ref<OpenCloseShelf> closeShelf;
    eng::Ref<eng::GameObject> z_Particle;

    Bed_Vessel();
    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    // The doll-removed step: also run when a doll's waiting record in this bed is voided.
    void DollLeft(Goods* item);

    static void Reflect(eng::FieldTable<Bed_Vessel>& t);

private:
    void DollArrived(Goods* item);
    void ToggleQuilt();

    eng::Tween quiltTween_;
    bool quiltMoving_ = false;
};
