#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/interaction/TouchItem.h"

class DD_FishTreasureBox;

// A treasure in the fished-up box: it cannot be touched while the wooden dragon still fishes, and
// the first touch takes it out of the box, which hides. Taken out, it is an ordinary item of the
// den; drawn again from the pool it is armed again by the box.
class DD_FishTreasureItem : public eng::MonoBehaviour {
public:
    eng::Ref<DD_FishTreasureBox> treasureBox;
    eng::Ref<TouchItem> touchItem;

    void Start() override;
    // Untouchable until the fishing ends, and the next touch closes the box.
    virtual void Arm();
    virtual void MouseDown();
    virtual void FishedTreasure();
    bool armed() const { return armed_; }

    static void Reflect(eng::FieldTable<DD_FishTreasureItem>&) {}

private:
    void FindParts();

    bool armed_ = false;
    bool wired_ = false;
};
