#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/time/Routine.h"
#include "game/framework/CallBack.h"
#include "game/interaction/TouchItem.h"

class Goods;

// A spawner: every touch makes a new item from toCreate_Obj (a prefab path) under the finger and
// hands the finger to it, so the child drags the new item away while the spawner stays put.
class DragToCreateSth : public TouchItem {
public:
    // Resource path of the template; the instance must carry a Goods.
    std::string toCreate_Obj;
    // Runs after each creation, once the item holds the finger or has been dropped.
    CallBack<> onCreateSth;

    void Start() override;
    // The spawner never follows its finger.
    void DragMove() override {}

    static void Reflect(eng::FieldTable<DragToCreateSth>& t);

protected:
    // Subscribes the touch-down handler; subclasses call it before their own first-frame work.
    virtual void StartSpawner();
    // Makes one item at the touch point; nullptr when the template cannot be made into a Goods.
    Goods* CreateItem();
    // Gives the finger to the item once it is initialised, or drops it when the finger is gone.
    void HandOver(Goods* item);

private:
    void OnDown();
};
