/*
 * Moves a sprite with the mouse by polling input each frame: a press inside its bounds sets
 * isDrag, which holds until the button is released.
 */
#include "game/framework/SpriteDrag.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Util {

void SpriteDrag::Start() { SR.Reset(GetComponent<eng::SpriteRenderer>()); }

void SpriteDrag::Update() {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const eng::Vector3 p = cam->ScreenToWorldPoint(eng::Input::mousePosition());
    if (eng::Input::GetMouseButtonDown(0)) {
        eng::Debug::Log("SpriteDrag: " + std::to_string(p.x) + ", " + std::to_string(p.y));
        // Tested at z 0, so the sprite's bounds must reach that depth; without a renderer no press
        // starts a drag.
        if (SR && SR->bounds().Contains({p.x, p.y, 0})) isDrag = true;
    }
    if (isDrag) transform()->set_position({p.x + offset.x, p.y + offset.y, 0});
    // Cleared after the move, so the sprite still follows the pointer in the frame of the release.
    if (eng::Input::GetMouseButtonUp(0)) isDrag = false;
}

void SpriteDrag::Reflect(eng::FieldTable<SpriteDrag>& t) {
    t.Field("isDrag", &SpriteDrag::isDrag);
    t.Field("offset", &SpriteDrag::offset);
}

}  // namespace Util
