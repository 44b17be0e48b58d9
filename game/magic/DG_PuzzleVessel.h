#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/Vessel.h"

// One missing piece of the dungeon's wall picture: it takes the piece named by its title out of the
// tool bar, draws it in place for good and tells the picture.
class DG_PuzzleVessel : public Vessel {
public:
    LToolsEnum toolsEnum = LToolsEnum::JigsawPuzzle_LD;
    eng::Ref<eng::GameObject> puzzleItemObj;
    bool isUnlock = false;

    void Start() override;

    static void Reflect(eng::FieldTable<DG_PuzzleVessel>& t);

private:
    void ChildAdd(Goods* piece);
    void ChildAddFin(Goods* piece);
};
