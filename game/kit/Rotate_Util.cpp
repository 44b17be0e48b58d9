/*
 * Turns the object about its z axis; Press and Drag share lastPointer_, which Press must set first
 * so that a drag is measured from the touch.
 */
#include "game/kit/Rotate_Util.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/DataMethods.h"
#include "engine/input/Input.h"

void Rotate_Util::Press() {
    lastPointer_ = eng::Input::mousePosition();
    transform()->Rotate({0, 0, eng::Time::deltaTime() * Speed});
}

void Rotate_Util::Drag() {
    const eng::Vector3 pointer = eng::Input::mousePosition();
    // With the default Speed, 10 pixels up in a frame of 0.02 s give 1 here and a turn of -10
    // below.
    const float mouseY = (pointer.y - lastPointer_.y) * kMouseAxisPerPixel;
    lastPointer_ = pointer;
    transform()->Rotate({0, 0, -mouseY * eng::Time::deltaTime() * Speed});
}

void Rotate_Util::Reflect(eng::FieldTable<Rotate_Util>& t) {
    t.Field("Speed", &Rotate_Util::Speed).Field("z", &Rotate_Util::z);
    eng::DataMethod(t, "Press", &Rotate_Util::Press);
    eng::DataMethod(t, "Drag", &Rotate_Util::Drag);
}
