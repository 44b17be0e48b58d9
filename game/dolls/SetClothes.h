#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/dolls/clothesType.h"

// The dressing slot of a doll, hanger or mannequin: it knows the outfit worn and leaves the drawing
// to its owner, which binds the two handlers before anything dresses the slot.
class SetClothes : public eng::Behaviour {
public:
    // The outfit worn; empty when bare.
    std::string clothesName;
    bool canUse = true;
    ::clothesType clothesType = ::clothesType::normal;
    // Where a released garment must land to dress this slot.
    eng::Ref<eng::Transform> forHitPoint;
    std::function<void()> undressClothes;
    std::function<void(const std::string& name)> changeClothes;

    void UndressClothes();
    // Undresses, then dresses in name; an empty name leaves the slot bare.
    void ChangeClothes(std::string name);  // by value: callers pass clothesName itself

    static void Reflect(eng::FieldTable<SetClothes>& t);
};
