#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/dolls/Chair.h"
#include "game/interaction/ICharaVessel_LoadScene.h"

class Goods;

// A riding seat: the rider shows only one leg, and both again once it is off (or on the tray).
class Chair_RideHorse : public Chair, public ICharaVessel_LoadScene {
public:
    void Start() override;
    // The doll goes to the tray on leaving the scene: its leg shows again.
    void BackBan(Goods* chara) override;
    // The doll is put back on this seat: its leg hides again.
    void BackScene(Goods* chara) override;

    static void Reflect(eng::FieldTable<Chair_RideHorse>& t);

private:
    static void ShowLeftLeg(Goods* item, bool show);
};
