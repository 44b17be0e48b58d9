/*
 * Stores named floats, colours and textures in three separate vectors that are searched linearly
 * by name. Setters overwrite an existing entry or append a new one, so a name occurs at most once
 * per vector, though a float and a colour may share one. Getters never insert.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {
namespace {
// List deduces to a const vector in the const getters, so one template yields both iterator kinds.
template <class List>
auto FindIn(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
}
template <class List, class V>
void SetIn(List& list, std::string_view name, V value) {
    auto it = FindIn(list, name);
    if (it != list.end())
        it->value = std::move(value);
    else
        list.push_back({std::string(name), std::move(value)});
}
}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetIn(floats_, name, value); }
void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) { SetIn(colors_, name, value); }
void MaterialPropertyBlock::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    SetIn(textures_, name, std::move(texture));
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    auto it = FindIn(floats_, name);
    return it != floats_.end() ? it->value : fallback;
}
Color MaterialPropertyBlock::GetColor(std::string_view name, const Color& fallback) const {
    auto it = FindIn(colors_, name);
    return it != colors_.end() ? it->value : fallback;
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(std::string_view name) const {
    // A null result means either that there is no entry or that the entry holds a null texture.
    auto it = FindIn(textures_, name);
    return it != textures_.end() ? it->value : nullptr;
}
bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return FindIn(floats_, name) != floats_.end(); }
bool MaterialPropertyBlock::HasColor(std::string_view name) const { return FindIn(colors_, name) != colors_.end(); }

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
    textures_.clear();
}

}  // namespace eng
