#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

// The collider button: any object with a 2D or 3D collider becomes tappable by carrying it.
// A press plays the click sound; a click needs a finger travel strictly below canClickDis and
// no UI element in front at release.
class MyCollButton : public eng::MonoBehaviour {
public:
    bool canClick = true;
    bool ignoreUI = false;
    bool clickPlaySound = true;
    float canClickDis = 0.3f;
    eng::Event<> OnPressDown;
    eng::Event<> OnPressUp;
    eng::Event<> OnPressClick;
    eng::Vector3 clickPos_W{0, 0, 0};
    eng::Vector2 mouseDownPos{0, 0};

    // First-frame set-up: adds a 3D box collider when the object has no collider.
    void Start() override;
    void OnDestroy() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

    static void Reflect(eng::FieldTable<MyCollButton>& t);

protected:
    // Adds a box collider (2D or 3D) when the object has no collider of either kind.
    void EnsureCollider(bool twoD);

private:
    // Only a press that was passed on may end in a click.
    bool pressAccepted_ = false;
};
