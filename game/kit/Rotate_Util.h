#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

// A knob turned by the finger: pressing nudges it round, dragging up turns it back and dragging
// down turns it on. Scene data binds Press and Drag to the pointer events of its picture.
class Rotate_Util : public eng::MonoBehaviour {
public:
    // How far the vertical mouse axis moves for one pixel of pointer travel.
    static constexpr float kMouseAxisPerPixel = 0.1f;

    float Speed = 500;
    float z = 0;

    void Press();
    void Drag();

    static void Reflect(eng::FieldTable<Rotate_Util>& t);

private:
    eng::Vector3 lastPointer_{0, 0, 0};
};
