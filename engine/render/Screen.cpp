/*
 * Keeps the screen size in process-wide variables that work without a world, and forwards
 * full-screen calls to the current world's render module.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderModule.h"
#include "engine/core/World.h"

namespace eng {
namespace {
int gWidth = 1920;
int gHeight = 1080;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
    // Clamped to at least 1, so SetSize(0, 720) stores 1 by 720.
    gWidth = width > 0 ? width : 1;
    gHeight = height > 0 ? height : 1;
}

bool Screen::fullScreen() {
    RenderModule* m = World::HasCurrent() ? World::Current().GetModule<RenderModule>() : nullptr;
    return m && m->fullscreen();
}

void Screen::set_fullScreen(bool on) {
    RenderModule* m = World::HasCurrent() ? World::Current().GetModule<RenderModule>() : nullptr;
    // A toggle flips whatever state it finds, so it is called only when the state differs.
    if (m && m->fullscreen() != on) m->ToggleFullscreen();
}

}  // namespace eng
