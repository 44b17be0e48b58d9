/*
 * Shows the privacy notice and acts on the answer. Show picks the language variant, and the
 * buttons wired in Start lead to Accept, Decline, the privacy page or a plain close. Accept stores
 * the answer and then completes RuvoPrivacy; Decline stores nothing and quits.
 */
#include "game/services/PrivacyDetail.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/OutboundLink.h"
#include "game/services/RuvoPrivacy.h"

namespace CPNS {

void PrivacyDetail::Reflect(eng::FieldTable<PrivacyDetail>& t) {
    t.Field("btnAccept", &PrivacyDetail::btnAccept)
        .Field("btnDicline", &PrivacyDetail::btnDicline)
        .Field("btnPrivacy", &PrivacyDetail::btnPrivacy)
        .Field("privacyLink", &PrivacyDetail::privacyLink)
        .Field("content", &PrivacyDetail::content)
        .Field("zhContent", &PrivacyDetail::zhContent)
        .Field("zhAcceptBtn", &PrivacyDetail::zhAcceptBtn)
        .Field("zhDiclineBtn", &PrivacyDetail::zhDiclineBtn)
        .Field("btnBack", &PrivacyDetail::btnBack);
}

void PrivacyDetail::Show() {
    gameObject()->SetActive(true);
    const bool chinese = Util::CommonUtil::IsChinese();
    if (content) content->gameObject()->SetActive(!chinese);
    if (zhContent) zhContent->gameObject()->SetActive(chinese);
    eng::Transform* shown = (chinese ? zhContent : content).get();
    if (!shown) return;
    // Reset on each showing, since the last one left the scale at full size and the growth would
    // not be seen.
    shown->set_localScale({0, 0, 0});
    eng::DOScale(shown, 1.0f, 0.5f);
}

void PrivacyDetail::Start() {
    // Both language variants share the same handlers, and a button left unset in the scene is
    // skipped.
    for (eng::Button* accept : {btnAccept.get(), zhAcceptBtn.get()})
        if (accept) accept->onClick.Add(this, [this] { Accept(); });
    for (eng::Button* decline : {btnDicline.get(), zhDiclineBtn.get()})
        if (decline) decline->onClick.Add(this, [this] { Decline(); });
    // Goes through OutboundLink so that an installed guard can hold the link back.
    if (btnPrivacy) btnPrivacy->onClick.Add(this, [this] { OutboundLink::Open(privacyLink); });
    if (btnBack) btnBack->onClick.Add(this, [this] { gameObject()->SetActive(false); });
}

void PrivacyDetail::Accept() {
    gameObject()->SetActive(false);
    // Saved before Complete runs, so the answer is on record whatever the completion does next.
    // Without a RuvoPrivacy only the completion is dropped.
    eng::Preferences::SetInt(RuvoPolicy::RuvoPrivacy::kShownKey, 1);
    eng::Preferences::Save();
    if (RuvoPolicy::RuvoPrivacy* entry = RuvoPolicy::RuvoPrivacy::instance())
        entry->Complete();
    else
        eng::Debug::LogWarning("The privacy notice was accepted with no RuvoPrivacy in the scene: nothing to complete");
}

void PrivacyDetail::Decline() {
    eng::Debug::Log("The privacy notice was declined: leaving the game");
    eng::World::Current().Quit();
}

}  // namespace CPNS
