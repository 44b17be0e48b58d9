/*
 * Cycles through pictures by fading the next one in over the current one. Start collects them,
 * Update counts up to the interval and ShowNext advances idx, which names the picture on show.
 */
#include "game/services/Play2025.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

void Play2025::Reflect(eng::FieldTable<Play2025>& t) {
    t.Field("interval", &Play2025::interval).Field("fadeTime", &Play2025::fadeTime);
}

void Play2025::Start() {
    icons.clear();
    if (transform()->childCount() > 0)
        for (eng::Transform* child : transform()->GetChild(0)->children())
            icons.emplace_back(child->gameObject()->GetComponent<eng::Image>());
    total = static_cast<int>(icons.size());
    idx = 0;
}

// With fewer than two pictures there is nothing to cycle: the one picture stays shown.
void Play2025::Update() {
    if (total < 2) return;
    time += eng::Time::deltaTime();
    if (time < interval) return;
    time = 0;
    ShowNext();
}

void Play2025::ShowNext() {
    // Held as a Ref because the picture may be destroyed before the fade ends.
    eng::Ref<eng::Image> previous = icons[static_cast<size_t>(idx)];
    // Wraps at the end: three pictures go 0, 1, 2, 0.
    idx = (idx + 1) % total;
    eng::Image* next = icons[static_cast<size_t>(idx)].get();
    if (!next) return;
    // The last sibling is drawn on top, so the old picture stays visible underneath until the fade
    // completes.
    next->transform()->SetAsLastSibling();
    next->set_color({1, 1, 1, 0});
    next->gameObject()->SetActive(true);
    eng::DOFade(next, 1, fadeTime).OnComplete([previous] {
        if (eng::Image* shown = previous.get()) shown->gameObject()->SetActive(false);
    });
}
