#pragma once
#include "engine/core/Math.h"

class Vessel;

// A doll's operations that seats, doors, start points and the placement engine use; anything
// that finds a doll looks this up on the object.
class IChara {
public:
    virtual ~IChara() = default;
    virtual void SitDown() = 0;
    virtual void ResetLimbsRotate() = 0;
    // Puts the doll into the scene at targetPosW, into parentVessel when given, else by its drop search.
    virtual void PutInScene(const eng::Vector3& targetPosW, Vessel* parentVessel) = 0;
    virtual void PutInBanShi() = 0;
    // A door receptor marks the doll it sends through, so the next scene places it at its door point.
    virtual void set_isThroughDoor(bool through) = 0;
};
