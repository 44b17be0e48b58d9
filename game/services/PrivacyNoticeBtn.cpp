#include "game/services/PrivacyNoticeBtn.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/RuvoPrivacy.h"
#include "game/services/TeenagersProtection.h"

namespace {

// On a Chinese-speaking device an accepted notice is followed by the children's notice, until it
// has been agreed to once.
void ShowChildrensNotice() {
    if (TazuFWK::TeenagersProtection* notice = TazuFWK::TeenagersProtection::Instance()) notice->Show(nullptr);
}

}  // namespace

void PrivacyNoticeBtn::Start() {
    auto* button = gameObject()->GetComponent<eng::Button>();
    if (!button) {
        eng::Debug::LogError("PrivacyNoticeBtn on " + gameObject()->name() + " has no button");
        return;
    }
    button->onClick.Add(this, [] {
        if (RuvoPolicy::RuvoPrivacy* privacy = RuvoPolicy::RuvoPrivacy::instance()) {
            privacy->OnPrivacyComplete = ShowChildrensNotice;
            privacy->Show(true);
        } else
            eng::Debug::LogWarning("No privacy notice in this scene to show");
    });
}
