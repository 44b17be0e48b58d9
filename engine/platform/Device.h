#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/platform/SystemLanguage.h"

namespace eng {

ENG_ENUM(ScreenOrientation, int, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4)

// A rectangle in screen pixels, origin at the bottom left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// What the device reports. The platform module holds it; tests and the command line set it, and
// the render module sets the screen size from the window.
struct DeviceState {
    SystemLanguage language = SystemLanguage::English;
    int screenWidth = 0, screenHeight = 0;
    // Unset means the whole screen.
    std::optional<PixelRect> safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

// The running world's device. Without a platform module it reads the environment's language, a
// zero-sized screen and landscape left.
class Device {
public:
    static SystemLanguage systemLanguage();
    static int screenWidth();
    static int screenHeight();
    static PixelRect safeArea();
    static ScreenOrientation orientation();

    static void SetLanguage(SystemLanguage language);
    static void SetScreenSize(int width, int height);
    static void SetSafeArea(std::optional<PixelRect> area);
    static void SetOrientation(ScreenOrientation orientation);

    // "x,y,width,height" in pixels; nullopt for other text or a negative size.
    static std::optional<PixelRect> ParseRect(std::string_view text);

private:
    static const DeviceState& State();
};

}  // namespace eng
