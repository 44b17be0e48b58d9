/*
 * The text is looked up once, in Start, so changing key afterwards does not alter what is shown.
 * Without a Text component an error is logged instead.
 */
#include "game/shell/LanguageItem.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/shell/LocalizationConfig.h"

void LanguageItem::Reflect(eng::FieldTable<LanguageItem>& t) { t.Field("key", &LanguageItem::key); }

void LanguageItem::Start() {
    text.Reset(GetComponent<eng::Text>());
    if (!text) {
        eng::Debug::LogError("LanguageItem on " + gameObject()->name() + " has no Text to fill");
        return;
    }
    text->set_text(LocalizationConfig::Instance().Get(key));
}
