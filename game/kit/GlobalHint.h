#pragma once
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/MonoSingleton.h"

// The hint pictures of the main scene's UI: one full-screen picture per hint item over a dark
// mask, opened from the tool bar or a hint scroll and closed by a tap on the mask.
class GlobalHint : public MonoSingleton<GlobalHint> {
public:
    // Not in item order: callers find the member by the item's name.
    ENG_NESTED_ENUM(HintType, int, Patchment, Reel_Blue, Reel_Yellow, Reel_Purple)

    static constexpr float kScaleSeconds = 0.3f;

    eng::Ref<eng::Image> darkMask_Img;
    std::vector<eng::Ref<eng::GameObject>> hintObjs;  // one per HintType, in member order
    eng::Ref<eng::GameObject> showedObj;
    eng::Tween scaleTween;
    eng::Color startDarkMaskColor = eng::Color::White();
    bool canClick = true;

    void Start() override;

    void ShowHint(bool show, HintType type, std::optional<eng::Color> maskColor = std::nullopt);
    // The hint type of a hint item, when it has one.
    static std::optional<HintType> HintOf(LToolsEnum tool);

    static void Reflect(eng::FieldTable<GlobalHint>& t);

private:
    void Show(HintType type, std::optional<eng::Color> maskColor);
    void Hide();
};
