/*
 * Strokes are drawn as child line objects, one LineRenderer each. StartLine makes the object and
 * gives it the first point, AddLinePoint extends it, and EndLine lets go of it while the object
 * stays in lines_. paintPos and ren describe the current stroke only, so a point added after
 * EndLine draws nothing.
 */
#include "game/kit/LineBoard.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/interaction/SceneProperty.h"

namespace {

// A long stroke across the board, so that drawing it grows the list only a few times.
constexpr size_t kExpectedStrokePoints = 256;

}  // namespace

void LineBoard::Reflect(eng::FieldTable<LineBoard>& t) {
    t.Field("canDraw", &LineBoard::canDraw)
        .Field("brushSize", &LineBoard::brushSize)
        .Field("choosedColor", &LineBoard::choosedColor)
        .Field("material", &LineBoard::material)
        .Field("sortingOrder", &LineBoard::sortingOrder);
}

void LineBoard::Awake() { paintPos.reserve(kExpectedStrokePoints); }

eng::Vector3 LineBoard::PointerWorldPoint() const {
    const eng::Camera* cam = SceneProperty::Instance()->MainCam();
    eng::Vector3 p = cam ? cam->ScreenToWorldPoint(eng::Input::mousePosition()) : eng::Vector3{0, 0, 0};
    // The board's own z replaces the camera's result, so strokes lie in its plane.
    p.z = transform()->position().z;
    return p;
}

void LineBoard::StartLine(const eng::Vector3& p) {
    eng::GameObject* line = eng::GameObject::Create("Line", transform());
    auto* r = line->AddComponent<eng::LineRenderer>();
    r->useWorldSpace = true;
    r->startColor = r->endColor = choosedColor;
    r->startWidth = r->endWidth = brushSize;
    r->numCapVertices = 2;
    r->numCornerVertices = 2;
    r->set_materialName(material);
    // Raised before use: from 0 the first line gets 1, the second 2, and later strokes cover
    // earlier ones.
    r->sortingOrder = ++sortingOrder;
    ren.Reset(r);
    lines_.emplace_back(line);
    paintPos.clear();
    AddLinePoint(p);
}

void LineBoard::AddLinePoint(const eng::Vector3& p) {
    lastPos = p;
    paintPos.push_back(p);
    if (!ren) return;
    // The count must grow before the new last index can be set.
    ren->set_positionCount(static_cast<int>(paintPos.size()));
    ren->SetPosition(static_cast<int>(paintPos.size()) - 1, p);
}

void LineBoard::EndLine() {
    paintPos.clear();
    ren.Reset(nullptr);
}

void LineBoard::CleanAllLine() {
    for (const eng::Ref<eng::GameObject>& line : lines_)
        if (line) eng::Destroy(line.get());
    lines_.clear();
    EndLine();
}
