/*
 * Get makes at most two lookups before the default; an entry that is present wins even when its
 * text is empty.
 */
#include "game/shell/LocalizationItem.h"

#include "game/interaction/DontDestory.h"

std::string LocalizationItem::Get() const {
    if (const auto own = values.find(DontDestory::MyLanguage()); own != values.end()) return own->second;
    if (DontDestory::Iszh())
        if (const auto zh = values.find(eng::SystemLanguage::Chinese); zh != values.end()) return zh->second;
    return defaultValue;
}
