#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"

namespace eng {

// A sprite field as data writes it: the resource name ("Rooms/Keting/sofa"). Loading resolves the
// name; copying (Instantiate) shares the sprite itself, so a sprite made at run time survives.
struct SpriteField {
    std::string name;
    std::shared_ptr<Sprite> sprite;
};

std::shared_ptr<Sprite> LoadSprite(std::string_view path);

template <>
struct FieldCodec<SpriteField> {
    static bool Read(SpriteField& out, const Json& v, FieldReadContext& ctx) {
        if (!v.is_string()) {
            ctx.Mismatch("expected a sprite resource name", v);
            return false;
        }
        out.name = v.get<std::string>();
        out.sprite = out.name.empty() ? nullptr : LoadSprite(out.name);
        return true;
    }
    static OrderedJson Write(const SpriteField& v, FieldWriteContext&) { return v.name; }
    static void Copy(SpriteField& dst, const SpriteField& src, FieldCopyContext&) { dst = src; }
    static std::string TypeName() { return "sprite (resource path)"; }
};

}  // namespace eng
