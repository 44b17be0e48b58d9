#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A brush of a board's picker: its size and colour, lifted by Derived::kLift while chosen.
// A tap chooses it, or, when it is the chosen one, chooses nothing and stops the board.
template <class Derived, class Picker, class Size, class Base = eng::MonoBehaviour>
class BoardBrush : public Base {
public:
    eng::Ref<Picker> myPainter;
    Size brushSize{};
    eng::Color color = eng::Color::White();
    eng::Vector3 startLocalPos{0, 0, 0};
    bool isChoosed = false;

    virtual void SetChoose(bool choosed) {
        isChoosed = choosed;
        eng::Transform* t = this->transform();
        t->set_localPosition(choosed ? t->localPosition() + eng::Vector3{0, Derived::kLift, 0} : startLocalPos);
    }

protected:
    // First frame: join the picker and remember where the brush lies when not chosen.
    void JoinPicker() {
        if (myPainter) myPainter->brushes.emplace_back(static_cast<Derived*>(this));
        startLocalPos = this->transform()->localPosition();
    }
    void Tap() {
        if (myPainter) myPainter->ChooseBrush(static_cast<Derived*>(this), !isChoosed);
    }

    template <class T>
    static void ReflectBrush(eng::FieldTable<T>& t) {
        t.Field("myPainter", &T::myPainter).Field("brushSize", &T::brushSize).Field("color", &T::color);
    }
};
