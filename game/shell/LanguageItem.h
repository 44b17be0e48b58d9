#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/shell/LocalizationKey.h"

// Puts the text of its key, in the device's language, into the UI text of its object.
class LanguageItem : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<LanguageItem>& t);

    LocalizationKey key{};
    eng::Ref<eng::Text> text;

    void Start() override;
};
