/*
 * Builds wand parts by name from two sources: a list of templates and a JSON table of part rows.
 * Both are read on first use and kept in maps, and CreateChipItem needs the name in both before it
 * takes an object from the pool. RebuildWand uses it to put a saved wand back together. Bad data
 * is logged and skipped, so one broken entry costs only itself.
 */
#include "game/kit/DW_WandData.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/data/LenientJson.h"
#include "engine/data/Records.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"
#include "game/framework/GameObjectPool.h"

void DW_WandData::Reflect(eng::FieldTable<DW_WandData>& t) {
    t.Field("wandChips", &DW_WandData::wandChips).Field("wandChipsData", &DW_WandData::wandChipsData);
}

const std::map<std::string, const eng::GameObject*>& DW_WandData::WandChipDics() {
    if (templatesRead_) return _wandChipDics;
    // Set before loading, so a failed path is logged once and not tried again on every call.
    templatesRead_ = true;
    for (const std::string& path : wandChips) {
        const auto* chip = eng::Resources::Load<eng::GameObject>(path);
        if (!chip) {
            eng::Debug::LogError("DW_WandData: no part template \"" + path + "\"");
            continue;
        }
        // Keyed by the template's own name, not its path, because that name is what a table row's
        // chipName has to match.
        if (!_wandChipDics.try_emplace(chip->name(), chip).second)
            eng::Debug::LogWarning("DW_WandData: two part templates are named " + chip->name() + "; the first stands");
    }
    return _wandChipDics;
}

std::map<std::string, WandChipDetails> DW_WandData::ParseTable(std::string_view text, std::string_view source) {
    std::map<std::string, WandChipDetails> rows;
    eng::RecordReadContext ctx(true);
    const std::optional<eng::Json> doc = eng::ParseLenient(text, ctx);
    // Text that does not parse, or whose top level is not a list, yields an empty table.
    if (!doc || !doc->is_array()) {
        eng::Debug::LogError("DW_WandData: " + std::string(source) + " is not a JSON list of part rows");
        return rows;
    }
    for (size_t i = 0; i < doc->size(); ++i) {
        WandChipDetails row;
        eng::RecordReadContext rowCtx(true);
        // A row needs a clean read, a chipName and no reported problem. In a list of three with a
        // nameless second row, rows 0 and 2 are kept and row 1 is logged.
        if (!eng::ReadRecord(row, (*doc)[i], rowCtx) || row.chipName.empty() || !rowCtx.problems().empty()) {
            eng::Debug::LogError("DW_WandData: " + std::string(source) + " row " + std::to_string(i) + " skipped" +
                                 (rowCtx.problems().empty() ? std::string(": no chipName") : ": " + rowCtx.problems().front()));
            continue;
        }
        if (!rows.try_emplace(row.chipName, row).second)
            eng::Debug::LogWarning("DW_WandData: " + std::string(source) + " lists " + row.chipName +
                                   " twice; the first row stands");
    }
    return rows;
}

const std::map<std::string, WandChipDetails>& DW_WandData::WandChipDetailsDic() {
    if (tableRead_) return _wandChipDetailsDic;
    // As with the templates, a missing table is reported once and then stays empty.
    tableRead_ = true;
    const auto* table = eng::Resources::Load<eng::TextAsset>(wandChipsData);
    if (!table) eng::Debug::LogError("DW_WandData: no part table \"" + wandChipsData + "\"");
    else _wandChipDetailsDic = ParseTable(table->text(), wandChipsData);
    return _wandChipDetailsDic;
}

DW_ChipItem* DW_WandData::CreateChipItem(const std::string& chipName) {
    const auto& templates = WandChipDics();
    const auto& rows = WandChipDetailsDic();
    const auto chip = templates.find(chipName);
    const auto row = rows.find(chipName);
    if (chip == templates.end() || row == rows.end()) {
        eng::Debug::LogError("DW_WandData: no part named \"" + chipName + "\"");
        return nullptr;
    }
    // The part starts far off to the side, under this object and at kHiddenOrder; the caller has
    // to parent, place and sort it.
    eng::GameObject* go = GameObjectPool::Instance()->CreateObject(chipName, chip->second, {-500, 0, 0},
                                                                   eng::Quaternion(1, 0, 0, 0), transform());
    DW_ChipItem* item = go->GetComponent<DW_ChipItem>();
    if (!item) {
        eng::Debug::LogError("DW_WandData: the template of " + chipName + " has no DW_ChipItem");
        // The object is already out of the pool at this point, so it goes back before the failure
        // is returned.
        GameObjectPool::Instance()->MyDestory(go);
        return nullptr;
    }
    // Overwrites whatever record a reused object still carried from its last use.
    item->chipDetails = row->second;
    item->set_ThisSortingOrder(kHiddenOrder);
    // A reused light faded out on its last wand.
    if (item->this_SR) item->this_SR->color.a = 1;
    return item;
}

void DW_WandData::RebuildWand(eng::Transform* wand, const WandSaveData& saved) {
    eng::Transform* lightChild = wand->Find(kLightChild);
    for (const std::string& name : saved.chipNames) {
        // An empty name is a slot without a part and is passed over without an error.
        if (name.empty()) continue;
        DW_ChipItem* part = CreateChipItem(name);
        if (!part) continue;
        // Parented first, because lPos is set below as a position local to the wand.
        part->transform()->SetParent(wand, true);
        // Parts other than lights stay on the wand. A light is made only to read its colour, which
        // goes to the wand's own light child; the part itself is then given back.
        if (part->chipDetails.chipType != WandChipType::light) {
            part->set_ThisSortingOrder(part->chipDetails.sortingOrder);
            part->transform()->set_localPosition(part->chipDetails.lPos.ToVector3());
            continue;
        }
        eng::Color color;
        auto* lightSprite = lightChild ? lightChild->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
        // If the child, its sprite or a readable colour is lacking, the wand's light keeps the
        // colour it had.
        if (lightSprite && part->LightColor(color)) lightSprite->color = color;
        // Back to the pool rather than destroyed: the pool keeps a handle to it for reuse.
        GameObjectPool::Instance()->MyDestory(part->gameObject());
    }
}
