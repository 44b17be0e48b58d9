/*
 * The name table's text is parsed into a map keyed by quest item, then ReadProp adds a sprite from
 * tSprs to the entries that have one. LToolPropDic builds that map on the first call and keeps it,
 * and PropOf reads through it, falling back to a separate map of placeholders for items without a
 * line. A bad line or an unmatched picture is logged and passed over, so one mistake does not cost
 * the rest of the content. IsPointerHitTargetUI stands apart and shares no state with this.
 */
#include "game/kit/LtoolGlobal.h"

#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "engine/render/SpriteLoaders.h"
#include "engine/ui/EventSystem.h"

namespace {

std::string_view Trimmed(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty fields are kept: "a,,b" gives three parts and an empty text gives one empty part. The
// parts are views into s and last only as long as its text.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = s.find(sep, start);
        parts.push_back(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A member by name (case-sensitive) or by its number, which must name an existing member.
std::optional<LToolsEnum> ToolOf(std::string_view field) {
    if (auto tool = eng::ParseEnum<LToolsEnum>(field)) return tool;
    int number = -1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // The digits must fill the whole field, so "3x" is refused although from_chars reads the 3.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    if (number < 0 || number >= eng::EnumCount<LToolsEnum>()) return std::nullopt;
    return static_cast<LToolsEnum>(number);
}

void LogBadLine(std::string_view source, size_t line, const std::string& why) {
    eng::Debug::LogError("LtoolGlobal: " + std::string(source) + " line " + std::to_string(line + 1) +
                         " skipped: " + why);
}

}  // namespace

std::map<LToolsEnum, LtoolProp> LtoolGlobal::ParseNameTable(std::string_view text, std::string_view source) {
    std::map<LToolsEnum, LtoolProp> table;
    // Trimming first keeps a closing line break from counting as a short last line.
    const std::vector<std::string_view> lines = Split(Trimmed(text), '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        // Tables saved with CRLF line ends would otherwise keep a CR on every English name.
        std::string_view line = lines[i];
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::vector<std::string_view> fields = Split(line, ',');
        if (fields.size() < 3) {
            LogBadLine(source, i, "fewer than three fields");
            continue;
        }
        const std::optional<LToolsEnum> tool = ToolOf(fields[0]);
        if (!tool) {
            LogBadLine(source, i, "\"" + std::string(fields[0]) + "\" is no quest item");
            continue;
        }
        if (!table.try_emplace(*tool, LtoolProp{nullptr, std::string(fields[1]), std::string(fields[2])}).second)
            LogBadLine(source, i, std::string(fields[0]) + " is listed twice; the first line stands");
    }
    return table;
}

std::map<LToolsEnum, LtoolProp> LtoolGlobal::ReadProp() const {
    const eng::TextAsset* asset = eng::Resources::Load<eng::TextAsset>(textAsset);
    if (!asset) eng::Debug::LogError("LtoolGlobal: no name table \"" + textAsset + "\"");
    // With no asset an empty text is parsed, giving an empty table. The temporary string lives
    // until the call returns, and the entries hold copies of the fields, not views.
    std::map<LToolsEnum, LtoolProp> table = ParseNameTable(asset ? asset->text() : std::string(), textAsset);
    for (const LtoolSpr& picture : tSprs) {
        auto entry = table.find(picture.toolEnum);
        if (entry == table.end()) {
            eng::Debug::LogError("LtoolGlobal: picture \"" + picture.spr + "\" is for " +
                                 eng::EnumName(picture.toolEnum) + ", which the name table lacks");
            continue;
        }
        entry->second.spr = eng::LoadSprite(picture.spr);
    }
    return table;
}

const std::map<LToolsEnum, LtoolProp>& LtoolGlobal::LToolPropDic() {
    // A flag rather than a test for an empty map: an empty table is also a finished result and
    // must not be read again.
    if (!built_) {
        _lToolPropDic = ReadProp();
        built_ = true;
    }
    return _lToolPropDic;
}

const LtoolProp& LtoolGlobal::PropOf(LToolsEnum tool) {
    const auto& table = LToolPropDic();
    if (auto entry = table.find(tool); entry != table.end()) return entry->second;
    // try_emplace adds only on the first request, so the error is logged once for an item. A map
    // keeps its nodes in place, so references returned earlier stay valid as more are added.
    auto [placeholder, added] = placeholders_.try_emplace(tool);
    if (added) {
        eng::Debug::LogError("LtoolGlobal: the name table has no line for " + eng::EnumName(tool));
        placeholder->second.name_zh = placeholder->second.name_en = eng::EnumName(tool);
    }
    return placeholder->second;
}

bool LtoolGlobal::IsPointerHitTargetUI(const eng::Vector2& position, const std::vector<std::string>& names) {
    const eng::EventSystem* events = eng::EventSystem::current();
    if (!events) return false;
    for (const eng::RaycastResult& hit : events->RaycastAll(position)) {
        if (!hit.gameObject) continue;
        for (const std::string& name : names)
            if (hit.gameObject->name() == name) return true;
    }
    return false;
}
