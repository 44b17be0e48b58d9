#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "game/framework/MonoSingleton.h"
#include "game/kit/LtoolProp.h"
#include "game/kit/LtoolSpr.h"

// The quest items' display names and pictures, built once from the name table (comma-separated:
// a header line, then "member,Chinese name,English name" per item) and the scene's picture list.
class LtoolGlobal : public MonoSingleton<LtoolGlobal> {
public:
    std::string textAsset;  // resource path of the name table
    std::vector<LtoolSpr> tSprs;

    // Built on the first read, then kept: the content cannot change while the game runs, so an
    // empty or broken table is logged once instead of on every frame the bar reads it.
    const std::map<LToolsEnum, LtoolProp>& LToolPropDic();
    // The item's entry; an item the table lacks gets its member name and no picture, so a gap in
    // the content shows a named slot instead of breaking the bar.
    const LtoolProp& PropOf(LToolsEnum tool);
    std::map<LToolsEnum, LtoolProp> ReadProp() const;

    // Bad lines are logged (naming source and line) and skipped; the rest of the table stands.
    static std::map<LToolsEnum, LtoolProp> ParseNameTable(std::string_view text, std::string_view source);
    // Whether a UI element named one of names lies under the screen position (pixels), also when
    // other elements lie above it.
    static bool IsPointerHitTargetUI(const eng::Vector2& position, const std::vector<std::string>& names);

    static void Reflect(eng::FieldTable<LtoolGlobal>& t) {
        t.Field("textAsset", &LtoolGlobal::textAsset).Field("tSprs", &LtoolGlobal::tSprs);
    }

private:
    std::map<LToolsEnum, LtoolProp> _lToolPropDic;
    bool built_ = false;
    std::map<LToolsEnum, LtoolProp> placeholders_;
};
