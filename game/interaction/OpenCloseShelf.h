#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"

// A two-state cupboard: its child "Opened" shows while it is open, "Closed" while it is shut. A tap
// on its own collider button toggles it; without one, a tap on the open door closes it and a tap on
// the closed door opens it, and what stays visible of a shut cupboard (things standing in it) stops
// reacting. Other props (a bed while a doll sleeps, an oven while it bakes) switch it from code, and
// clearing canUse locks it in its state.
class OpenCloseShelf : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> opened_Obj, closed_Obj;
    bool isOpened = true;
    bool canUse = true;
    // Raised with the new state after each tap, never by ChangeState from code.
    eng::Event<bool> onOpenCloseShelf;
    SoundType openShlf_Sound = SoundType::none;
    SoundType closeShlf_Sound = SoundType::none;

    void Start() override;
    // Nothing while locked; otherwise sets the state, plays its sound (also when the state stays)
    // and shows it.
    virtual void ChangeState(bool opened);
    // Shows the current state without a sound.
    virtual void Init(bool opened);
    virtual void ChangeOpenClose(bool opened);
    void SetCanUse(bool use) { canUse = use; }

    static void Reflect(eng::FieldTable<OpenCloseShelf>& t);

private:
    void Toggle();
    // A tap on one of the two doors; a locked cupboard ignores both.
    void DoorTapped();
    // Every box collider (3D and 2D) on the cupboard and its active descendants, except under
    // "Closed", is switched on or off.
    void SetCollidersEnabled(bool on);
};
