#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/BoardBrush.h"
#include "game/kit/MyPainter_SR.h"

// A brush of the sprite painting board: a UI button or a collider button on its object.
class Brush_SR : public BoardBrush<Brush_SR, MyPainter_SR, float> {
public:
    static constexpr float kLift = 0.2f;

    void Start() override;
    virtual void OnClick() { Tap(); }

    static void Reflect(eng::FieldTable<Brush_SR>& t) { ReflectBrush(t); }
};
