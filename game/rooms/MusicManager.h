#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class CDLogic;

// The record player: a click on one of its records plays that record's music and lowers its tone
// arm; a click on the record already playing lifts the arm and brings the room's music back.
class MusicManager : public eng::MonoBehaviour {
public:
    static constexpr float kMarkerSeconds = 2;

    eng::Ref<CDLogic> lastCD;
    eng::Ref<CDLogic> nowCD;
    // A marker of the player that slides to local x runtil1 once, when the room first shows.
    eng::Ref<eng::Transform> Redone;
    float runtil1 = 0;

    void Start() override;
    void ChangeCD(CDLogic* cd);

    static void Reflect(eng::FieldTable<MusicManager>& t);
};
