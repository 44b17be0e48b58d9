/*
 * Holds the state that decides how a renderer draws: sorting layer, order, material and membership
 * of the render module's draw list. Enabling adds it to the list, disabling or detaching removes
 * it, and registered_ keeps the two paired. The material starts shared and is copied when a caller
 * asks for a private one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SortingLayer.h"

namespace eng {

void Renderer::Reflect(FieldTable<Renderer>& t) {
    t.Field("sortingOrder", &Renderer::sortingOrder)
        .Property<std::string>(
            "sortingLayerName", [](const Renderer& r) { return r.sortingLayerName(); },
            [](Renderer& r, const std::string& v) { r.set_sortingLayerName(v); })
        .Property<std::string>(
            "material", [](const Renderer& r) { return r.materialName(); },
            [](Renderer& r, const std::string& v) { r.set_materialName(v); });
}

void Renderer::set_sortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
    // Read back from the id, so an empty name is stored as "Default".
    sortingLayerName_ = SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::set_sortingLayerID(int id) {
    sortingLayerID_ = id;
    sortingLayerName_ = SortingLayer::IDToName(id);
}

void Renderer::set_sharedMaterial(std::shared_ptr<Material> m) {
    material_ = m ? std::move(m) : Material::Default();
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownsMaterial_) {
        // Copies the shared material once; later calls return the same copy until
        // set_sharedMaterial replaces it.
        material_ = std::make_shared<Material>(*material_);
        ownsMaterial_ = true;
    }
    return material_.get();
}

void Renderer::set_materialName(const std::string& shader) {
    // The same shader keeps the current material, including a private copy and its changes.
    if (shader == material_->shaderName()) return;
    set_sharedMaterial(shader == Material::kDefaultShader ? Material::Default() : std::make_shared<Material>(shader));
}

Bounds Renderer::localBounds() const {
    const Bounds world = bounds();
    const Vector3 scale = glm::abs(transform()->lossyScale());
    // A zero scale on an axis would divide by zero; the floor prevents that.
    const Vector3 safeScale = glm::max(scale, Vector3(1e-6f));
    return {transform()->InverseTransformPoint(world.center), world.size / safeScale};
}

void Renderer::OnEnable() {
    if (RenderModule* m = RenderModule::Current()) {
        m->AddDrawable(this);
        registered_ = true;
    }
}

void Renderer::OnDisable() { Unregister(); }
void Renderer::OnDetached() { Unregister(); }

void Renderer::Unregister() {
    if (!registered_) return;
    // Cleared first, so a detach that follows a disable does not remove it twice.
    registered_ = false;
    if (RenderModule* m = RenderModule::Current()) m->RemoveDrawable(this);
}

}  // namespace eng
