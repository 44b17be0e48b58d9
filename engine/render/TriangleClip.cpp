/*
 * Clips a triangle against the four sides of a rectangle in turn, each pass feeding the polygon it
 * leaves to the next. A pass walks the edges, keeps the inside vertices and adds an interpolated
 * one wherever an edge crosses the side. Each side cuts a convex polygon at most twice and so adds
 * at most one vertex: 3 + 4 = 7.
 */
#include "engine/render/TriangleClip.h"

#include <cmath>

namespace eng {
namespace {

uint8_t LerpByte(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
}

BackendVertex Lerp(const BackendVertex& a, const BackendVertex& b, float t) {
    return {a.x + (b.x - a.x) * t,         a.y + (b.y - a.y) * t,         LerpByte(a.r, b.r, t), LerpByte(a.g, b.g, t),
            LerpByte(a.b, b.b, t),         LerpByte(a.a, b.a, t),         a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

// One side of the rectangle: keeps the vertices where sign * (coordinate - edge) <= 0.
struct Side {
    bool vertical;  // an edge of constant x
    float edge;
    float sign;
    // Positive means outside: with edge 10 and sign -1, x = 4 gives 6.
    float Outside(const BackendVertex& p) const { return sign * ((vertical ? p.x : p.y) - edge); }
};

// `out` must not overlap `in`, since a vertex may be added before later ones are read.
int ClipBySide(const BackendVertex* in, int count, const Side& side, BackendVertex* out) {
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const BackendVertex& a = in[i];
        const BackendVertex& b = in[(i + 1) % count];
        const float da = side.Outside(a), db = side.Outside(b);
        if (da <= 0) out[n++] = a;
        // Only one distance is above 0, so the divisor is never zero. With da = -6 and db = 2, t
        // is 0.75.
        if ((da <= 0) != (db <= 0)) out[n++] = Lerp(a, b, da / (da - db));
    }
    return n;
}

}  // namespace

int ClipTriangleToRect(const BackendVertex (&triangle)[3], const ClipRect& area,
                       BackendVertex (&out)[kMaxClippedVertices]) {
    const Side sides[4] = {{true, static_cast<float>(area.x), -1},
                           {true, static_cast<float>(area.x + area.w), 1},
                           {false, static_cast<float>(area.y), -1},
                           {false, static_cast<float>(area.y + area.h), 1}};
    BackendVertex buffer[kMaxClippedVertices];
    int count = 3;
    for (int i = 0; i < 3; ++i) out[i] = triangle[i];
    for (const Side& side : sides) {
        count = ClipBySide(out, count, side, buffer);
        if (count < 3) return 0;
        for (int i = 0; i < count; ++i) out[i] = buffer[i];
    }
    return count;
}

}  // namespace eng
