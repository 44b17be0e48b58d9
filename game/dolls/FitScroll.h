#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

class Goods;

// The tray's row of dolls: each doll stands at its endPos (an anchored position) at one height;
// a doll arriving or leaving moves its neighbours apart or together and the row is resized. A press
// on the row between the dolls holds the camera still and keeps the tray open.
class FitScroll : public eng::MonoBehaviour {
public:
    eng::Ref<eng::RectTransform> rect;
    float defaultLocalY = 0;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // Width: the dolls' widths and spacing (or the spacing alone); the height stays. The row's
    // collider is stretched with it, so it catches touches along the whole row.
    void Fit();
    void AddCharacter(eng::Transform* doll);
    // The doll has already left the row.
    void RemoveCharacter(eng::Transform* doll);

    static float Width(const eng::Transform* doll);

    static void Reflect(eng::FieldTable<FitScroll>&) {}

private:
    void FitCollider(float width);
    // Moves every doll of the row whose endPos.x is below pivotX by +step and above by -step.
    void ShiftAround(float pivotX, float step);
    float Step(const eng::Transform* doll) const;
};
