/*
 * Lets an object be dragged by the pointer. Start leaves it with one box collider of the chosen
 * dimensionality, and the mouse callbacks then move it. Press and release work as a pair: the
 * first stops camera panning and the second gives it back.
 */
#include "game/kit/ModelDrag.h"

#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MoveCam.h"

namespace {

// The drawn box of the object's sprite, the size a collider added in code takes; a unit box
// without one.
eng::Bounds DrawnBox(eng::GameObject* go) {
    const eng::SpriteRenderer* sr = go->GetComponent<eng::SpriteRenderer>();
    return sr ? sr->localBounds() : eng::Bounds({0, 0, 0}, {1, 1, 1});
}

// An empty reference is accepted, so Start can call this whether or not the object had that
// collider.
template <class Collider>
void Drop(eng::Ref<Collider>& collider) {
    if (collider) eng::Destroy(collider.get());
    collider.Reset(nullptr);
}

}  // namespace

void ModelDrag::Start() {
    box.Reset(GetComponent<eng::BoxCollider>());
    box2D.Reset(GetComponent<eng::BoxCollider2D>());
    const eng::Bounds drawn = DrawnBox(gameObject());
    if (dimensionality == Dimensionality::_2D) {
        Drop(box);
        // A collider that is already there keeps its own size; only one added here is fitted to
        // the sprite.
        if (box2D) return;
        box2D.Reset(gameObject()->AddComponent<eng::BoxCollider2D>());
        box2D->set_size({drawn.size.x, drawn.size.y});
    } else {
        Drop(box2D);
        if (box) return;
        box.Reset(gameObject()->AddComponent<eng::BoxCollider>());
        box->set_center(drawn.center);
        // A flat sprite has no depth, so z gets a minimum: a drawn box of 2 x 3 x 0 becomes 2 x 3
        // x 0.1.
        box->set_size({drawn.size.x, drawn.size.y, std::max(drawn.size.z, 0.1f)});
    }
}

void ModelDrag::OnMouseDown() {
    isClick = true;
    MoveCam::Instance()->SetCanUse(false);
}

void ModelDrag::OnMouseDrag() {
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vector3 finger = cam->ScreenToWorldPoint(eng::Input::mousePosition());
    const eng::Vector3 p = transform()->position();
    // x and y are set from the pointer, not moved by a difference: a finger at (3, 4) with offset
    // (0.5, 1) puts the toy at (3.5, 5).
    transform()->set_position({finger.x + offset.x, finger.y + offset.y, p.z + offset.z});
}

void ModelDrag::OnMouseUp() {
    isClick = false;
    MoveCam::Instance()->SetCanUse(true);
}

void ModelDrag::Reflect(eng::FieldTable<ModelDrag>& t) {
    t.Field("dimensionality", &ModelDrag::dimensionality).Field("offset", &ModelDrag::offset);
}
