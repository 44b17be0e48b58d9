#pragma once
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Affine2D.h"

namespace eng {

// Turns a collider's outline, given in its object's space, into Box2D fixtures on a body.
// Concave outlines and outlines with more corners than Box2D allows become triangles.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body* body, const b2FixtureDef& def, const Affine2D& toBody, std::vector<b2Fixture*>& out)
        : body_(body), def_(def), toBody_(toBody), out_(out) {}

    void Box(const Vector2& center, const Vector2& size);
    void Circle(const Vector2& center, float radius);
    void Polygon(std::span<const Vector2> points);
    void Edges(std::span<const Vector2> points);

private:
    void ConvexPiece(std::span<const b2Vec2> points);
    void Triangulate(std::vector<b2Vec2> points);
    void Add(const b2Shape& shape);

    b2Body* body_;
    b2FixtureDef def_;
    Affine2D toBody_;
    std::vector<b2Fixture*>& out_;
};

}  // namespace eng
