#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Texture;

// Per-renderer material values (floats, colours, a texture) that override the material's.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    // Missing names read as the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const;
    Color GetColor(std::string_view name, const Color& fallback = Color::White()) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    bool isEmpty() const { return floats_.empty() && colors_.empty() && textures_.empty(); }
    void Clear();
    // Takes every value of other (other's win).
    void CopyFrom(const MaterialPropertyBlock& other) { *this = other; }

private:
    template <class V>
    struct Entry {
        std::string name;
        V value;
    };
    std::vector<Entry<float>> floats_;
    std::vector<Entry<Color>> colors_;
    std::vector<Entry<std::shared_ptr<Texture>>> textures_;
};

}  // namespace eng
