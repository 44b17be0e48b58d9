/*
 * Stateless helpers that change or measure the objects handed to them. The position setters read
 * the whole vector, replace one axis and write it back through the transform; the Graphic overload
 * of SetColorA does the same with a colour. The setters for positions need a non-null transform,
 * while those for alpha ignore null.
 */
#include "game/framework/MyUtil.h"

#include <cctype>
#include <typeindex>

#include "engine/core/ColorText.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace {

template <int Axis>
void SetWorld(eng::Transform* t, float v) {
    eng::Vector3 p = t->position();
    p[Axis] = v;
    t->set_position(p);
}

template <int Axis>
void SetLocal(eng::Transform* t, float v) {
    eng::Vector3 p = t->localPosition();
    p[Axis] = v;
    t->set_localPosition(p);
}

bool InRange(float v, float lo, float hi) { return v >= lo && v <= hi; }

}  // namespace

void MyUtil::SetX(eng::Transform* t, float x) { SetWorld<0>(t, x); }
void MyUtil::SetY(eng::Transform* t, float y) { SetWorld<1>(t, y); }
void MyUtil::SetZ(eng::Transform* t, float z) { SetWorld<2>(t, z); }
void MyUtil::SetLocalX(eng::Transform* t, float x) { SetLocal<0>(t, x); }
void MyUtil::SetLocalY(eng::Transform* t, float y) { SetLocal<1>(t, y); }
void MyUtil::SetLocalZ(eng::Transform* t, float z) { SetLocal<2>(t, z); }

eng::Vector3 MyUtil::GetUpPoint(const eng::Bounds& box) { return box.center + eng::Vector3(0, box.extents().y, 0); }
eng::Vector3 MyUtil::GetDownPoint(const eng::Bounds& box) {
    return box.center - eng::Vector3(0, box.extents().y, 0);
}

// Two spans overlap when each starts no later than the other ends. For x spans 0..2 and 2..5, 0 <=
// 5 and 2 <= 2 both hold, so boxes that only touch count as intersecting.
bool MyUtil::Intersects_IgnoreZ(const eng::Bounds& box, const eng::Bounds& target) {
    const eng::Vector3 a0 = box.min(), a1 = box.max(), b0 = target.min(), b1 = target.max();
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
}

bool MyUtil::Contains_IgnoreZ(const eng::Bounds& box, const eng::Vector3& point) {
    const eng::Vector3 lo = box.min(), hi = box.max();
    return InRange(point.x, lo.x, hi.x) && InRange(point.y, lo.y, hi.y);
}

void MyUtil::SetColorA(eng::SpriteRenderer* renderer, float alpha) {
    if (renderer) renderer->color.a = alpha;
}

void MyUtil::SetColorA(eng::Graphic* graphic, float alpha) {
    if (!graphic) return;
    eng::Color c = graphic->color();
    c.a = alpha;
    graphic->set_color(c);
}

// Compares the exact dynamic type, so a component of a derived class is no match and a new one is
// attached beside it. One already marked for destruction is passed over too, since it would soon
// be gone from the caller's hands.
eng::Component* MyUtil::AddOrGetComponent(eng::GameObject* go, const eng::TypeInfo& type) {
    for (const auto& c : go->components())
        if (!c->pendingDestroy() && std::type_index(typeid(*c)) == type.type) return c.get();
    if (!type.create) return nullptr;
    return go->AttachComponent(type.create());
}

bool MyUtil::IsNull(const char* text) { return !text || IsNull(std::string_view(text)); }

bool MyUtil::IsNull(std::string_view text) {
    // Starts true so that an empty text counts as blank; a single non-space character turns it
    // false for good.
    bool blank = true;
    // The cast is needed because isspace is undefined for negative values, which non-ASCII bytes
    // have where char is signed.
    for (char c : text) blank = blank && std::isspace(static_cast<unsigned char>(c));
    return blank || text == "None" || text == "none" || text == "null" || text == "Null";
}

bool MyUtil::TryParseHtmlString(std::string_view htmlColor, eng::Color& color) {
    // Data written by hand sometimes leaves out the "#".
    if (htmlColor.starts_with('#')) return eng::ParseHexColor(htmlColor.substr(1), color);
    // Hex is tried before names, so a text both parsers could read is taken as hex.
    return eng::ParseHexColor(htmlColor, color) || eng::ParseNamedColor(htmlColor, color);
}

eng::Color MyUtil::TryParseHtmlString(std::string_view htmlColor) {
    eng::Color c;
    if (TryParseHtmlString(htmlColor, c)) return c;
    eng::Debug::LogWarning("MyUtil.TryParseHtmlString: not a colour: \"" + std::string(htmlColor) + "\"");
    return eng::Color::Clear();
}
