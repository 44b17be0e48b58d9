#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/InkAtlas.h"
#include "engine/render/PictureTable.h"

namespace eng {

class Texture2D;

// One quad of a picture: corners in the units of the rect it fills (origin at its bottom-left),
// texture coordinates on the picture's page and the colour it is drawn in.
struct PictureQuad {
    Vector2 lo, hi;
    Vector2 uvMin, uvMax;
    Color color;
};

// A placeholder sprite's picture, already in the ink atlas: its shape (from the white block or
// a soft disc of the same page) and its emoji. Everything of one picture is on one page, so it
// draws in one batch with the text and pictures around it.
class Picture {
public:
    // A rounded box is nine quads, and the emoji one more.
    static constexpr int kMaxQuads = 10;

    // emoji: its cell on page, or an empty cell (w = 0) for a shape alone.
    Picture(const PictureEntry& entry, const InkAtlas::Cell& emoji, std::shared_ptr<Texture2D> page);

    const Texture2D* texture() const { return page_.get(); }
    const PictureEntry& entry() const { return entry_; }
    // Fills out with the quads that draw the picture over a size.x x size.y rect, mirrored as
    // asked (on top of the table's own flip); returns how many.
    int Layout(const Vector2& size, bool flipX, bool flipY, PictureQuad (&out)[kMaxQuads]) const;

private:
    int LayoutShape(const Vector2& size, PictureQuad* out) const;

    PictureEntry entry_;
    InkAtlas::Cell disc_;
    InkAtlas::Cell emoji_;
    std::shared_ptr<Texture2D> page_;
};

}  // namespace eng
