/*
 * Gates the privacy notice behind a stored flag. Awake publishes the component as the shared
 * instance, and Show then either opens the dialog or goes straight to Complete, which calls
 * OnPrivacyComplete if one is set. The flag is only read here.
 */
#include "game/services/RuvoPrivacy.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "game/services/PrivacyDetail.h"

namespace RuvoPolicy {

void RuvoPrivacy::Reflect(eng::FieldTable<RuvoPrivacy>& t) { t.Field("privacyDetail", &RuvoPrivacy::privacyDetail); }

void RuvoPrivacy::Awake() { instance_.Reset(this); }

void RuvoPrivacy::OnDestroy() {
    // A newer component may already have taken over the instance in its Awake, so only the current
    // holder clears it.
    if (instance_.get() == this) instance_.Reset(nullptr);
}

void RuvoPrivacy::Show(bool force) {
    if (!force && eng::Preferences::GetInt(kShownKey, 0) != 0) {
        Complete();
        return;
    }
    if (!privacyDetail) {
        eng::Debug::LogError("RuvoPrivacy on " + gameObject()->name() + " names no privacy dialog: nothing to show");
        return;
    }
    privacyDetail->Show();
}

void RuvoPrivacy::Complete() {
    if (OnPrivacyComplete) OnPrivacyComplete();
}

}  // namespace RuvoPolicy
