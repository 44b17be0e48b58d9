/*
 * Fills a component registry with the camera, renderers, sorting group, mask and particle system
 * under fixed string names, then registers the sprite loaders, which are given no registry and so
 * are set up by a separate call.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void RegisterRenderComponents(ComponentRegistry& r) {
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<SortingGroup>("SortingGroup");
    r.Register<SpriteMask>("SpriteMask");
    r.Register<LineRenderer>("LineRenderer");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<MeshRenderer>("MeshRenderer");
    RegisterSpriteLoaders();
}

}  // namespace eng
