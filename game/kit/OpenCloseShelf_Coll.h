#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"

// A cupboard whose inside ("Opened") stays in place when shut: its picture is hidden and
// everything in it stops reacting (toys, receptors, nested cupboards, colliders), while "Closed"
// shows the shut doors. A hook rail that is the inside's first child is hidden with it.
class OpenCloseShelf_Coll : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> opened_Obj, closed_Obj;
    SoundType openShifSound = SoundType::none;
    SoundType closeShifSound = SoundType::none;
    bool isOpened = true;
    eng::Event<bool> onOpenCloseShelf;

    void Start() override;
    // isInit: the first-frame call, without a sound.
    virtual void ChangeOpenClose(bool opened, bool isInit);

    static void Reflect(eng::FieldTable<OpenCloseShelf_Coll>& t);

private:
    void Toggle();
    void ShowHookRail(bool opened);
    // Toys, receptors and nested cupboards inside react exactly while open.
    void SetInsideUsable(bool opened);
    void SetInsideColliders(bool opened);
};
