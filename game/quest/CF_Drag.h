#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/TouchItem.h"

// Base of the cooking steps a finger moves: the item keeps its grab offset, follows the finger at
// world z -1 and never scrolls the camera. Every step invokes onFin once when it is done.
class CF_Drag : public TouchItem {
public:
    static constexpr float kDragZ = -1;
    static constexpr float kTapDistance = 0.3f;

    eng::Event<> onFin;

    void Start() override { SetUp(); }
    void DragMove() override;
    void SetPosition(const eng::Vector3& posW) override;

    static void Reflect(eng::FieldTable<CF_Drag>& t);

protected:
    // The first-frame set-up; overrides run the base first.
    virtual void SetUp();
    // The step takes no finger any more and lets go of the one it has (its release handler runs).
    void LetGoOfFinger();
    // The finger moved less than a tap's distance between press and release.
    bool WasTap() const;
};
