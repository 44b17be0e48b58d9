#pragma once

class Goods;

// A doll's mouth, as the food code reaches it.
class ICharaMouseVessel {
public:
    virtual ~ICharaMouseVessel() = default;
    virtual void EatFood(Goods* eatFood) = 0;
};
