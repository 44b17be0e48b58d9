#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/ICharaVessel_LoadScene.h"
#include "game/interaction/Vessel.h"

class Goods;

// A seat carried by something that floats (a boat): whoever sits in it is drawn with the water
// look while the carrier is in the water, also when a doll comes back from the tray.
class CanInWater_Vessel : public Vessel, public ICharaVessel_LoadScene {
public:
    eng::Ref<Goods> parentGoods;

    void Start() override;
    void BackBan(Goods* chara) override;
    void BackScene(Goods* chara) override;

    static void Reflect(eng::FieldTable<CanInWater_Vessel>& t);

private:
    // Tints the item like its carrier when the carrier floats; its tint exists only once it has
    // been in the water.
    void TintLikeCarrier(Goods* item);
};
