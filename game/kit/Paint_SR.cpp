/*
 * Paints round dabs into a transparent texture shown through a sprite. Awake takes the size from
 * the box collider and keeps it in local units, so Dab works in those units and converts to texels
 * only when it writes.
 */
#include "game/kit/Paint_SR.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/DontDestory.h"

namespace {

// Walking the dab in steps of one texel.
constexpr float kStep = 1 / Paint_SR::kTexelsPerUnit;

}  // namespace

void Paint_SR::Reflect(eng::FieldTable<Paint_SR>& t) {
    t.Inherit<TextureBoard>();
    t.Field("SR", &Paint_SR::SR).Field("brushSize", &Paint_SR::brushSize);
}

void Paint_SR::Awake() {
    const eng::BoxCollider* box = GetComponent<eng::BoxCollider>();
    // Without a collider the board shrinks to a single texel instead of failing.
    const eng::Vector3 size = box ? box->size() : eng::Vector3{0.01f, 0.01f, 0};
    // A box 2.5 units wide gives 250 texels; the minimum of 1 covers boxes thinner than a texel.
    const int w = std::max(1, static_cast<int>(size.x * kTexelsPerUnit));
    const int h = std::max(1, static_cast<int>(size.y * kTexelsPerUnit));
    MyTex = std::make_shared<eng::Texture2D>(w, h);
    MyTex->SetPixels(std::vector<eng::Color>(static_cast<size_t>(w) * static_cast<size_t>(h), eng::Color::Clear()));
    MyTex->Apply();
    spr = DontDestory::Instance()->Texture2D2Sprite(MyTex);
    if (SR) SR->set_sprite(spr);
    mWidth = size.x;
    mHeight = size.y;
}

bool Paint_SR::PlaysScribble() const {
    // The colour is compared with white at zero alpha by squared distance, since exact equality of
    // floats could miss it; opaque white differs by 1 in alpha and does not match.
    const eng::Color d = choosedColor - eng::Color{1, 1, 1, 0};
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void Paint_SR::Dab(const eng::Vector2& screen) {
    // The point is taken in the space of the object that shows the sprite, or of the board itself
    // when SR is unset.
    const eng::Vector3 local = LocalPoint(screen, SR ? SR->transform() : transform());
    const float hw = mWidth / 2, hh = mHeight / 2;
    if (!(local.x > -hw && local.x < hw && local.y > -hh && local.y < hh)) return;
    const float r = brushSize;
    for (float m = local.x - r; m < local.x + r; m += kStep) {
        // The inner walk runs at least once, so a brush finer than a texel still leaves a dot.
        float n = local.y - r;
        do {
            const float dx = m - local.x, dy = n - local.y;
            // A dab near the border is cut off there, because only its centre was checked above.
            // Adding half the size moves the origin from the centre to the corner: on a board 2.5
            // wide, m = 0 becomes 1.25 and so column 125.
            if (dx * dx + dy * dy <= r * r && m >= -hw && m <= hw && n >= -hh && n <= hh)
                SetTexel(static_cast<int>((m + hw) * kTexelsPerUnit), static_cast<int>((n + hh) * kTexelsPerUnit));
            n += kStep;
        } while (n < local.y + r);
    }
}
