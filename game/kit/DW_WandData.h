#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/WandSaveData.h"
#include "game/kit/DW_ChipItem.h"
#include "game/kit/WandChipDetails.h"

// The wand-part catalogue of the main scene: one template per part and the part table (a JSON list
// of WandChipDetails rows), both keyed by part name. The wand designer and the dungeon's wand stage
// make their parts here; names from a save record are only ever looked up, never turned into paths.
class DW_WandData : public MonoSingleton<DW_WandData> {
public:
    static constexpr const char* kLightChild = "3qz_40";
    static constexpr int kHiddenOrder = -500;

    std::vector<std::string> wandChips;  // resource paths of the part templates
    std::string wandChipsData;           // resource path of the part table

    const std::map<std::string, const eng::GameObject*>& WandChipDics();
    const std::map<std::string, WandChipDetails>& WandChipDetailsDic();

    // A pooled part of that name waiting hidden off screen; nullptr (logged) for a name the
    // catalogue lacks.
    DW_ChipItem* CreateChipItem(const std::string& chipName);
    // Puts a saved wand's parts on the wand object; a light recolours the wand's own light child.
    // Unknown or empty names are skipped.
    void RebuildWand(eng::Transform* wand, const WandSaveData& saved);

    // Rows of a part table; bad rows and repeated names are logged and skipped, the first row of a
    // name standing.
    static std::map<std::string, WandChipDetails> ParseTable(std::string_view text, std::string_view source);

    static void Reflect(eng::FieldTable<DW_WandData>& t);

private:
    std::map<std::string, const eng::GameObject*> _wandChipDics;
    std::map<std::string, WandChipDetails> _wandChipDetailsDic;
    bool templatesRead_ = false, tableRead_ = false;
};
