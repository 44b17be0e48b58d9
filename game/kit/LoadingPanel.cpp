/*
 * Each frame takes the elapsed seconds off value, which doubles as the image's alpha.
 */
#include "game/kit/LoadingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void LoadingPanel::Update() {
    if (value > 0) value -= eng::Time::deltaTime();
    if (image) image->set_color({1, 1, 1, value});
    if (value <= 0) eng::Destroy(gameObject());
}
