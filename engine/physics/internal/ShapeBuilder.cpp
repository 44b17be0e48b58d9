/*
 * Collider outlines are mapped through toBody_ into the body's space and become Box2D fixtures
 * there. Box goes through Polygon, which puts the corners in counter-clockwise order, then sends a
 * small convex outline to ConvexPiece and anything else to Triangulate, whose triangles also pass
 * through ConvexPiece. Circle and Edges build their shapes directly. Every path ends in Add, which
 * appends the new fixture to the caller's vector; shapes too small for Box2D are dropped without a
 * message.
 */
#include "engine/physics/internal/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Positive when b lies left of the line from o to a: o (0,0), a (1,0), b (0,1) gives 1.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(std::span<const b2Vec2> p) {
    float area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Counter-clockwise points, every turn to the left.
bool IsConvex(std::span<const b2Vec2> p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < 0) return false;
    return true;
}

// Needs a, b, c counter-clockwise. A point on an edge counts as inside.
bool InTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Box2D rejects slivers it cannot make a hull of.
constexpr float kMinArea = 1e-5f;

}  // namespace

void ShapeBuilder::Box(const Vector2& center, const Vector2& size) {
    const Vector2 h = size * 0.5f;
    const Vector2 corners[4] = {center + Vector2(-h.x, -h.y), center + Vector2(h.x, -h.y),
                                center + Vector2(h.x, h.y), center + Vector2(-h.x, h.y)};
    Polygon(corners);
}

void ShapeBuilder::Circle(const Vector2& center, float radius) {
    // The determinant is the factor for areas, so its root is an average factor for lengths:
    // scaling by 2 and 8 gives 16, hence 4. The shape stays a circle under uneven scaling.
    const float scale = std::sqrt(std::abs(toBody_.Determinant()));
    const float r = std::abs(radius) * scale;
    if (r <= b2_linearSlop) return;
    b2CircleShape shape;
    const Vector2 c = toBody_.Apply(center);
    shape.m_p.Set(c.x, c.y);
    shape.m_radius = r;
    Add(shape);
}

void ShapeBuilder::Polygon(std::span<const Vector2> points) {
    if (points.size() < 3) return;
    std::vector<b2Vec2> p;
    p.reserve(points.size());
    for (const Vector2& v : points) {
        const Vector2 t = toBody_.Apply(v);
        p.emplace_back(t.x, t.y);
    }
    const float area = SignedArea(p);
    if (std::abs(area) < kMinArea) return;
    // A clockwise outline or a mirroring transform gives a negative area; IsConvex and Triangulate
    // both rely on counter-clockwise order.
    if (area < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && IsConvex(p))
        ConvexPiece(p);
    else
        Triangulate(std::move(p));
}

void ShapeBuilder::Edges(std::span<const Vector2> points) {
    // The chain stays open: the last point is not joined to the first. Writing i + 1 < size also
    // keeps an empty span from wrapping below zero.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a = toBody_.Apply(points[i]);
        const Vector2 b = toBody_.Apply(points[i + 1]);
        if (glm::distance(a, b) <= b2_linearSlop) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
        Add(edge);
    }
}

void ShapeBuilder::ConvexPiece(std::span<const b2Vec2> points) {
    // Box2D welds corners closer than its slop and gives up (a unit box instead) below three; so
    // weld first and leave out what would not stay a polygon.
    b2Vec2 kept[b2_maxPolygonVertices];
    int count = 0;
    for (const b2Vec2& p : points) {
        bool near = false;
        for (int i = 0; i < count && !near; ++i) near = b2DistanceSquared(p, kept[i]) < b2_linearSlop * b2_linearSlop;
        if (!near && count < b2_maxPolygonVertices) kept[count++] = p;
    }
    // Checked again because welding can leave two corners or a sliver of an outline that passed in
    // Polygon.
    if (count < 3 || std::abs(SignedArea({kept, static_cast<size_t>(count)})) < kMinArea) return;
    b2PolygonShape shape;
    shape.Set(kept, count);
    Add(shape);
}

// Ear clipping of a counter-clockwise simple polygon.
void ShapeBuilder::Triangulate(std::vector<b2Vec2> p) {
    while (p.size() > 3) {
        bool clipped = false;
        for (size_t i = 0; i < p.size() && !clipped; ++i) {
            // Adding the size first keeps the unsigned index from wrapping: with 5 corners, i = 0
            // gives 4.
            const size_t prev = (i + p.size() - 1) % p.size();
            const size_t next = (i + 1) % p.size();
            // A reflex or straight corner cannot be an ear.
            if (Cross(p[prev], p[i], p[next]) <= 0) continue;
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k)
                if (k != prev && k != i && k != next && InTriangle(p[k], p[prev], p[i], p[next])) empty = false;
            if (!empty) continue;
            const b2Vec2 ear[3] = {p[prev], p[i], p[next]};
            ConvexPiece(ear);
            // Cutting off the tip leaves one corner fewer in the same order, so the loop ends.
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return;  // self-intersecting outline: keep what was clipped so far
    }
    ConvexPiece(p);
}

void ShapeBuilder::Add(const b2Shape& shape) {
    // A copy, so def_ never keeps a pointer to the caller's local shape. CreateFixture clones the
    // shape, which may then go out of scope.
    b2FixtureDef def = def_;
    def.shape = &shape;
    out_.push_back(body_->CreateFixture(&def));
}

}  // namespace eng
