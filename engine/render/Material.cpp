/*
 * Maps a shader name to one of the effects the renderer can draw. Construction and later renaming
 * both go through set_shaderName, so the stored name and the effect stay in step.
 */
#include "engine/render/Material.h"

#include "engine/core/Debug.h"

namespace eng {

Material::Material(std::string shaderName) { set_shaderName(std::move(shaderName)); }

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>(kDefaultShader);
    return material;
}

void Material::set_shaderName(std::string shader) {
    if (shader == kWaterTintShader) {
        effect_ = ShaderEffect::WaterTint;
    } else {
        if (shader != kDefaultShader)
            Debug::LogWarning("Shader \"" + shader + "\" is unknown; drawing with " + kDefaultShader);
        effect_ = ShaderEffect::SpriteDefault;
    }
    shaderName_ = std::move(shader);
    // Only an empty name is filled in, so a later shader change keeps the first.
    if (name.empty()) name = shaderName_;
}

}  // namespace eng
