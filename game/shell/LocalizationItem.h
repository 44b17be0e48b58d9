#pragma once
#include <map>
#include <string>

#include "engine/platform/SystemLanguage.h"

// A text given per system language, with a default for the others.
class LocalizationItem {
public:
    std::string defaultValue;
    std::map<eng::SystemLanguage, std::string> values;

    // The value for the persistent root's language, else the Chinese one on a Chinese run, else
    // defaultValue.
    std::string Get() const;
};
