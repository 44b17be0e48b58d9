#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Routine.h"
#include "game/interaction/Goods.h"
#include "game/rooms/PlantLogic.h"

// A garden plot, found by the tools through its flower marker. Sown it shows a seed and a sprout,
// watered it grows one of its plants (now and then the special one, on a plot that may have it),
// watered again the plant bears its product; once the product is taken away the plot is empty
// soil again and bursts to show it.
class Tudi : public Goods {
public:
    static constexpr float kBusySeconds = 1;
    // Draws above this (of 0 to 11) grow the special plant.
    static constexpr int kSpecialDrawAbove = 7;

    eng::Ref<eng::Transform> zhongzi;
    eng::Ref<PlantLogic> miao;
    // Prefab paths of the grown plants.
    std::vector<std::string> second;
    // Prefab paths of their products, parallel to second.
    std::vector<std::string> thrid;
    // Prefab path of the special plant.
    std::string jianjiao;
    bool speical = false;
    // 0 empty, 1 seeded, 2 grown, 3 fruiting.
    int index = 0;
    bool cangroup = false;
    eng::Ref<eng::ParticleSystem> effect;

    void OnEnable() override;
    // A busy step or a wait for the product cut short by the room going away must not lock the
    // plot for good: the busy flag clears here and the wait starts again on return.
    void OnDisable() override;

    void Startgroup();
    void ToSecond();
    void ToThrid();

    int tmpindex() const { return tmpindex_; }
    eng::GameObject* product() const { return product_.get(); }

    static void Reflect(eng::FieldTable<Tudi>& t);

private:
    eng::GameObject* PlacePlant(const std::string& plantTemplate);
    eng::Routine Waitfor();
    eng::Routine Canbuild();

    int tmpindex_ = 0;
    eng::Ref<eng::GameObject> product_;
};
