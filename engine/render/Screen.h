#pragma once

namespace eng {

// The size of the screen (the window's drawable area, or the headless frame) in pixels.
// Screen coordinates are pixels with the origin at the BOTTOM-LEFT corner.
class Screen {
public:
    static int width();
    static int height();
    // The render module sets it from the window; tests and the harness set it directly.
    static void SetSize(int width, int height);
    static bool fullScreen();
    static void set_fullScreen(bool on);
};

}  // namespace eng
