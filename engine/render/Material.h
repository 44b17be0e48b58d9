#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace eng {

// The effects the renderer knows. WaterTint: where _IfMask is 1, what lies below the world-y
// _MaskThreshold is blended towards _MaskColor by _AlphaFactor.
ENG_ENUM(ShaderEffect, int, SpriteDefault, WaterTint)

// A named effect with its own property values.
class Material {
public:
    static constexpr const char* kDefaultShader = "Sprites/Default";
    static constexpr const char* kWaterTintShader = "SSMCustom/Sprites/Default";

    // An unknown shader name draws as the default, with a log line.
    explicit Material(std::string shaderName = kDefaultShader);
    // The shared default sprite material.
    static const std::shared_ptr<Material>& Default();

    const std::string& shaderName() const { return shaderName_; }
    void set_shaderName(std::string name);
    ShaderEffect effect() const { return effect_; }
    std::string name;

    MaterialPropertyBlock& properties() { return properties_; }
    const MaterialPropertyBlock& properties() const { return properties_; }
    void SetFloat(std::string_view n, float v) { properties_.SetFloat(n, v); }
    void SetColor(std::string_view n, const Color& v) { properties_.SetColor(n, v); }
    float GetFloat(std::string_view n) const { return properties_.GetFloat(n); }
    Color GetColor(std::string_view n) const { return properties_.GetColor(n); }

private:
    std::string shaderName_;
    ShaderEffect effect_ = ShaderEffect::SpriteDefault;
    MaterialPropertyBlock properties_;
};

}  // namespace eng
