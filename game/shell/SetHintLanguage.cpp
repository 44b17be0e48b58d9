/*
 * Picks the visible half of the language pairs once, at start; a later change of language is not
 * followed here.
 */
#include "game/shell/SetHintLanguage.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/interaction/DontDestory.h"

void SetHintLanguage::Reflect(eng::FieldTable<SetHintLanguage>& t) {
    t.Field("englishs", &SetHintLanguage::englishs);
    t.Field("chineses", &SetHintLanguage::chineses);
}

void SetHintLanguage::Start() {
    // The loop indexes both lists with i, so unequal lengths are refused before any object is
    // switched.
    if (englishs.size() != chineses.size()) {
        eng::Debug::LogError("中英文个数不一样");
        return;
    }
    const bool zh = DontDestory::Iszh();
    for (size_t i = 0; i < englishs.size(); ++i) {
        if (eng::GameObject* chinese = chineses[i].get()) chinese->SetActive(zh);
        if (eng::GameObject* english = englishs[i].get()) english->SetActive(!zh);
    }
}
