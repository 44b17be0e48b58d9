/*
 * Turns raw touches into clicks on a scene object. Update tests each beginning touch with IsOver,
 * remembers the finger that hit, and invokes the event when that same finger ends. Awake and
 * AddColl settle which collider IsOver can test, and without one of the right kind no touch hits.
 */
#include "game/kit/ModelButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"

void ModelButton::Awake() {
    Box.Reset(GetComponent<eng::BoxCollider>());
    Box2D.Reset(GetComponent<eng::Collider2D>());
    // A button keeps only the collider its space is touched through.
    if (_space == _Space::_3D && !Box && Box2D) {
        eng::Destroy(Box2D.get());
        Box2D.Reset();
    } else if (_space == _Space::_2D && !Box2D && Box) {
        eng::Destroy(Box.get());
        Box.Reset();
    }
}

void ModelButton::AddColl() {
    // Only the empty slot of the current space is filled, so a second call adds nothing.
    if (_space == _Space::_3D && !Box) Box.Reset(gameObject()->AddComponent<eng::BoxCollider>());
    if (_space == _Space::_2D && !Box2D) Box2D.Reset(gameObject()->AddComponent<eng::PolygonCollider2D>());
}

bool ModelButton::IsOver(const eng::Vector2& screen) const {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    if (_space == _Space::_3D) {
        // Only when nothing nearer takes the ray.
        return Box && eng::Physics::Raycast(cam->ScreenPointToRay({screen.x, screen.y, 0})).collider == Box.get();
    }
    const eng::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return Box2D && eng::Physics2D::OverlapPoint({world.x, world.y}) == Box2D.get();
}

void ModelButton::Update() {
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        // A second finger that begins on the button takes over FingerID, and lifting the first one
        // then raises nothing.
        if (touch.phase == eng::TouchPhase::Began && IsOver(touch.position)) {
            FingerID = touch.fingerId;
        } else if (touch.phase == eng::TouchPhase::Ended && touch.fingerId == FingerID) {
            // The finger is forgotten before the event goes out, so handlers already find the
            // button idle.
            FingerID = kNoFinger;
            MyOnClick.Invoke();
        }
    }
}

void ModelButton::Reflect(eng::FieldTable<ModelButton>& t) {
    t.Field("_space", &ModelButton::_space).Field("MyOnClick", &ModelButton::MyOnClick);
}
