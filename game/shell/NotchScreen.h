#pragma once
#include <optional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Device.h"
#include "game/framework/MonoSingleton.h"
#include "game/shell/VantorEvent_Rect.h"

// Keeps the camera viewports clear of a display cut-out: one viewport per landscape side,
// announced whenever the orientation changes.
class NotchScreen : public MonoSingleton<NotchScreen> {
public:
    VantorEvent_Rect onScreenRotate;
    std::optional<eng::ScreenOrientation> screenOrientation;
    eng::Rect nowCamRect{0, 0, 1, 1};

    void Init() override;
    void Update() override;
    const eng::Rect& LandScapeLeftRect();
    const eng::Rect& LandScapeRightRect();

    static void Reflect(eng::FieldTable<NotchScreen>&) {}

private:
    eng::Rect landScapeLeftRect_{};
    eng::Rect landScapeRightRect_{};
};
