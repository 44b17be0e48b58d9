/*
 * Replaces the object's picture with enSp once, at Start; an object with neither component is left
 * alone.
 */
#include "game/services/ExLocale.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace CPNS {

void ExLocale::Reflect(eng::FieldTable<ExLocale>& t) { t.Field("enSp", &ExLocale::enSp); }

void ExLocale::Start() {
    if (auto* image = gameObject()->GetComponent<eng::Image>()) {
        image->set_sprite(enSp.sprite);
        // Follows the sprite change, since the native size is taken from the sprite.
        image->SetNativeSize();
    } else if (auto* renderer = gameObject()->GetComponent<eng::SpriteRenderer>()) {
        renderer->set_sprite(enSp.sprite);
    }
}

}  // namespace CPNS
