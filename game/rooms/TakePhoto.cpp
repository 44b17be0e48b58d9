/*
 * Copies the booth camera's view into a new texture and wraps it in a sprite.
 */
#include "game/rooms/TakePhoto.h"

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<eng::Sprite> TakePhoto::GetPhoto() const {
    const int width = renderTexture ? renderTexture->width() : 1;
    const int height = renderTexture ? renderTexture->height() : 1;
    auto picture = std::make_shared<eng::Texture2D>(width, height);
    if (!camera || !camera->RenderToTexture2D(*picture)) {
        eng::Debug::Log("TakePhoto: the booth camera drew nothing; the photo is blank");
        // A failed draw may have left the texture at another size; a new one restores the expected
        // dimensions.
        if (picture->width() != width || picture->height() != height) picture = std::make_shared<eng::Texture2D>(width, height);
    }
    picture->Apply();
    return eng::Sprite::Create(picture);
}
