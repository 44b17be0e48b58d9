#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/HatTypeEnum.h"
#include "game/interaction/TouShiType.h"
#include "game/interaction/Toys.h"

// Headwear: hats, glasses, eye and face masks worn on a doll's head, with a held look (its own
// sprite and touch collider) and a worn look (the "Head" sprite and its second collider).
class TouShi : public Toys {
public:
    std::vector<TouShiType> touShiTypes;
    eng::Ref<eng::BoxCollider> tou_Coll;
    eng::Ref<eng::SpriteRenderer> head_SR;
    eng::Ref<eng::SpriteRenderer> hold_SR;

    void Awake() override;
    void Start() override;
    void SetCanDrag(bool canDrag) override;
    // Called by the head receptor as it takes (true) or lets go of (false) the piece.
    virtual void EnableColl(bool isInTou);
    void ChangeHatType(HatTypeEnum hatType);

    static void Reflect(eng::FieldTable<TouShi>& t);

protected:
    // Whether it was authored on a doll's head.
    bool OnAHead() const;

private:
    void FindLooks();
};
