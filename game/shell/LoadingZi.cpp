/*
 * OnEnable looks up the renderer and the image while they are unset, then gives the same random
 * picture to whichever exists. The same picture may come up twice running.
 */
#include "game/shell/LoadingZi.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void LoadingZi::OnEnable() {
    if (!SR) SR.Reset(GetComponent<eng::SpriteRenderer>());
    if (!image) image.Reset(GetComponent<eng::Image>());
    // Nothing can be drawn from an empty list, so the current picture stays.
    if (hint_en.empty()) return;
    const std::string& hint = hint_en[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(hint_en.size())))];
    if (SR) SR->set_spriteName(hint);
    if (image) image->set_spriteName(hint);
}

void LoadingZi::Reflect(eng::FieldTable<LoadingZi>& t) {
    t.Field("hint_zh", &LoadingZi::hint_zh).Field("hint_en", &LoadingZi::hint_en);
}
