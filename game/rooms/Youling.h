#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Routine.h"

// A ghost that now and then glides out to a point and back, pausing a few whole seconds between
// trips.
class Youling : public eng::MonoBehaviour {
public:
    static constexpr float kGlideSeconds = 1;

    // Where it glides to, in local space.
    eng::Vector3 endPos{0, 0, 0};

    // Where it glides back to: its local position on its first frame.
    const eng::Vector3& StartPos() const { return startPos; }

    void Start() override;
    // The trips are a routine of its own object, which a hidden room ends: they start again when
    // the room is shown again.
    void OnEnable() override;

    static void Reflect(eng::FieldTable<Youling>& t);

private:
    eng::Routine Trips();
    void Glide();
    // A whole number of seconds from 0 to (tenths - 1) / 10, each equally likely.
    static float WholeSeconds(int tenths);

    eng::Vector3 startPos{0, 0, 0};
    bool started_ = false;
};
