#pragma once

class Goods;

// A receptor that holds a doll in a special way across a scene change: it is told when its doll
// goes to the tray and when it is put back.
class ICharaVessel_LoadScene {
public:
    virtual ~ICharaVessel_LoadScene() = default;
    virtual void BackBan(Goods* chara) = 0;
    virtual void BackScene(Goods* chara) = 0;
};
