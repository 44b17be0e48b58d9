/*
 * Packs small pictures into shared pages so that different draws can use one texture. Place fills
 * shelves from the top of the last page and opens another page when a cell would run off the
 * bottom; the caller then copies pixels in through the cell it gets back. A new page first
 * receives a white block and a disc, which untextured drawing finds through WhitePage, WhiteUv and
 * DiscOf.
 */
#include "engine/render/InkAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Texture2D.h"

namespace eng {
namespace {

// The white block sits in the top-left corner; its centre texel is sampled so that filtering
// never reaches the free ink around it.
constexpr int kWhiteBlock = 4;

constexpr int kDiscX = kWhiteBlock + 1;

std::unique_ptr<InkAtlas>& InstanceSlot() {
    static std::unique_ptr<InkAtlas> instance;
    return instance;
}

// Page rows are stored from the bottom, as cells count y, while callers count rows from the top:
// in the white block (y 2044, height 4) row 0 is page row 2047.
uint8_t* TexelOf(const InkAtlas::Cell& cell, int column, int rowFromTop) {
    const size_t row = static_cast<size_t>(cell.y + cell.h - 1 - rowFromTop);
    return cell.page->rawData().data() + (row * InkAtlas::kPageSize + static_cast<size_t>(cell.x + column)) * 4;
}

}  // namespace

Vector2 InkAtlas::Cell::uvMin() const {
    return {static_cast<float>(x) / kPageSize, static_cast<float>(y) / kPageSize};
}

Vector2 InkAtlas::Cell::uvMax() const {
    return {static_cast<float>(x + w) / kPageSize, static_cast<float>(y + h) / kPageSize};
}

InkAtlas& InkAtlas::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<InkAtlas>();
    return *slot;
}

void InkAtlas::Shutdown() { InstanceSlot().reset(); }

void InkAtlas::AddPage() {
    auto page = std::make_shared<Texture2D>(kPageSize, kPageSize);
    page->set_name("ink");
    auto& px = page->rawData();
    for (size_t k = 0; k < px.size(); k += 4) px[k] = px[k + 1] = px[k + 2] = 255, px[k + 3] = 0;
    const Cell white{page.get(), 0, kPageSize - kWhiteBlock, kWhiteBlock, kWhiteBlock};
    for (int row = 0; row < kWhiteBlock; ++row)
        for (int col = 0; col < kWhiteBlock; ++col) TexelOf(white, col, row)[3] = 255;
    // Coverage of a disc touching the cell's sides, smoothed over one texel at the rim.
    const Cell disc = DiscOf(page.get());
    // With centre 32 and radius 31.5, cover is 32 minus the distance: a texel at (-31.5, -0.5)
    // lies about 31.504 away and gets alpha 126, a corner texel gets 0.
    const float centre = kDiscSize * 0.5f, radius = centre - 0.5f;
    for (int row = 0; row < kDiscSize; ++row)
        for (int col = 0; col < kDiscSize; ++col) {
            const float dx = static_cast<float>(col) + 0.5f - centre, dy = static_cast<float>(row) + 0.5f - centre;
            const float cover = std::clamp(radius - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            TexelOf(disc, col, row)[3] = static_cast<uint8_t>(std::lround(cover * 255));
        }
    page->Apply();
    pages_.push_back(std::move(page));
    // The first shelf starts at x 70, right of the disc, and already counts as 64 high, so the
    // next one begins at 65, below both shapes.
    shelf_ = {kDiscX + kDiscSize + 1, 0, kDiscSize};
}

InkAtlas::Cell InkAtlas::Place(int w, int h) {
    w = std::clamp(w, 1, kPageSize);
    h = std::clamp(h, 1, kPageSize);
    if (pages_.empty()) AddPage();
    if (shelf_.penX + w > kPageSize) shelf_ = {0, shelf_.penY + shelf_.rowHeight + 1, 0};
    if (shelf_.penY + h > kPageSize) AddPage();
    // AddPage leaves the pen at 70, not 0, so a cell wider than 1978 still has to move down a
    // shelf on a fresh page.
    if (shelf_.penX + w > kPageSize) shelf_ = {0, shelf_.penY + shelf_.rowHeight + 1, 0};
    const Cell cell{pages_.back().get(), shelf_.penX, kPageSize - shelf_.penY - h, w, h};
    // The free texel left between cells keeps filtering at one cell's edge from picking up its
    // neighbour.
    shelf_.penX += w + 1;
    shelf_.rowHeight = std::max(shelf_.rowHeight, h);
    return cell;
}

void InkAtlas::WriteRgba(const Cell& cell, const uint8_t* rows, int pitch) {
    for (int row = 0; row < cell.h; ++row)
        std::memcpy(TexelOf(cell, 0, row), rows + static_cast<size_t>(row) * static_cast<size_t>(pitch),
                    static_cast<size_t>(cell.w) * 4);
}

void InkAtlas::WriteAlpha(const Cell& cell, const uint8_t* rows, int pitch) {
    for (int row = 0; row < cell.h; ++row) {
        const uint8_t* src = rows + static_cast<size_t>(row) * static_cast<size_t>(pitch);
        uint8_t* dst = TexelOf(cell, 0, row);
        for (int col = 0; col < cell.w; ++col) dst[col * 4 + 3] = src[col * 4 + 3];
    }
}

Vector2 InkAtlas::WhiteUv() {
    constexpr float centre = kWhiteBlock * 0.5f / kPageSize;
    return {centre, 1 - centre};
}

InkAtlas::Cell InkAtlas::DiscOf(Texture2D* page) { return {page, kDiscX, kPageSize - kDiscSize, kDiscSize, kDiscSize}; }

const std::shared_ptr<Texture2D>& InkAtlas::FirstPage() {
    if (pages_.empty()) AddPage();
    return pages_.front();
}

const Texture2D* InkAtlas::WhitePage(const Texture* batchTexture) {
    // The cast holds because IsPage has matched the address against pages_, which holds Texture2D
    // objects.
    if (IsPage(batchTexture)) return static_cast<const Texture2D*>(batchTexture);
    return FirstPage().get();
}

bool InkAtlas::IsPage(const Texture* texture) const {
    if (!texture) return false;
    return std::any_of(pages_.begin(), pages_.end(), [&](const auto& p) { return p.get() == texture; });
}

size_t InkAtlas::bytes() const {
    size_t total = 0;
    for (const auto& p : pages_) total += p->rawData().size();
    return total;
}

}  // namespace eng
