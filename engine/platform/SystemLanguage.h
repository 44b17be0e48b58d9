#pragma once
#include <string_view>

#include "engine/core/Enum.h"

namespace eng {

// The device's language, by the member names the game's data use.
ENG_ENUM(SystemLanguage, int, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
         Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
         Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
         Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
         Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown)

// The language of a POSIX locale name ("zh_TW.UTF-8", "de_DE@euro", "pt"). "C", "POSIX" and an
// empty name are English; a language we have no member for is Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The language of a setting: a member name ("ChineseSimplified") or a locale name ("zh_CN").
SystemLanguage LanguageFromSetting(std::string_view setting);

// From LC_ALL, LC_MESSAGES, then LANG, the first one set, as the C library reads them.
SystemLanguage LanguageFromEnvironment();

}  // namespace eng
