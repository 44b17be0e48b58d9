/*
 * Turns mouse callbacks into strokes of the base line board. A press starts a line and holds the
 * camera still, dragging adds points or ends the line at the border, and release finishes it.
 */
#include "game/kit/Paint_LineRenderer.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MoveCam.h"

void Paint_LineRenderer::Reflect(eng::FieldTable<Paint_LineRenderer>& t) { t.Inherit<LineBoard>(); }

void Paint_LineRenderer::Start() { thisColl.Reset(GetComponent<eng::BoxCollider>()); }

void Paint_LineRenderer::OnMouseDown() {
    if (!canDraw) return;
    MoveCam::Instance()->SetCanUse(false);
    StartLine(PointerWorldPoint());
}

void Paint_LineRenderer::OnMouseDrag() {
    if (!canDraw) return;
    const eng::Vector3 p = PointerWorldPoint();
    if (!thisColl || !MyUtil::Contains_IgnoreZ(thisColl->bounds(), p)) {
        EndLine();
        return;
    }
    // A drag with no current line starts one here, so a stroke can also begin without a fresh
    // press.
    if (!ren) StartLine(p);
    else if (glm::distance(eng::Vector2(lastPos), eng::Vector2(p)) > kMinStep) AddLinePoint(p);
}

void Paint_LineRenderer::OnMouseUp() {
    if (canDraw) MoveCam::Instance()->canUse = true;
    // This runs even when canDraw is off, so a line begun before drawing was switched off still
    // ends.
    EndLine();
}
