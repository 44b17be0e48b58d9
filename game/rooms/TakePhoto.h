#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"

// Turns what the booth camera draws into its render target into a sprite of its own.
class TakePhoto {
public:
    std::shared_ptr<eng::RenderTexture> renderTexture;
    eng::Ref<eng::Camera> camera;

    // A sprite over a new picture of the whole target, pivot at the centre. Where nothing can be
    // drawn (no camera, or a run that draws nothing) the picture is blank but of the target's size.
    std::shared_ptr<eng::Sprite> GetPhoto() const;
};
