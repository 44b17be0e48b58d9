#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Bounds.h"
#include "engine/core/LocalBoundsSource.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace eng {

// Base of the world renderers: sorting layer and order, material with a property block, world
// bounds. It is in the render module's draw list while enabled on an active object.
class Renderer : public Behaviour, public Drawable, public LocalBoundsSource {
public:
    int sortingOrder = 0;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void set_sortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerID_; }
    void set_sortingLayerID(int id);

    // The shared material (never null: the default sprite material when none was set).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void set_sharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own copy of its material, made on first use.
    Material* material();
    // Shader name of the material, as the data writes it ("Sprites/Default").
    const std::string& materialName() const { return material_->shaderName(); }
    void set_materialName(const std::string& shader);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space bounds of what it draws (zero size at its position when it draws nothing).
    virtual Bounds bounds() const = 0;
    // The same box in the object's own units. This base brings the world box back; renderers that
    // know their local box say so.
    Bounds localBounds() const override;

    static void Reflect(FieldTable<Renderer>& t);

    // Drawable.
    GameObject* drawObject() const override { return gameObject(); }
    int drawSortingLayerID() const override { return sortingLayerID_; }
    int drawSortingOrder() const override { return sortingOrder; }
    const Material* drawMaterial() const override { return material_.get(); }
    const MaterialPropertyBlock* drawPropertyBlock() const override { return block_.isEmpty() ? nullptr : &block_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    void Unregister();
    std::string sortingLayerName_ = "Default";
    int sortingLayerID_ = 0;
    std::shared_ptr<Material> material_ = Material::Default();
    bool ownsMaterial_ = false;
    MaterialPropertyBlock block_;
    bool registered_ = false;
};

}  // namespace eng
