#include "game/framework/MyUtil.h"

#include <cctype>
#include <typeindex>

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

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The channels of a hex colour without "#": one or two digits each, alpha optional.
bool ParseHex(std::string_view hex, eng::Color& out) {
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const size_t width = n <= 4 ? 1 : 2;
    float channel[4] = {0, 0, 0, 1};
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t d = 0; d < width; ++d) {
            const int digit = HexDigit(hex[c * width + d]);
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        channel[c] = width == 1 ? static_cast<float>(value * 17) / 255.f : static_cast<float>(value) / 255.f;
    }
    out = eng::Color(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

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

eng::Component* MyUtil::AddOrGetComponent(eng::GameObject* go, const eng::TypeInfo& type) {
    for (const auto& c : go->components())
        if (!c->pendingDestroy() && std::type_index(typeid(*c)) == type.type) return c.get();
    if (!type.create) return nullptr;
    return go->AttachComponent(type.create());
}

bool MyUtil::IsNull(const char* text) { return !text || IsNull(std::string_view(text)); }

bool MyUtil::IsNull(std::string_view text) {
    bool blank = true;
    for (char c : text) blank = blank && std::isspace(static_cast<unsigned char>(c));
    return blank || text == "None" || text == "none" || text == "null" || text == "Null";
}

bool MyUtil::TryParseHtmlString(std::string_view htmlColor, eng::Color& color) {
    const std::string_view hex = htmlColor.starts_with('#') ? htmlColor.substr(1) : htmlColor;
    return ParseHex(hex, color);
}

eng::Color MyUtil::TryParseHtmlString(std::string_view htmlColor) {
    eng::Color c;
    if (TryParseHtmlString(htmlColor, c)) return c;
    eng::Debug::LogWarning("MyUtil.TryParseHtmlString: not a colour: \"" + std::string(htmlColor) + "\"");
    return eng::Color::Clear();
}
