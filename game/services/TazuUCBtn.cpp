/*
 * Looks up the button on its own object once, at start, and passes its clicks to TazuUser; without
 * one it logs an error and does nothing more.
 */
#include "game/services/TazuUCBtn.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/TazuUser.h"

void TazuUCBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        eng::Debug::LogError("TazuUCBtn on " + gameObject()->name() + " has no button beside it");
        return;
    }
    button->onClick.Add(this, [] { TazuUser::ShowUC(); });
}
