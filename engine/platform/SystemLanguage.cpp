/*
 * Turns a locale name, a setting or the process environment into a language value. Settings and
 * environment variables end up in the locale parser, which cuts off encoding and modifier, lowers
 * the language code and looks it up in a table. Chinese bypasses the table, because its result
 * depends on what follows the code.
 */
#include "engine/platform/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

namespace eng {

namespace {

using L = SystemLanguage;

// Old and new codes, such as iw and he, may share a language. The size must equal the number of
// entries: too small does not compile, too large leaves empty codes that would match a locale with
// no language part.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 46> kCodes{{
    {"af", L::Afrikaans}, {"ar", L::Arabic}, {"eu", L::Basque}, {"be", L::Belarusian},
    {"bg", L::Bulgarian}, {"ca", L::Catalan}, {"cs", L::Czech}, {"da", L::Danish}, {"nl", L::Dutch},
    {"en", L::English}, {"et", L::Estonian}, {"fo", L::Faroese}, {"fi", L::Finnish}, {"fr", L::French},
    {"de", L::German}, {"el", L::Greek}, {"he", L::Hebrew}, {"iw", L::Hebrew}, {"hu", L::Hungarian},
    {"is", L::Icelandic}, {"id", L::Indonesian}, {"in", L::Indonesian}, {"it", L::Italian},
    {"ja", L::Japanese}, {"ko", L::Korean}, {"lv", L::Latvian}, {"lt", L::Lithuanian},
    {"no", L::Norwegian}, {"nb", L::Norwegian}, {"nn", L::Norwegian}, {"pl", L::Polish},
    {"pt", L::Portuguese}, {"ro", L::Romanian}, {"ru", L::Russian}, {"sr", L::SerboCroatian},
    {"hr", L::SerboCroatian}, {"bs", L::SerboCroatian}, {"sk", L::Slovak}, {"sl", L::Slovenian},
    {"es", L::Spanish}, {"sv", L::Swedish}, {"th", L::Thai}, {"tr", L::Turkish}, {"uk", L::Ukrainian},
    {"vi", L::Vietnamese}, {"hi", L::Hindi},
}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // unsigned cast.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Chinese by region or script: zh_CN and zh_SG write simplified, zh_TW, zh_HK and zh_MO traditional.
SystemLanguage Chinese(std::string_view rest) {
    const std::string r = Lower(rest);
    // The simplified marks are tested first, so zh_Hans_HK gives "hans_hk" and is simplified in
    // spite of its region.
    for (std::string_view simplified : {"cn", "sg", "hans"})
        if (r.find(simplified) != std::string::npos) return L::ChineseSimplified;
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"})
        if (r.find(traditional) != std::string::npos) return L::ChineseTraditional;
    return L::Chinese;
}

}  // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // "zh_TW.UTF-8" becomes "zh_TW" here, then splits into code "zh" and rest "TW". With no dot or
    // at sign the whole name is kept.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return L::English;
    const size_t split = name.find_first_of("_-");
    const std::string code = Lower(name.substr(0, split));
    // Without the npos test, npos + 1 would wrap to 0 and the whole name would be taken as the
    // region.
    const std::string_view rest = split == std::string_view::npos ? "" : name.substr(split + 1);
    if (code == "zh") return Chinese(rest);
    for (const auto& [c, language] : kCodes)
        if (c == code) return language;
    return L::Unknown;
}

SystemLanguage LanguageFromSetting(std::string_view setting) {
    if (auto member = ParseEnum<SystemLanguage>(setting)) return *member;
    return LanguageFromLocale(setting);
}

SystemLanguage LanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, but the first non-empty one decides even when its
        // language is Unknown.
        if (value && *value) return LanguageFromLocale(value);
    }
    return L::English;
}

}  // namespace eng
