#pragma once
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace CPNS {

// The parents' gear: a small menu that opens towards `expandDirection` with the parents' page,
// the privacy policy and, when the consent library asks for one, the privacy-options form.
// A touch anywhere outside the menu closes it.
class SettingUI : public eng::MonoBehaviour {
public:
    ENG_NESTED_ENUM(ExpandDirection, int, Up, Down, Left, Right)

    static constexpr const char* PRIVACY = "https://playhouse.example.org/privacy/tazu-privacy.html#app=";
    static constexpr const char* kContactTemplate = "cp/forParents";

    ExpandDirection expandDirection = ExpandDirection::Down;
    eng::Ref<eng::Button> btnSetting;
    eng::Ref<eng::Button> btnContact;
    eng::Ref<eng::Button> btnPrivacy;
    eng::Ref<eng::Button> btnOption;
    eng::Ref<eng::RectTransform> menuObj;

    void Start() override;
    void Update() override;

    void ChangeDirection(ExpandDirection direction);
    // Turns every button of the menu back upright, whichever way the menu is turned.
    void UpdateChild();
    bool MenuOpen() const;
    // The address the privacy button opens.
    static std::string PrivacyAddress();

    static void Reflect(eng::FieldTable<SettingUI>& t);

private:
    void OnSetting();
    void OnContact();
    bool HitsAny(const eng::Transform* target) const;

    eng::VerticalLayoutGroup* vg_ = nullptr;
    eng::GameObject* contactView_ = nullptr;
    std::vector<eng::RaycastResult> hits_;
};

}  // namespace CPNS
