/*
 * Paints strokes into a texture from mouse events. OnMouseDown records the pointer and lays the
 * first dab, DragStep fills the way from lastPos to the new pointer, and OnMouseUp stops the sound
 * and frees the camera. The derived class supplies Dab, for which LocalPoint and SetTexel are the
 * helpers.
 */
#include "game/kit/TextureBoard.h"

#include <cmath>

#include "engine/core/Enum.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/SceneProperty.h"

void TextureBoard::Reflect(eng::FieldTable<TextureBoard>& t) {
    t.Field("canDraw", &TextureBoard::canDraw)
        .Field("_brushLerpSize", &TextureBoard::_brushLerpSize)
        .Field("choosedColor", &TextureBoard::choosedColor);
}

eng::Vector2 TextureBoard::Pointer() {
    const eng::Vector3 p = eng::Input::mousePosition();
    return {p.x, p.y};
}

eng::Vector3 TextureBoard::LocalPoint(const eng::Vector2& screen, const eng::Transform* space) {
    const eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return {0, 0, 0};
    return space->InverseTransformPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

void TextureBoard::SetTexel(int x, int y) {
    // A dab near the border may reach past the texture, and such texels are dropped here. MyTex
    // must be set; the press and drag steps check it before they call Dab.
    if (x < 0 || y < 0 || x >= MyTex->width() || y >= MyTex->height()) return;
    MyTex->SetPixel(x, y, choosedColor);
}

void TextureBoard::OnMouseDown() {
    if (!canDraw || !MyTex) return;
    if (PlaysScribble()) sourceItem = AudioManager::Instance()->PlaySound(SoundType::huahua, true);
    MoveCam::Instance()->SetCanUse(false);
    lastPos = Pointer();
    Dab(lastPos);
    MyTex->Apply();
}

void TextureBoard::DragStep() {
    if (!canDraw || !MyTex) return;
    const eng::Vector2 p = Pointer();
    Dab(p);
    const eng::Vector2 step = p - lastPos;
    const float d = std::hypot(step.x, step.y);
    if (d > _brushLerpSize && _brushLerpSize > 0) {
        // For a move of 1.75 pixels at a spacing of 0.5, n is 3 and the dabs land at 0.5, 1 and
        // 1.5; the end point already has its dab from above.
        const int n = static_cast<int>(d / _brushLerpSize);
        const eng::Vector2 u = step / d;
        for (int k = 1; k <= n; ++k) Dab(lastPos + u * (static_cast<float>(k) * _brushLerpSize));
    }
    lastPos = p;
    MyTex->Apply();
}

void TextureBoard::OnMouseUp() {
    if (sourceItem && sourceItem->audioname == eng::EnumName(SoundType::huahua))
        AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = {};
    // Straight to the flag: the room check of SetCanUse(true) is not wanted here.
    if (canDraw) MoveCam::Instance()->canUse = true;
}

// Stops a sound still held when the board is disabled in mid-stroke; after a release the handle is
// already empty.
void TextureBoard::OnDisable() {
    if (sourceItem) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = {};
}
