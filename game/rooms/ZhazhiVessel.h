#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Vessel.h"

class Food;
class Kettle;

// The juicer at the pool bar: a fruit dropped in is pressed away (it comes back at its start
// place), and with its jug standing in it the juicer and the jug take that fruit's juice: the
// juicer's picture, the jug's contents and stream colour and the liquid the jug pours.
// The per-fruit arrays run in parallel; a row missing from one of them leaves that part as it is.
class ZhazhiVessel : public Vessel {
public:
    static constexpr float kPressSeconds = 0.2f;

    eng::Ref<eng::SpriteRenderer> zhazhiji;
    std::vector<eng::SpriteField> zhazhiji_s;
    std::vector<eng::SpriteField> allfruit;
    std::vector<eng::SpriteField> allkittle;
    std::vector<std::string> fruitname;
    std::vector<eng::Color> colors;

    int index() const { return index_; }

    void Start() override;

    static void Reflect(eng::FieldTable<ZhazhiVessel>& t);

private:
    void Juice(Goods* item);
    void PressAway(Food* fruit);
    void Recognise(const Food* fruit);
    void FillJug(Kettle* jug);

    int index_ = 0;
    eng::Ref<eng::ParticleSystem> water_;
};
