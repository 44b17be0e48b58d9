/*
 * Static helpers that test a sprite's bounds against the mouse or a point, pass a scene load to
 * the current world and check the system language.
 */
#include "game/framework/CommonUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Util {

bool CommonUtil::SpriteBtn(const eng::SpriteRenderer* sr) {
    if (!sr) {
        eng::Debug::LogError(
            "你调用了精灵按钮，但是精灵参数为空，请检查，你是否传进了一个空的SpriteRender组件");
        return false;
    }
    if (!eng::Input::GetMouseButtonDown(0)) return false;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return false;
    const eng::Vector3 world = cam->ScreenToWorldPoint(eng::Input::mousePosition());
    // The sprite's own z replaces that of the converted point, so the camera's depth cannot make
    // the test fail.
    return sr->bounds().Contains({world.x, world.y, sr->transform()->position().z});
}

void CommonUtil::ToScene(const std::string& sceneName) { eng::World::Current().LoadScene(sceneName); }

bool CommonUtil::IsChinese() {
    const eng::SystemLanguage l = eng::Device::systemLanguage();
    return l == eng::SystemLanguage::ChineseSimplified || l == eng::SystemLanguage::ChineseTraditional ||
           l == eng::SystemLanguage::Chinese;
}

bool CommonUtil::PointBoxSameColumn(const eng::SpriteRenderer* sr, const eng::Vector3& Point) {
    if (!sr) return false;
    const eng::Vector3 p = sr->transform()->position();
    // Only x decides, since y and z are the sprite's own: with a box from x = 1 to 3, a point at
    // (2, 50, 0) is in the column.
    return sr->bounds().Contains({Point.x, p.y, p.z});
}

}  // namespace Util
