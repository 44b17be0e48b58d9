#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/tween/Tween.h"
#include "game/quest/DD_BoneShelf.h"

// A skull whose lid ("Closed") tilts open instead of disappearing: both parts stay in view, and what
// lies under "Opened" can be picked up, and its receptors used, only while the lid is up.
class DD_OpenCloseHead : public DD_BoneShelf {
public:
    static constexpr float kOpenLidZ = -15;
    static constexpr float kLidSeconds = 0.2f;

    void ChangeOpenClose(bool opened) override;

    static void Reflect(eng::FieldTable<DD_OpenCloseHead>& t);

private:
    eng::Tween closeObjRotateTween;
};
