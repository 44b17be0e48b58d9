/*
 * Pans the map camera sideways with the pointer and keeps background tiles under its view. Each
 * frame Update moves the camera first, then tells tiles that have just come into view, and BM_Bg
 * answers by moving the tile of the far end next to itself when it is an end of the row. mapeItems
 * must run from left to right, since its front and back are taken as the ends. Opening the map
 * parks the main camera elsewhere, and BackToScene returns it.
 */
#include "game/services/BigMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/SceneProperty.h"

void BigMap::Reflect(eng::FieldTable<BigMap>& t) {
    t.Field("back_Btn", &BigMap::back_Btn).Field("BMCam", &BigMap::BMCam).Field("mapeItems", &BigMap::mapeItems);
}

void BigMap::Start() {
    if (back_Btn) back_Btn->onClick.Add(this, [this] { BackToScene(); });
}

void BigMap::ContinueShow() {
    if (eng::Camera* main = SceneProperty::Instance()->MainCam()) {
        mainCamPos = main->transform()->position();
        main->transform()->set_position(kAwayPosition);
    }
    gameObject()->SetActive(true);
}

void BigMap::BackToScene() {
    if (eng::Camera* main = SceneProperty::Instance()->MainCam()) main->transform()->set_position(mainCamPos);
    gameObject()->SetActive(false);
}

void BigMap::Update() {
    Pan();
    ShowTilesComingIntoView();
}

void BigMap::Pan() {
    if (!BMCam) return;
    eng::Transform* cam = BMCam->transform();
    const eng::Vector3 pointer = eng::Input::mousePosition();
    if (eng::Input::GetMouseButtonDown(0)) {
        // A press stops a running glide, which would otherwise pull against the drag. All three
        // positions start at the pointer, so the first drag step has no jump and a still click
        // counts as unmoved.
        camTween.Kill();
        startRefPos = lastRefPos = nowRefPos = {pointer.x, pointer.y};
    } else if (eng::Input::GetMouseButton(0)) {
        nowRefPos = {pointer.x, pointer.y};
        eng::Vector3 at = cam->position();
        // The camera goes against the pointer, so the map follows the finger: a pointer moving
        // from 100 to 110 takes 10 units off the camera's x.
        at.x -= nowRefPos.x - lastRefPos.x;
        cam->set_position(at);
        disBetweenFrame = lastRefPos.x - nowRefPos.x;
        lastRefPos = nowRefPos;
    } else if (eng::Input::GetMouseButtonUp(0)) {
        // The glide carries on the last drag step: a pointer that moved 4 to the left gives +4, so
        // the camera glides 20 units to the right in 1.2 seconds.
        camTween = eng::DOMoveX(cam, cam->position().x + kGlideDistance * disBetweenFrame,
                                std::fabs(disBetweenFrame) * kGlideSecondsPerPixel);
    }
}

// The map camera stands in for the renderer's visibility notice: a tile whose box enters its view
// this frame is told so.
void BigMap::ShowTilesComingIntoView() {
    const eng::Camera* cam = BMCam ? BMCam->GetComponent<eng::Camera>() : nullptr;
    if (!cam) return;
    const float halfHeight = cam->orthographicSize;
    // The orthographic size is half the view's height: 5 with an aspect of 2 gives a half width of
    // 10.
    const float halfWidth = halfHeight * cam->aspect();
    const eng::Vector3 at = cam->transform()->position();
    // Moving a tile reorders the row: the tiles are looked at in this frame's order.
    tiles_.assign(mapeItems.begin(), mapeItems.end());
    seenNow_.clear();
    for (const eng::Ref<eng::BoxCollider>& tile : tiles_) {
        if (!tile) continue;
        const eng::Bounds box = tile->bounds();
        // Boxes overlap when their centres are closer than the sum of their half sizes on both
        // axes; edges that merely touch do not count.
        const bool inView = std::fabs(box.center.x - at.x) < box.extents().x + halfWidth &&
                            std::fabs(box.center.y - at.y) < box.extents().y + halfHeight;
        if (!inView) continue;
        seenNow_.push_back(tile.get());
        // A tile already in view last frame is not told again, so the row moves once per entry
        // into view.
        if (std::find(seen_.begin(), seen_.end(), tile.get()) != seen_.end()) continue;
        if (auto* bg = tile->gameObject()->GetComponent<BM_Bg>()) bg->OnBecameVisible();
    }
    // This frame's list becomes the one to compare with next time, and the old storage is reused.
    seen_.swap(seenNow_);
}

void BM_Bg::Reflect(eng::FieldTable<BM_Bg>& t) { t.Field("coll", &BM_Bg::coll); }

void BM_Bg::OnBecameVisible() {
    auto& row = BigMap::Instance()->mapeItems;
    if (row.size() < 2 || !coll) return;
    // Sets a tile edge to edge with its neighbour, to the left for -1 and to the right for +1:
    // beside a centre at 20, with half widths of 5, it lands at 10 or 30.
    auto place = [](eng::BoxCollider* moved, const eng::BoxCollider* beside, float side) {
        const eng::Bounds b = beside->bounds();
        eng::Vector3 at = moved->transform()->position();
        at.x = b.center.x + side * (b.extents().x + moved->bounds().extents().x);
        moved->transform()->set_position(at);
    };
    if (row.front().get() == coll.get()) {
        eng::Ref<eng::BoxCollider> last = row.back();
        row.pop_back();
        row.insert(row.begin(), last);
        // The tile is already at the front of the row, so index 1 is the one that has just
        // appeared.
        place(last.get(), row[1].get(), -1);
    } else if (row.back().get() == coll.get()) {
        eng::Ref<eng::BoxCollider> first = row.front();
        row.erase(row.begin());
        row.push_back(first);
        place(first.get(), row[row.size() - 2].get(), +1);
    }
}

void BM_Back::OnMouseUpAsButton() {
    // A drag released over the button away from where it began leaves the map open.
    if (BigMap::Instance()->PressedWithoutMoving()) BigMap::Instance()->BackToScene();
}
