#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// Flies the object to target_Tf at a steady speed, once; code adds it at run time and listens to
// onMoveFinished. A target that dies ends the flight without the event.
class Move_Star : public eng::MonoBehaviour {
public:
    float speed = 20;
    eng::Ref<eng::Transform> target_Tf;
    float finishedDis = 0.1f;
    eng::Event<> onMoveFinished;
    bool canMove = true;

    void Update() override;

    static void Reflect(eng::FieldTable<Move_Star>& t);
};
