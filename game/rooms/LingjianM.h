#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"

// The parts-assembly game, on the root of its full-screen overlay. Most parts of the vehicle are
// in place when it opens; a mechanical hand brings the missing ones one at a time, in the order
// of its container, and the child drags each onto its place. When the last one sits, confetti
// shows and the overlay closes itself.
class LingjianM : public eng::MonoBehaviour {
public:
    static constexpr float kHandOutX = 8.84f;
    static constexpr float kIdleSeconds = 5;
    static constexpr float kIdleTick = 0.1f;

    // Child i is the place of part i of the hand's container.
    eng::Ref<eng::Transform> need;
    eng::Ref<eng::Transform> movehand;
    // The place to fill next, as a child index of `need`.
    int index = 0;
    eng::Ref<eng::GameObject> xingxing;
    float oldang = 0;
    eng::Vector3 loca{0, 0, 0};
    // Seconds since the last drag; the hand wiggles when it reaches kIdleSeconds.
    float tmptime = 0;

    void OnEnable() override;
    void Start() override;
    // A placed part has arrived at its place.
    void CheckWin();

    // The parts still to be brought, in order; the first is the one offered.
    eng::Transform* Container() const;
    // How many parts start in place, for a container of partCount parts: 16 or 15 by chance, but
    // always leaving at least one to the child.
    static int StartingCount(int partCount);

    static void Reflect(eng::FieldTable<LingjianM>& t);

private:
    void PlaceStartingParts();
    eng::Routine SetFirst();
    eng::Routine IdleTimer();
    eng::Routine Ending();
    void OfferFirstPart();
    void BringNext();
    void Wiggle();

    // Places filled before the child starts; moved out of `need` once the hand sets off.
    std::vector<eng::Ref<eng::Transform>> placedAtStart_;
    eng::Tween wiggle_;
    bool opened_ = false;
};
