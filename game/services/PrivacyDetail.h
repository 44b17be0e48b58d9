#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

namespace CPNS {

// The privacy notice, in a Chinese and an English variant chosen by the device's language. Accepting
// remembers it; declining leaves the game, which asks again on the next start.
class PrivacyDetail : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> btnAccept;
    eng::Ref<eng::Button> btnDicline;
    eng::Ref<eng::Button> btnPrivacy;
    std::string privacyLink = "https://playhouse.example.org/app-privacy.html";
    eng::Ref<eng::Transform> content;
    eng::Ref<eng::Transform> zhContent;
    eng::Ref<eng::Button> zhAcceptBtn;
    eng::Ref<eng::Button> zhDiclineBtn;
    // Closes the notice without an answer, for a parent who opened it again only to read it.
    eng::Ref<eng::Button> btnBack;

    void Show();
    void Start() override;

    static void Reflect(eng::FieldTable<PrivacyDetail>& t);

private:
    void Accept();
    void Decline();
};

}  // namespace CPNS
