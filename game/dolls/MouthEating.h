#pragma once

namespace eng {
class Transform;
}
class Goods;
class Vessel;

// What a doll's mouth and a mini figure's mouth do with a food they take.
class MouthEating {
public:
    // The food flies into the mouth and shrinks away in 0.2 s, then respawns.
    static void Swallow(Goods* food, const eng::Transform* effectPoint);
    // An eating sound (a drinking one for a cup) and a puff of smoke at the mouth.
    static void SoundAndSmoke(Goods* item, const eng::Transform* mouth);
};
