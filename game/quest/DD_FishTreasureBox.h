#pragma once
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

class DD_PurpleDragon;

// The treasure box the wooden dragon fishes up. The first time it holds the apple quest item;
// once the apple is collected, a treasure drawn from a shuffled bag, so that every treasure comes
// up once before any comes again. Taking its treasure out hides the box.
class DD_FishTreasureBox : public eng::MonoBehaviour {
public:
    eng::Ref<DD_PurpleDragon> purpleDragon;
    eng::Ref<eng::Armature> woodDragonUAC;
    eng::Ref<eng::GameObject> appleCollect;
    std::vector<eng::Ref<eng::GameObject>> treasureObjs;
    std::vector<eng::Ref<eng::GameObject>> treasureObjsTemp;  // the bag still to draw from
    bool haveStuff = false;  // a drawn treasure is in the box
    eng::Event<> onGetTreasure;

    // While shown it hangs from the wooden dragon's neck.
    void OnEnable() override;

    void Show();
    void Hide();
    // Puts the apple or the next treasure of the bag into the box; false when there is nothing to
    // put in (no apple and no treasures).
    bool CreateTreasure();

    static void Reflect(eng::FieldTable<DD_FishTreasureBox>& t);

private:
    void RefillBag();
    eng::GameObject* DrawTreasure();
    bool PutAppleIn();
    eng::Routine FitPos();
};
