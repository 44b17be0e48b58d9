#pragma once
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

namespace eng {
class Graphic;
class SpriteRenderer;
class TypeInfo;
}  // namespace eng

// Small transform, box, colour and text helpers.
class MyUtil {
public:
    // Replace one coordinate of the world (SetX..) or local (SetLocalX..) position.
    static void SetX(eng::Transform* t, float x);
    static void SetY(eng::Transform* t, float y);
    static void SetZ(eng::Transform* t, float z);
    static void SetLocalX(eng::Transform* t, float x);
    static void SetLocalY(eng::Transform* t, float y);
    static void SetLocalZ(eng::Transform* t, float z);

    // The middle of the box's top and bottom faces.
    static eng::Vector3 GetUpPoint(const eng::Bounds& box);
    static eng::Vector3 GetDownPoint(const eng::Bounds& box);
    // Overlap and containment in x and y only (faces count); depth never prevents them.
    static bool Intersects_IgnoreZ(const eng::Bounds& box, const eng::Bounds& target);
    static bool Contains_IgnoreZ(const eng::Bounds& box, const eng::Vector3& point);

    // Keep red, green and blue; set alpha. Images and texts are both graphics.
    static void SetColorA(eng::SpriteRenderer* renderer, float alpha);
    static void SetColorA(eng::Graphic* graphic, float alpha);

    template <class T>
    static T* AddOrGetComponent(eng::GameObject* go) {
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    // The same with the kind as a registered type; nothing when the type cannot be made.
    static eng::Component* AddOrGetComponent(eng::GameObject* go, const eng::TypeInfo& type);

    // True for a missing, empty or all-blank text and for "None", "none", "null", "Null".
    static bool IsNull(const char* text);
    static bool IsNull(std::string_view text);

    // Hex forms RGB, RGBA, RRGGBB, RRGGBBAA with or without "#", or one of the engine's colour
    // names (eng::ParseNamedColor); a text that does not parse is logged and gives clear (0, 0, 0, 0).
    static eng::Color TryParseHtmlString(std::string_view htmlColor);
    // The same without a log line: false (and color untouched) when the text does not parse.
    static bool TryParseHtmlString(std::string_view htmlColor, eng::Color& color);
};
