#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;
class Texture2D;

// The texture pages that glyphs, pictures and plain boxes share. Consecutive draws of text,
// labelled boxes and pictures then use one texture, and the backend draws them in one batch:
// every page keeps a block of opaque white at the same place, which untextured triangles sample,
// and a soft white disc beside it for round shapes.
// Free texels are white with zero alpha, so filtering at a glyph's edge never darkens it.
class InkAtlas {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kDiscSize = 64;

    // A rectangle of a page, in texels with y counted from the BOTTOM (as texture coordinates go).
    struct Cell {
        Texture2D* page = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
        Vector2 uvMin() const;
        Vector2 uvMax() const;
    };

    static InkAtlas& Instance();
    // Drops every page (the render module calls it at shutdown); pictures that hold a page keep it.
    static void Shutdown();

    // Room for a w x h cell, on the last page or a fresh one; its texels are free ink until written.
    Cell Place(int w, int h);
    // Copies top-row-first rows into a cell: full colour, or only the alpha of each texel (the
    // colour stays white, so vertex colours give text its colour). Call page->Apply() afterwards.
    static void WriteRgba(const Cell& cell, const uint8_t* rows, int pitch);
    static void WriteAlpha(const Cell& cell, const uint8_t* rows, int pitch);

    // The texture coordinate of the opaque white block, the same on every page.
    static Vector2 WhiteUv();
    // The white disc of a page (a circle when drawn into a square).
    static Cell DiscOf(Texture2D* page);
    // The page untextured triangles borrow: the one a batch already uses when it is a page, else
    // the first page (made when there is none yet).
    const Texture2D* WhitePage(const Texture* batchTexture);
    const std::shared_ptr<Texture2D>& FirstPage();
    bool IsPage(const Texture* texture) const;

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::shared_ptr<Texture2D>& page(int i) const { return pages_[static_cast<size_t>(i)]; }
    // Bytes of pixel memory the pages hold (the backend keeps one more copy of each).
    size_t bytes() const;

private:
    struct Shelf {
        int penX = 0, penY = 0, rowHeight = 0;  // shelves from the top down
    };
    void AddPage();

    std::vector<std::shared_ptr<Texture2D>> pages_;
    Shelf shelf_;
};

}  // namespace eng
