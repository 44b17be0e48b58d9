#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class SpriteRenderer;
}

namespace Util {

// Small scene and input utilities.
class CommonUtil {
public:
    // True only in the frame mouse button 0 went down inside the sprite's box (at the sprite's z),
    // under the main camera. A missing renderer is logged and gives false.
    static bool SpriteBtn(const eng::SpriteRenderer* sr);
    // Loads the engine scene in place of the current one.
    static void ToScene(const std::string& sceneName);
    static bool IsChinese();
    // True when the point lies in the sprite's column: its box holds (Point.x, sprite y, sprite z).
    static bool PointBoxSameColumn(const eng::SpriteRenderer* sr, const eng::Vector3& Point);
};

}  // namespace Util
