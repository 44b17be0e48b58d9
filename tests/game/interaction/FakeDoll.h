/*
 * Lets tests offer items to a doll without a real one: the doll hands out its parts by title, and
 * each part answers whether it accepts and writes what it took to a list the test owns.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "game/interaction/CharaVessel.h"
#include "game/interaction/ICharaVesselPar.h"

// A doll stand-in: an owner of body parts that accept or refuse and log what they took.
class FakePart : public CharaVessel {
public:
    bool accept = true;
    std::vector<std::string>* taken = nullptr;

    bool CanInVessel(Goods*) override { return accept && canHitVessel; }
    void PutInVessel(Goods*) override {
        // Logged as owner name, slash, part name, so one list can serve several dolls; the part
        // needs a parent, and the list must outlive it.
        if (taken) taken->push_back(transform()->parent()->gameObject()->name() + "/" + gameObject()->name());
    }
};

class FakeDoll : public eng::MonoBehaviour, public ICharaVesselPar {
public:
    CharaVesselDic parts;

    CharaVesselDic& ChildCharaVesselDic() override { return parts; }
    eng::Transform* This_Tran() override { return transform(); }

    FakePart* AddPart(const std::string& name, _MyTitleEnum title, std::vector<std::string>* taken) {
        eng::GameObject* go = eng::GameObject::Create(name, transform());
        FakePart* part = go->AddComponent<FakePart>();
        part->Mytitle = title;
        part->taken = taken;
        parts[title].emplace_back(part);
        return part;
    }
};
